// The plan's extent: a file with a corner beyond it is refused with a message naming the
// element, and one inside it loads with a drawing surface of bounded size, wherever it lies.
#include "ProjectFiles.h"
#include "app/ScriptedUi.h"
#include "core/English.h"

#include "document/PlanPicture.h"
#include "model/PlanPoint.h"
#include "project/PlanFile.h"
#include "platform/Errors.h"
#include "surface/DrawSurface.h"

#include <gtest/gtest.h>

namespace {

struct ExtentCase {
    const char* Name;
    std::vector<TPlanPoint> Boxes; // top left corners of 20 x 20 protected objects
    const char* Refusal;           // nullptr: the file loads
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << c.Name; }

class PlanExtent : public testing::TestWithParam<ExtentCase> {
protected:
    ScratchDir Dir;
    ScriptedUi Ui;

    TPlanDocument Plan;

    void SetUp() override { DrawSurface.InitSurface(); }
    void TearDown() override { DrawSurface.InitSurface(); }

    // As opening it on the canvas does: loaded, then drawn.
    void Open(const std::string& path)
    {
        LoadProject(Plan, path);
        RedrawPlan(Plan);
    }
};

FileBytes FileOfBoxes(const std::vector<TPlanPoint>& boxes)
{
    // A block for every kind, as a load reads all eight; only the protected objects hold records.
    std::vector<TDirEntry> entries;
    for (uint8_t kind = kindWall; kind <= kindControlUnit; ++kind)
        entries.push_back({kind, static_cast<uint16_t>(kind == kindProtectedObject ? boxes.size() : 0),
                           static_cast<int32_t>(TFileHeader::Size)});
    FileBytes file = HeaderWith(entries);
    for (const TPlanPoint& at : boxes) {
        TElementData d;
        d.Kind = kindProtectedObject;
        d.setCorner(1, at.X, at.Y);
        d.setCorner(2, at.X + 20, at.Y);
        d.setCorner(3, at.X + 20, at.Y + 20);
        d.setCorner(4, at.X, at.Y + 20);
        Append(file, d);
    }
    return file;
}

TEST_P(PlanExtent, LoadsOrNamesTheElementOutside)
{
    const std::string path = Dir.path("plan.skv");
    WriteAll(path, FileOfBoxes(GetParam().Boxes));
    if (GetParam().Refusal) {
        try {
            Open(path);
            FAIL() << "loaded";
        } catch (const rt::RunError& e) {
            EXPECT_STREQ(e.what(), GetParam().Refusal);
        }
        return;
    }
    ASSERT_NO_THROW(Open(path));
    EXPECT_LE(DrawSurface.FrontBitmap.width(), TDrawSurface::MaxPixels);
    EXPECT_LE(DrawSurface.FrontBitmap.height(), TDrawSurface::MaxPixels);
    EXPECT_EQ(DrawSurface.BackBitmap.size(), DrawSurface.FrontBitmap.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PlanExtent,
    testing::Values(
        ExtentCase{"FarCorner", {{15980, 15980}}, nullptr},
        ExtentCase{"FarBox",
                   {{20000, 20000}},
                   "Элемент 1 (охраняемый объект) лежит за пределами плана: угол (20000, 20000), а координаты "
                   "плана не выходят за ±16000"},
        ExtentCase{"CornerOnTheEdge", {{-16000, 15980}}, nullptr},
        ExtentCase{"CornerPastTheEdge",
                   {{15981, 5}},
                   "Элемент 1 (охраняемый объект) лежит за пределами плана: угол (16001, 5), а координаты "
                   "плана не выходят за ±16000"},
        ExtentCase{"SecondBoxFarAway",
                   {{100, 100}, {200, 20000000}},
                   "Элемент 2 (охраняемый объект) лежит за пределами плана: угол (200, 20000000), а координаты "
                   "плана не выходят за ±16000"},
        ExtentCase{"Negative",
                   {{-16001, 100}},
                   "Элемент 1 (охраняемый объект) лежит за пределами плана: угол (-16001, 100), а координаты "
                   "плана не выходят за ±16000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlanExtentInEnglish, RefusalNamesTheElementInEnglish)
{
    ScratchDir dir;
    const std::string path = dir.path("plan.skv");
    WriteAll(path, FileOfBoxes({{20000, 20000}}));
    TEnglish language;
    TPlanDocument plan;
    try {
        LoadProject(plan, path);
        FAIL() << "loaded";
    } catch (const rt::RunError& e) {
        EXPECT_STREQ(e.what(), "Element 1 (protected object) lies outside the plan: corner (20000, 20000), while the "
                               "plan's coordinates stay within ±16000");
    }
}

// Drawing far away, at any scale, clips instead of growing the bitmaps and the grid beyond
// MaxPixels a side.
TEST(SurfaceBound, DrawingFarAwayStopsAtMaxPixels)
{
    for (const uint8_t scale : {1, 4}) {
        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale);
        DrawSurface.DrawLine(10, 10, 1'000'000'000, 30'000, psSolid, 0);
        EXPECT_EQ(DrawSurface.PixelWidth, TDrawSurface::MaxPixels) << int(scale);
        EXPECT_EQ(DrawSurface.FrontBitmap.width(), TDrawSurface::MaxPixels) << int(scale);
        EXPECT_EQ(DrawSurface.FrontBitmap.height(), std::min(30'000 / scale + 10, TDrawSurface::MaxPixels));
    }
    DrawSurface.InitSurface();
}

} // namespace
