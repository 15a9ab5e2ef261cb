/*
 * Drives the switch between editing the plan and running the wave animation by calling commands
 * and ticks directly, then reading the state they leave. The plan, the wave list, the form states
 * and the drawing surface are globals, so the fixture sets them up before a test and empties the
 * plan and the waves after it. WaveDisplayCommand starts the display, AnimationTick advances it,
 * and EditModeCommand, EscapeCommand or a failing tick ends it.
 */
#include "detectors/MoveDets.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "model/Walls.h"
#include "platform/Errors.h"
#include "project/ExamplePlans.h"
#include "project/PlanBuilder.h"
#include "shell/DisplayModes.h"
#include "shell/EditCommands.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"
#include "waves/Waves.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TElementData Strip(uint8_t kind, int32_t x, int32_t y, int32_t w, int32_t h)
{
    TElementData d;
    d.Kind = kind;
    // Corners go round the rectangle from (x, y), so corner 3 is opposite corner 1: the fixture's
    // wall runs from (300, 100) to (340, 110).
    d.X1 = x, d.Y1 = y, d.X2 = x + w, d.Y2 = y, d.X3 = x + w, d.Y3 = y + h, d.X4 = x, d.Y4 = y + h;
    d.Strength = 90;
    d.DetectorModel = 1;
    return d;
}

class DisplayModes : public testing::Test {
protected:
    void SetUp() override
    {
        ClearAll();
        WaveList.Waves.clear();
        SelectForm.FormCreate();
        MainForm1 = TMainForm1State{};
        // Must follow the line above, which replaces the whole form state and the counter with it.
        MainForm1.TickCounter = 10000;
        DrawSurface.InitSurface();
        DrawSurface.Extend(600, 400);
        Plan().WallList.Add(Strip(kindWall, 300, 100, 40, 10));
        Plan().MotionDetectorList.Add(Strip(kindMotionDetector, 100, 100, 40, 20));
        Plan().WallList.UnselectAll();
    }
    void TearDown() override
    {
        ClearAll();
        WaveList.Waves.clear();
    }
};

TEST_F(DisplayModes, WaveDisplayFreezesThePlanAndLeavesNoTool)
{
    WaveDisplayCommand();
    EXPECT_EQ(MainForm1.ModeButtonDown, TModeButton::RunButton);
    EXPECT_FALSE(MainForm1.ToolBar3Enabled);
    EXPECT_TRUE(WaveDisplayRunning(MainForm1));
    EXPECT_FALSE(SelectForm.EditToolDown());
    EXPECT_EQ(SelectForm.DownPlacingKind(), 0);
    for (const TWall1& w : Plan().WallList.Elements())
        EXPECT_FALSE(w.Selected);
    // The still plan, walls included, is the animation's background.
    EXPECT_EQ(DrawSurface.BackBitmap.pixel(320, 105), qRgb(0, 0, 0));
}

TEST_F(DisplayModes, WavesAndCounterSurviveAStopAndARestart)
{
    WaveDisplayCommand();
    AnimationTick(); // the counter started at 10000: emits at once
    EXPECT_EQ(WaveList.Waves.size(), 1u);
    for (int i = 0; i < 50; ++i)
        AnimationTick();
    EditModeCommand();
    EXPECT_EQ(MainForm1.ModeButtonDown, TModeButton::StopButton);
    EXPECT_TRUE(MainForm1.ToolBar3Enabled);
    EXPECT_FALSE(WaveDisplayRunning(MainForm1));
    EXPECT_TRUE(SelectForm.EditToolDown());
    // The emitting tick set the counter to 0 and the fifty after it brought it to 50; stopping
    // does not reset it.
    EXPECT_EQ(MainForm1.TickCounter, 50);
    const std::size_t pointsInFlight = WaveList.PointCount();
    EXPECT_GT(pointsInFlight, 0u);

    WaveDisplayCommand();
    EXPECT_EQ(WaveList.PointCount(), pointsInFlight);
    // These fifty bring the counter from 50 to 100, still without an emission; the tick after them
    // emits.
    for (int i = 0; i < 50; ++i)
        AnimationTick();
    EXPECT_EQ(WaveList.Waves.size(), 1u) << "no emission before the 101st tick";
    AnimationTick();
    EXPECT_EQ(WaveList.Waves.size(), 2u);
}

// Escape half way through a long first emission: the display stops at once and keeps no wave of
// it; the next start emits it whole. Meanwhile the status line tells how far it is.
TEST_F(DisplayModes, EscapeDuringAnEmissionLeavesNoWaves)
{
    // Drops the fixture's own detector, so only those of the office plan count in the percentage
    // and the wave total.
    ClearAll();
    PutPlan(Plan(), OfficePlan(8));
    ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
    MainForm1.WaveTickBudget = std::chrono::milliseconds(0); // one detector a tick
    MainForm1.WaveProgressAfter = std::chrono::milliseconds(0);
    WaveDisplayCommand();
    AnimationTick();
    // Two ticks at one detector each have handled 2 of the 8 detectors, hence the 25 % below.
    AnimationTick();
    EXPECT_TRUE(MainForm1.WaveAnimation.Emitting());
    EXPECT_TRUE(WaveList.Waves.empty());
    EXPECT_EQ(StateLineText(), "Расчёт волн: 25 %. Esc — прервать");

    EscapeCommand();
    EXPECT_FALSE(WaveDisplayRunning(MainForm1));
    EXPECT_TRUE(WaveList.Waves.empty());
    EXPECT_EQ(StateLineText(), "");

    // A minute is ample for all eight detectors, so a single tick finishes the emission that was
    // cut short.
    MainForm1.WaveTickBudget = std::chrono::milliseconds(60000);
    WaveDisplayCommand();
    AnimationTick();
    EXPECT_FALSE(MainForm1.WaveAnimation.Emitting());
    EXPECT_EQ(WaveList.Waves.size(), 8u);
    EXPECT_EQ(MainForm1.TickCounter, 0);
    EXPECT_EQ(StateLineText(), "");
}

TEST_F(DisplayModes, FailingTickReturnsToEditModeBeforeItsErrorIsShown)
{
    WaveDisplayCommand();
    // The counter has no room left, so counting one more tick overflows and throws out of
    // AnimationTick.
    MainForm1.TickCounter = std::numeric_limits<int32_t>::max();
    EXPECT_THROW(AnimationTick(), rt::IntOverflowError);
    EXPECT_FALSE(WaveDisplayRunning(MainForm1)) << "no further tick repeats the error";
    EXPECT_EQ(MainForm1.ModeButtonDown, TModeButton::StopButton);
    EXPECT_TRUE(SelectForm.EditToolDown());
}

TEST_F(DisplayModes, ScaleRedrawsAtTheNewScale)
{
    ScaleCommand(2);
    EXPECT_EQ(MainForm1.ScaleDown, 2);
    EXPECT_EQ(DrawSurface.Scale, 2);
    // Plan coordinates are divided by the scale: the wall covers pixels 150 to 170 across and 50
    // to 55 down, and (160, 52) lies inside it.
    EXPECT_EQ(DrawSurface.FrontBitmap.pixel(160, 52), qRgb(0, 0, 0)) << "the wall at half size";
}

} // namespace
