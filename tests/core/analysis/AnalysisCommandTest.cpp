#include "AnalysisPlans.h"

#include "editor/SForm.h"
#include "platform/Errors.h"
#include "project/ExamplePlans.h"
#include "shell/AnalysisCommand.h"
#include "shell/MainForm.h"

#include <gtest/gtest.h>

namespace {

class AnalysisCommandTest : public PlanAnalysisTest {
protected:
    void SetUp() override
    {
        PlanAnalysisTest::SetUp();
        SelectForm.FormCreate();
        MainForm1 = TMainForm1State{};
        TPlan plan;
        RoomWithObjectInside(plan);
        PutPlan(Plan(), plan);
    }
    void TearDown() override
    {
        MainForm1 = TMainForm1State{};
        PlanAnalysisTest::TearDown();
    }

    // What the user sees besides the status line, in order.
    std::vector<std::string> VisibleCalls() const
    {
        std::vector<std::string> out;
        for (const std::string& c : ui.Calls)
            if (c.rfind("status: ", 0) != 0)
                out.push_back(c);
        return out;
    }

    // Stopped at the given progress step, the window is back in edit mode with no marks, no
    // report, and says so.
    void ExpectStoppedAt(int stop)
    {
        SCOPED_TRACE(stop);
        ui.Calls.clear();
        ui.Progresses.clear();
        ui.StopAtProgress = stop;
        StrengthAnalysisCommand();
        EXPECT_EQ(ui.Progresses.size(), static_cast<std::size_t>(stop) + 1);
        EXPECT_EQ(ui.WithPrefix("report: "), std::vector<std::string>{});
        EXPECT_EQ(MarkedElements(Plan()), std::vector<TMarkedElement>{});
        EXPECT_EQ(StateLineText(), AnalysisStoppedText);
        ExpectEditMode();
    }

    void ExpectEditMode() const
    {
        EXPECT_EQ(MainForm1.ModeButtonDown, TModeButton::StopButton);
        EXPECT_TRUE(MainForm1.ToolBar3Enabled);
        EXPECT_TRUE(SelectForm.MouseButton1.Down);
        EXPECT_EQ(ui.Calls.back(), "cursor: arrow");
    }
};

} // namespace

TEST_F(AnalysisCommandTest, RunsShowsTheReportAndReturnsToEditModeWithTheMarks)
{
    StrengthAnalysisCommand();
    EXPECT_EQ(VisibleCalls(), (std::vector<std::string>{"cursor: busy", "sleep: 1000", "sleep: 1000", "progress closed",
                                                         "report: 68", "sleep: 300", "cursor: arrow"}));
    ExpectEditMode();
    EXPECT_EQ(MarkedElements(Plan()), (std::vector<TMarkedElement>{{kindDoor, 1}}));
    EXPECT_EQ(Analysis.SystemStrength, 68);
}

// A failing stage ends the command with its error; the window is back in edit mode, the cursor
// is the arrow and no mark is set, not even the ones of the run before.
TEST_F(AnalysisCommandTest, FailingStageLeavesEditModeAndNoMarks)
{
    StrengthAnalysisCommand();
    ASSERT_FALSE(MarkedElements(Plan()).empty());
    AddToList(Plan(), StripOf(kindMotionDetector, {300, 400}, {300, 380}));
    Tamper(kindMotionDetector, 1, [](TElementData& d) { d.DetectorModel = 70000; });
    ui.Calls.clear();

    EXPECT_THROW(StrengthAnalysisCommand(), rt::RangeError);
    EXPECT_EQ(VisibleCalls(), (std::vector<std::string>{"cursor: busy", "progress closed", "cursor: arrow"}));
    ExpectEditMode();
    EXPECT_EQ(MarkedElements(Plan()), std::vector<TMarkedElement>{});
}

// The run reports every step with the target it works on; without the progress shown it draws
// nothing and pauses nowhere, and reaches the same figures and marks.
TEST_F(AnalysisCommandTest, WithoutTheProgressShownTheRunGoesStraightToTheReport)
{
    AddToList(Plan(), BoxOf(kindControlUnit, 420, 440, 440, 460));
    StrengthAnalysisCommand();
    EXPECT_NE(std::ranges::find(ui.Progresses, "2/2"), ui.Progresses.end());
    EXPECT_EQ(ui.Progresses.front(), "0/0") << "the first steps come before the targets are counted";
    const std::vector<TMarkedElement> marks = MarkedElements(Plan());

    MainForm1.ShowAnalysisProgress = false;
    ui.Calls.clear();
    StrengthAnalysisCommand();
    EXPECT_EQ(VisibleCalls(), (std::vector<std::string>{"cursor: busy", "progress closed", "report: 68", "cursor: arrow"}));
    EXPECT_EQ(MarkedElements(Plan()), marks);
    ExpectEditMode();
}

// Stopped at any step, the window is back in edit mode with no marks, no report, and says so.
TEST_F(AnalysisCommandTest, StoppedRunLeavesEditModeWithoutMarks)
{
    StrengthAnalysisCommand();
    ASSERT_FALSE(MarkedElements(Plan()).empty());
    const std::size_t steps = ui.Progresses.size();
    for (const int stop : {0, 7, static_cast<int>(steps) - 1})
        ExpectStoppedAt(stop);
}

// Without the pictures the targets after the first are analysed side by side; a stop at one of
// their steps ends the run there all the same.
TEST_F(AnalysisCommandTest, StoppedRunWithoutPicturesLeavesEditModeWithoutMarks)
{
    PutPlan(Plan(), OfficePlan(6));
    MainForm1.ShowAnalysisProgress = false;
    StrengthAnalysisCommand();
    ASSERT_FALSE(MarkedElements(Plan()).empty());
    const int steps = static_cast<int>(ui.Progresses.size());
    for (const int stop : {steps / 2, steps - 2})
        ExpectStoppedAt(stop);
}
