// A surface that keeps only a window of its extent shows there exactly what the whole-extent
// surface shows, at every scale, after a redraw, after scrolling, and with the plan's extent far
// beyond the window.
#include "core/editor/EditorTestSupport.h"
#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "document/PlanPicture.h"
#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <QRegion>

#include <tuple>
#include <vector>

namespace {

// Elements of every kind, selected ones with their grips, and a drawn rubber band.
void PutOfficeWithSelection()
{
    PutPlan(Plan(), OfficePlan(6));
    int i = 0;
    ForEachListOrderA(Plan(), [&](auto& list) { list.ForEach([&](auto& e) { e.Selected = i++ % 3 == 0; }); });
    Session().Press.BandActive = true;
    Session().Press.BandRect = {37, 41, 523, 389};
}

// The first pixel inside rect where the window differs from the reference, as text; empty if none.
std::string FirstDifference(const QImage& reference, const QRect& rect)
{
    const QRect inside = rect.intersected(QRect(0, 0, DrawSurface.PixelWidth, DrawSurface.PixelHeight));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (DrawSurface.PixelAt(x, y) != reference.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

class WindowRedraw : public EditorTest, public testing::WithParamInterface<std::tuple<int, QRect>> {
protected:
    uint8_t scale() const { return static_cast<uint8_t>(std::get<0>(GetParam())); }
    QRect window() const { return std::get<1>(GetParam()); }

    // The plan drawn the old way, on a surface holding the whole extent.
    QImage Reference()
    {
        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale());
        RedrawAll();
        EXPECT_EQ(DrawSurface.FrontBitmap.size(), QSize(DrawSurface.PixelWidth, DrawSurface.PixelHeight));
        return DrawSurface.FrontBitmap.copy();
    }
    void StartWindowed(const QRect& rect)
    {
        DrawSurface.InitSurface();
        DrawSurface.SetScale(scale());
        DrawSurface.ShowWindow(rect);
    }
};

TEST_P(WindowRedraw, EqualsTheWholeExtentInsideTheWindow)
{
    PutOfficeWithSelection();
    const QImage reference = Reference();
    StartWindowed(window());
    RedrawAll();
    EXPECT_EQ(DrawSurface.FrontBitmap.size(), window().size());
    EXPECT_EQ(FirstDifference(reference, window()), "");
}

// Each step scrolls by an uneven amount; the uncovered part is drawn again, the rest is carried
// over.
TEST_P(WindowRedraw, ScrollingKeepsEveryPixelEqual)
{
    PutOfficeWithSelection();
    const QImage reference = Reference();
    StartWindowed(window());
    RedrawAll();
    for (const QPoint step : {QPoint(33, 0), QPoint(0, 47), QPoint(-71, -19), QPoint(257, 131)}) {
        DrawSurface.ShowWindow(DrawSurface.Window.translated(step));
        RedrawAll();
        EXPECT_NE(Editor.Frame.Painted(), QRect(0, 0, DrawSurface.PixelWidth, DrawSurface.PixelHeight))
            << "only the uncovered part is drawn again";
        EXPECT_EQ(FirstDifference(reference, DrawSurface.Window), "") << "after a scroll to " << DrawSurface.Window.x()
                                                                      << ", " << DrawSurface.Window.y();
    }
}

// The wave display: the still plan saved to the back, then ticks from a first emission on.
TEST_P(WindowRedraw, WaveFrameEqualsTheWholeExtent)
{
    PutOfficeWithSelection();
    Session().Press.BandActive = false;
    auto frameAfterTicks = [] {
        UnselectAllAndRedraw();
        DrawSurface.SaveToBack();
        WaveList.Waves.clear();
        int32_t counter = 101;
        TWaveAnimation animation;
        for (int i = 0; i < 40; ++i)
            animation.Tick(counter, Plan());
        EXPECT_GT(WaveList.PointCount(), 0u);
        WaveList.Waves.clear();
    };
    DrawSurface.SetScale(scale());
    frameAfterTicks();
    const QImage whole = DrawSurface.FrontBitmap.copy();
    StartWindowed(window());
    frameAfterTicks();
    EXPECT_EQ(FirstDifference(whole, window()), "");
}

// Keeps every picture presented while it is registered, with the window it shows.
struct PresentedFrames : SurfaceView {
    std::vector<std::pair<QImage, QPoint>> Frames;
    PresentedFrames() { DrawSurface.View = this; }
    ~PresentedFrames() override { DrawSurface.View = nullptr; }
    void SetPaintSize(int, int) override {}
    void PresentImage(const QImage& front, QPoint origin, const QRect&) override
    {
        Frames.emplace_back(front.copy(), origin);
    }
};

// The pictures of the network and its contours that the analysis presents while it runs.
std::vector<std::pair<QImage, QPoint>> AnalysisFrames()
{
    PresentedFrames view;
    ResetAnalysis(Analysis, Plan());
    RunAnalysis(Analysis, Plan(), true);
    return std::move(view.Frames);
}

TEST_P(WindowRedraw, AnalysisPicturesEqualTheWholeExtent)
{
    PutPlan(Plan(), OfficePlan(2));
    DrawSurface.SetScale(scale());
    const auto whole = AnalysisFrames();
    StartWindowed(window());
    const auto windowed = AnalysisFrames();
    ASSERT_GE(whole.size(), 2u) << "the network and its contours";
    ASSERT_EQ(windowed.size(), whole.size());
    const QRect extent(0, 0, DrawSurface.PixelWidth, DrawSurface.PixelHeight);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const auto& [frame, origin] = windowed[i];
        EXPECT_EQ(whole[i].second, QPoint(0, 0));
        const QRect shown = QRect(origin, frame.size()).intersected(extent);
        std::string difference;
        for (int y = shown.top(); y <= shown.bottom() && difference.empty(); ++y)
            for (int x = shown.left(); x <= shown.right() && difference.empty(); ++x)
                if (frame.pixel(QPoint(x, y) - origin) != whole[i].first.pixel(x, y))
                    difference = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        EXPECT_EQ(difference, "") << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndWindows, WindowRedraw,
                         testing::Combine(testing::Values(1, 2, 4),
                                          testing::Values(QRect(0, 0, 200, 150), QRect(37, 53, 211, 97),
                                                          QRect(150, 20, 400, 300), QRect(-20, -10, 90, 70))));

// The exported picture drawn a band at a time; the uneven band height leaves a short last band.
class BandedPicture : public EditorTest, public testing::WithParamInterface<int> {};

TEST_P(BandedPicture, EqualsTheWholeExtentBitmap)
{
    PutOfficeWithSelection();
    Session().Press.BandActive = false;
    const auto scale = static_cast<uint8_t>(GetParam());
    DrawSurface.SetScale(scale);
    RedrawAll();
    const QImage whole = DrawSurface.FrontBitmap.copy();

    DrawSurface.InitSurface();
    DrawSurface.SetScale(scale);
    const QImage banded = WholePlanPicture(Plan(), 37);
    EXPECT_EQ(banded, whole);
    EXPECT_LE(DrawSurface.FrontBitmap.height(), 37) << "the surface kept one band";
}

INSTANTIATE_TEST_SUITE_P(Scales, BandedPicture, testing::Values(1, 2, 4));

TEST_F(EditorTest, PlanFarBeyondTheWindowKeepsOnlyTheWindow)
{
    DrawSurface.ShowWindow(QRect(0, 0, 320, 200));
    Build(kindWall, 5300, 5300);
    Build(kindWall, 15000, 15000); // the extent reaches its largest size
    EXPECT_EQ(DrawSurface.PixelWidth, TDrawSurface::MaxPixels);
    EXPECT_EQ(DrawSurface.FrontBitmap.size(), QSize(320, 200));
    EXPECT_EQ(DrawSurface.BackBitmap.size(), QSize(320, 200));

    DrawSurface.ShowWindow(QRect(5250, 5250, 250, 250));
    RedrawAll();
    EXPECT_EQ(DrawSurface.FrontBitmap.size(), QSize(250, 250));
    int wall = 0;
    for (int y = 5250; y < 5500; ++y)
        for (int x = 5250; x < 5500; ++x)
            wall += DrawSurface.PixelAt(x, y) != qRgb(255, 255, 255) && DrawSurface.PixelAt(x, y) != toQColor(GridColour).rgb();
    EXPECT_GT(wall, 100) << "the wall shows where it lies";
    EXPECT_EQ(DrawSurface.PixelAt(10, 10), qRgb(255, 255, 255)) << "outside the window nothing is kept";
}

} // namespace
