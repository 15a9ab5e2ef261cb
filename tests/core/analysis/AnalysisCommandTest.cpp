#include "AnalysisPlans.h"

#include "editor/SForm.h"
#include "platform/Errors.h"
#include "project/ExamplePlans.h"
#include "shell/AnalysisCommand.h"
#include "shell/MainForm.h"
#include "document/FloorEdits.h"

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

// Turned off or stopped within the drawn transformation of a target, the run answers at once: off,
// the target starts again without pictures and the figures and marks are those of a run without
// them; stopped, nothing is marked.
TEST_F(AnalysisCommandTest, PicturesOffOrStopWithinAStep)
{
    MainForm1.ShowAnalysisProgress = false;
    StrengthAnalysisCommand();
    const std::vector<TMarkedElement> marks = MarkedElements(Plan());
    MainForm1.ShowAnalysisProgress = true;

    ui.Calls.clear();
    ui.Polls = 0;
    ui.SkipPicturesAtPoll = 0;
    StrengthAnalysisCommand();
    EXPECT_EQ(ui.WithPrefix("sleep: "), std::vector<std::string>{}) << "no pauses";
    EXPECT_EQ(ui.WithPrefix("report: "), std::vector<std::string>{"68"});
    EXPECT_EQ(MarkedElements(Plan()), marks);
    ExpectEditMode();

    ui.Calls.clear();
    ui.Polls = 0;
    ui.SkipPicturesAtPoll = -1;
    ui.StopAtPoll = 0;
    StrengthAnalysisCommand();
    EXPECT_EQ(ui.WithPrefix("report: "), std::vector<std::string>{});
    EXPECT_EQ(MarkedElements(Plan()), std::vector<TMarkedElement>{});
    EXPECT_EQ(StateLineText(), AnalysisStoppedText);
    ExpectEditMode();
}

// A plan with many targets would take long with its pictures: the user is asked first, and the
// answer decides whether the run draws, or runs at all. A small plan asks nothing (above).
class LongPictures : public AnalysisCommandTest, public testing::WithParamInterface<UiServices::Answer> {};

TEST_P(LongPictures, AreOfferedOffBeforeTheRun)
{
    // Sixteen more protected objects in the room: seventeen targets of two seconds' pauses each.
    for (int i = 0; i < 16; ++i)
        AddToList(Plan(), BoxOf(kindProtectedObject, 200 + 10 * i, 400, 205 + 10 * i, 405));
    ui.PicturesOff = GetParam();

    StrengthAnalysisCommand();

    ASSERT_FALSE(ui.WithPrefix("pictures: ").empty());
    EXPECT_NE(ui.WithPrefix("pictures: ").front().find(" 1 "), std::string::npos) << "about a minute";
    const bool ran = GetParam() != UiServices::Answer::Cancel;
    EXPECT_EQ(ui.WithPrefix("report: ").size(), ran ? 1u : 0u);
    EXPECT_EQ(ui.WithPrefix("sleep: 1000").size(), GetParam() == UiServices::Answer::No ? 34u : 0u);
    EXPECT_EQ(MarkedElements(Plan()).empty(), !ran);
}

INSTANTIATE_TEST_SUITE_P(Answers, LongPictures,
                         testing::Values(UiServices::Answer::Yes, UiServices::Answer::No, UiServices::Answer::Cancel),
                         [](const auto& info) {
                             return std::string(info.param == UiServices::Answer::Yes  ? "WithoutPictures"
                                                : info.param == UiServices::Answer::No ? "WithPictures"
                                                                                       : "NotAtAll");
                         });

namespace {

// A floor: the room with its object inside; with spare set, a door far outside comes first, so
// that the room's door, the weak one, is door 2.
TPlan FloorPlan(bool spare)
{
    TPlan p;
    if (spare)
        p.Strip(kindDoor, {1000, 1000}, {1080, 1000});
    RoomWithObjectInside(p);
    return p;
}

// Three such floors, the middle one with the spare door and shown; one target each.
class BuildingAnalysisTest : public AnalysisCommandTest {
protected:
    void SetUp() override
    {
        AnalysisCommandTest::SetUp();
        auto plan = std::make_unique<TPlanDocument>();
        PutPlan(*plan, FloorPlan(false));
        for (const bool spare : {true, false}) {
            TPlanDocument other;
            PutPlan(other, FloorPlan(spare));
            AppendFloorsOf(*plan, other);
        }
        ReplacePlan(std::move(plan));
        Plan().ShowFloor(1);
        Plan().StartHistory();
        before_ = FloorLists();
    }

