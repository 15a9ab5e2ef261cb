#include "AnalysisPlans.h"

#include "editor/SForm.h"
#include "platform/Errors.h"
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
    EXPECT_EQ(VisibleCalls(), (std::vector<std::string>{"cursor: busy", "sleep: 1000", "sleep: 1000", "report: 68",
                                                         "sleep: 300", "cursor: arrow"}));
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
    EXPECT_EQ(VisibleCalls(), (std::vector<std::string>{"cursor: busy", "cursor: arrow"}));
    ExpectEditMode();
    EXPECT_EQ(MarkedElements(Plan()), std::vector<TMarkedElement>{});
}
