#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "model/Walls.h"
#include "shell/DisplayModes.h"
#include "shell/MainForm.h"
#include "shell/Zoom.h"
#include "surface/DrawSurface.h"
#include "project/PlanBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A wall of the palette's making with its corner 1 at (x, y), w wide and h high.
TElementData Wall(int32_t x, int32_t y, int32_t w, int32_t h) { return TPlan().Box(kindWall, {x, y}, w, h); }

// The plan point under a pixel of the visible window.
int32_t PlanUnder(int anchor, int scroll) { return DrawSurface.ToPlan(anchor + scroll); }

class Zoom : public testing::Test {
protected:
    void SetUp() override
    {
        ClearAll();
        SelectForm.FormCreate();
        MainForm1 = TMainForm1State{};
        DrawSurface.InitSurface();
    }
    void TearDown() override { ClearAll(); }
};

// The wheel from the farthest scale in to 1:1 and out again: after every step the plan point
// that was under the mouse is under it still, to the pixel, and the surface reaches the window.
TEST_F(Zoom, WheelKeepsThePointUnderTheMouseAtEveryScale)
{
    Plan().WallList.Add(Wall(100, 100, 3000, 20));
    ScaleCommand(4);
    // Far enough from the origin that even 1:16 can keep the point under the mouse.
    TCanvasView view{{800, 400}, {280, 214}};
    const QPoint mouse(173, 91);
    const struct {
        int Steps;
        uint8_t Scale;
    } steps[] = {{1, 2}, {1, 1}, {1, 1}, {-1, 2}, {-1, 4}, {-1, 8}, {-1, 16}, {-1, 16}, {4, 1}, {-2, 4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "steps " << step.Steps << " to 1:" << int(step.Scale));
        const int32_t x = PlanUnder(mouse.x(), view.Scroll.x()), y = PlanUnder(mouse.y(), view.Scroll.y());

        view.Scroll = ZoomCommand(step.Steps, mouse, view);

        ASSERT_EQ(DrawSurface.Scale, step.Scale);
        EXPECT_EQ(MainForm1.ScaleDown, step.Scale);
        for (const auto& [before, after] : {std::pair{x, PlanUnder(mouse.x(), view.Scroll.x())},
                                            std::pair{y, PlanUnder(mouse.y(), view.Scroll.y())}}) {
            EXPECT_LE(after, before);
            EXPECT_LT(before - after, step.Scale);
        }
        EXPECT_GE(DrawSurface.PixelWidth, view.Scroll.x() + view.Size.width());
        EXPECT_GE(DrawSurface.PixelHeight, view.Scroll.y() + view.Size.height());
    }
}

TEST_F(Zoom, NearTheOriginZoomingOutScrollsNoFurtherThanTheOrigin)
{
    const QPoint scroll = ZoomCommand(-1, {100, 50}, {{20, 10}, {280, 214}});
    EXPECT_EQ(DrawSurface.Scale, 2);
    EXPECT_EQ(scroll, QPoint(0, 0)); // (120, 60) at 1:1 is (60, 30) at 1:2: left of the mouse's 100
}

TEST_F(Zoom, CtrlZeroComesBackToOneToOneAroundTheAnchor)
{
    ScaleCommand(4);
    const TCanvasView view{{100, 100}, {280, 214}};
    const QPoint scroll = ActualSizeCommand({40, 30}, view);
    EXPECT_EQ(DrawSurface.Scale, 1);
    EXPECT_EQ(scroll, QPoint((100 + 40) * 4 - 40, (100 + 30) * 4 - 30));
}

TEST_F(Zoom, DuringTheWaveDisplayNothingZooms)
{
    ScaleCommand(2); // every command would leave 1:2
    MainForm1.ToolBar3Enabled = false;
    const TCanvasView view{{30, 40}, {280, 214}};
    EXPECT_EQ(ZoomCommand(1, {10, 10}, view), view.Scroll);
    EXPECT_EQ(ZoomCommand(-1, {10, 10}, view), view.Scroll);
    EXPECT_EQ(FitToWindowCommand(view), view.Scroll);
    EXPECT_EQ(ActualSizeCommand({10, 10}, view), view.Scroll);
    EXPECT_EQ(DrawSurface.Scale, 2);
}

struct FitCase {
    const char* Name;
    std::vector<TElementData> Walls;
    QSize Window;
    uint8_t Scale;
    QPoint Scroll; // the plan's centre at the window's centre, never before the origin
};

class FitToWindow : public Zoom, public testing::WithParamInterface<FitCase> {};

TEST_P(FitToWindow, PicksTheClosestScaleAtWhichTheWholePlanFitsAndCentresIt)
{
    const FitCase& c = GetParam();
    for (const TElementData& w : c.Walls)
        Plan().WallList.Add(w);
    ScaleCommand(2);

    const QPoint scroll = FitToWindowCommand({{70, 90}, c.Window});

    EXPECT_EQ(DrawSurface.Scale, c.Scale);
    EXPECT_EQ(MainForm1.ScaleDown, c.Scale);
    EXPECT_EQ(scroll, c.Scroll);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, FitToWindow,
    testing::Values(FitCase{"Empty", {}, {280, 214}, 1, {0, 0}},
                    FitCase{"SmallRoom", {Wall(10, 10, 200, 10), Wall(10, 10, 10, 150)}, {280, 214}, 1, {0, 0}},
                    FitCase{"JustFitsAtOneToOne", {Wall(0, 0, 279, 213)}, {280, 214}, 1, {0, 0}},
                    FitCase{"OnePastItNeedsHalf", {Wall(0, 0, 280, 100)}, {280, 214}, 2, {0, 0}},
                    FitCase{"TallNeedsHalf", {Wall(10, 10, 10, 400)}, {280, 214}, 2, {0, 0}},
                    FitCase{"LargeFloor", {Wall(0, 0, 2000, 10), Wall(0, 0, 10, 1000)}, {600, 400}, 4, {0, 0}},
                    // Far from the origin: the plan's own size decides, and the plan is centred.
                    FitCase{"FarFromTheOrigin", {Wall(900, 600, 200, 100)}, {280, 214}, 1, {861, 544}},
                    FitCase{"FarAndLarge", {Wall(3000, 2000, 1000, 10)}, {280, 214}, 4, {736, 395}},
                    FitCase{"WholeFloorAtOneToEight", {Wall(0, 0, 4000, 10)}, {600, 400}, 8, {0, 0}},
                    FitCase{"WholeFloorAtOneToSixteen", {Wall(0, 0, 5000, 10)}, {600, 400}, 16, {0, 0}},
                    // Beyond the farthest scale: the farthest, showing as much as can be shown.
                    FitCase{"TooLargeForAny", {Wall(0, 0, 12000, 10)}, {600, 400}, 16, {75, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WheelSteps, SmallDeltasAddUpToWholeNotches)
{
    int pending = 0;
    const struct {
        int Delta, Steps;
    } events[] = {{120, 1}, {-240, -2}, {40, 0}, {40, 0}, {40, 1}, {-60, 0}, {-60, -1}};
    for (const auto& e : events)
        EXPECT_EQ(WheelSteps(pending, e.Delta), e.Steps) << "delta " << e.Delta;
    EXPECT_EQ(pending, 0);
}

} // namespace