    static std::vector<std::array<std::vector<TElementData>, 8>> FloorLists()
    {
        std::vector<std::array<std::vector<TElementData>, 8>> lists;
        for (std::size_t k = 0; k < Plan().Floors.List.size(); ++k)
            lists.push_back(RecordsOfFloor(Plan().Floors, k, Plan(), Plan().Underlay).Lists);
        return lists;
    }

    // However the run ended, the middle floor is shown and no floor changed.
    void ExpectBuildingAsItWas() const
    {
        EXPECT_EQ(Plan().Floors.Shown, 1u);
        EXPECT_EQ(FloorLists(), before_);
        EXPECT_FALSE(Plan().CanUndo());
        EXPECT_EQ(std::ranges::count(ui.Calls, "progress closed"), 1) << "one progress window";
    }

    std::vector<std::array<std::vector<TElementData>, 8>> before_;
};

} // namespace

// Every floor in turn under one progress window counting the building's targets, then one
// report with a section per floor; the shown floor is shown again with its own warning marks.
TEST_F(BuildingAnalysisTest, GoesThroughEveryFloorUnderOneProgressAndReport)
{
    BuildingAnalysisCommand();
    EXPECT_EQ(ui.Progresses, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    ASSERT_EQ(ui.BuildingReports.size(), 1u);
    const std::string& text = ui.BuildingReports[0];
    const std::size_t first = text.find("== 1 этаж =="), second = text.find("== 2 этаж =="),
                      third = text.find("== 3 этаж ==");
    EXPECT_TRUE(first < second && second < third && third != std::string::npos) << text;
    ExpectBuildingAsItWas();
    ExpectEditMode();
    EXPECT_EQ(MarkedElements(Plan()), (std::vector<TMarkedElement>{{kindDoor, 2}}));
}

// Stopped at any floor, or failing on one, the run leaves the building as it was, the middle
// floor shown, with no report and no marks. The failing floor holds a record that makes no
// element: the run fails as it comes to show that floor.
TEST_F(BuildingAnalysisTest, StopOrFailureLeavesTheBuildingAsItWas)
{
    for (const int stop : {0, 2}) {
        SCOPED_TRACE(stop);
        ui.Calls.clear();
        ui.Progresses.clear();
        ui.StopAtProgress = stop;
        BuildingAnalysisCommand();
        EXPECT_EQ(ui.Progresses.size(), static_cast<std::size_t>(stop) + 1);
        EXPECT_TRUE(ui.BuildingReports.empty());
        EXPECT_EQ(StateLineText(), AnalysisStoppedText);
        EXPECT_EQ(MarkedElements(Plan()), std::vector<TMarkedElement>{});
        ExpectBuildingAsItWas();
        ExpectEditMode();
    }

    TElementData detector = StripOf(kindMotionDetector, {300, 400}, {300, 380});
    detector.DetectorModel = 70000;
    const auto motion = std::ranges::find(FloorListKinds(), kindMotionDetector) - FloorListKinds().begin();
    Plan().Floors.List[2].Lists[std::size_t(motion)].push_back(detector);
    Plan().StartHistory();
    before_ = FloorLists();
    ui.Calls.clear();
    ui.StopAtProgress = -1;
    EXPECT_THROW(BuildingAnalysisCommand(), rt::RangeError);
    EXPECT_TRUE(ui.BuildingReports.empty());
    ExpectBuildingAsItWas();
    ExpectEditMode();
}

// A floor without a target is no news in a building: no message stops the run, and its section
// is in the report all the same.
TEST_F(BuildingAnalysisTest, FloorWithoutTargetIsNoNews)
{
    TPlanDocument stairs;
    TPlan walls;
    walls.Strip(kindWall, {100, 100}, {500, 100});
    PutPlan(stairs, walls);
    AppendFloorsOf(Plan(), stairs);
    BuildingAnalysisCommand();
    EXPECT_EQ(ui.WithPrefix("info: "), std::vector<std::string>{});
    EXPECT_EQ(ui.Progresses.back(), "3/3");
    ASSERT_EQ(ui.BuildingReports.size(), 1u);
    EXPECT_NE(ui.BuildingReports[0].find("== 4 этаж =="), std::string::npos);
}
