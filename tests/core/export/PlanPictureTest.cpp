// The plan as a picture file: PNG and SVG share one frame (the plan's bounds and a margin) and
// show the grid only when asked.
#include "core/English.h"
#include "core/check/CheckPlans.h"

#include "export/PlanImage.h"
#include "export/PlanVector.h"

#include <QRegularExpression>

#include <gtest/gtest.h>


namespace {

// A room well away from the origin, so that a picture from the origin would be much larger.
TPlanDocument& Room()
{
    static const auto document = [] {
        TPlan plan;
        plan.Strip(kindWall, {300, 200}, {700, 200});
        plan.Strip(kindWall, {700, 200}, {700, 500});
        plan.Strip(kindWall, {700, 500}, {300, 500});
        plan.Strip(kindWall, {300, 500}, {300, 200});
        auto d = DocumentOf(plan);
        ForEachListOrderB(*d, [](auto& list) { list.UnselectAll(); });
        return d;
    }();
    return *document;
}

bool HasGridPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(230, 230, 230))
                return true;
    return false;
}

struct FrameCase {
    uint8_t Scale;
    bool Grid;
};

class PlanFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(PlanFrame, PngAndSvgShowTheSameArea)
{
    EnsureApplication();
    const auto [scale, grid] = GetParam();
    const QRectF area = PlanArea(PlanVectorPicture(Room()));
    // The walls' bounds and 10 units round them.
    ASSERT_EQ(area, QRectF(290, 190, 420, 320));

    const QImage png = FramedPlanBitmap(Room(), scale, grid);
    // The pixels that show the frame: from the one holding its top left corner.
    EXPECT_EQ(png.size(), QSize((710 + scale - 1) / scale - 290 / scale, (510 + scale - 1) / scale - 190 / scale));
    // Inside the top wall, at plan point (500, 205).
    EXPECT_EQ(png.pixel(500 / scale - 290 / scale, 205 / scale - 190 / scale), qRgb(0, 0, 0));
    EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(HasGridPixel(png), grid);

    const QString svg = QString::fromUtf8(PlanSvg(Room(), "Room", grid));
    EXPECT_TRUE(svg.contains(QRegularExpression("viewBox=\"290 190 420 320\""))) << svg.left(600).toStdString();
    EXPECT_EQ(svg.contains("#e6e6e6"), grid);
}

INSTANTIATE_TEST_SUITE_P(Scales, PlanFrame,
                         testing::Values(FrameCase{1, false}, FrameCase{1, true}, FrameCase{2, false},
                                         FrameCase{4, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.Scale) + (info.param.Grid ? "WithGrid" : "Plain");
                         });

} // namespace
