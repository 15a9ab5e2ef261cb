// The plan check in the main window: the analysis asks first when something is found, a click
// on a finding selects exactly its elements and scrolls to them, a fix is one undo step.
#include "core/analysis/AnalysisPlans.h"
#include "core/check/CheckPlans.h"

#include "editor/SForm.h"
#include "shell/AnalysisCommand.h"
#include "shell/EditCommands.h"
#include "shell/PlanCheckCommands.h"

#include <functional>

namespace {

std::vector<TElementData::Bytes> RecordsOf(const TPlanLists& plan)
{
    std::vector<TElementData::Bytes> records;
    ForEachListOrderB(plan, [&](const auto& list) {
        list.ForEach([&](const auto& e) { records.push_back(e.StoredRecord().toBytes()); });
    });
    return records;
}

class CheckUi : public RecordingUi {
public:
    bool GoOn = true;
    bool GoOnDespiteFindings(const std::string& text) override
    {
        Calls.push_back("ask: " + text);
        return GoOn;
    }
    void ShowPlanCheck() override { Calls.push_back("list: " + std::to_string(PlanCheckFindings().size())); }
    void ShowError(const std::string& text) override { Calls.push_back("error: " + text); }
    void ScrollToPlanArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        Calls.push_back("scroll: " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                        std::to_string(y2));
    }
};

class PlanCheckCommandsTest : public PlanAnalysisTest {
protected:
    void Use(const TPlan& plan) { PutPlan(Plan(), plan); }
    std::vector<TElementRef> Selected()
    {
        std::vector<TElementRef> selected;
        ForEachListOrderB(Plan(), [&](const auto& list) {
            list.ForEach([&](const auto& e) {
                if (e.Selected)
                    selected.push_back({list.KindCode, e.Number});
            });
        });
        return selected;
    }
    CheckUi checkUi; // installed after the fixture's own, so it answers
};

TEST_F(PlanCheckCommandsTest, AnalysisOfACleanPlanAsksNothing)
{
    Use(RoomWithDoor(true));
    StrengthAnalysisCommand();
    EXPECT_TRUE(checkUi.WithPrefix("ask: ").empty());
    ASSERT_EQ(checkUi.Reports.size(), 1u);
    EXPECT_EQ(checkUi.Reports[0].Coverage, "Охраняемый объект 1: 0.0 %\n");
}

TEST_F(PlanCheckCommandsTest, AnalysisAsksAndShowsTheFindingsInstead)
{
    Use(RoomWithDoor(false));
    checkUi.GoOn = false;
    StrengthAnalysisCommand();
    EXPECT_EQ(checkUi.WithPrefix("ask: ").size(), 1u);
    EXPECT_EQ(checkUi.WithPrefix("list: "), std::vector<std::string>{"1"});
    EXPECT_TRUE(checkUi.Reports.empty());
    EXPECT_TRUE(checkUi.StatusTexts().empty());
}

TEST_F(PlanCheckCommandsTest, AnalysisGoesOnWhenTheUserSaysSo)
{
    Use(RoomWithDoor(false));
    StrengthAnalysisCommand();
    EXPECT_EQ(checkUi.WithPrefix("ask: ").size(), 1u);
    EXPECT_TRUE(checkUi.WithPrefix("list: ").empty());
    EXPECT_EQ(checkUi.Reports.size(), 1u);
}

TEST_F(PlanCheckCommandsTest, AClickSelectsExactlyTheElementsAndScrollsToThem)
{
    Use(RoomWithDoor(false));
    PlanCheckCommand();
    ASSERT_EQ(PlanCheckFindings().size(), 1u);
    SelectFindingCommand(0);
    EXPECT_EQ(Selected(), (std::vector<TElementRef>{{kindDoor, 1}, {kindWall, 3}}));
    // The bottom wall spans the door: its corners bound both.
    EXPECT_EQ(checkUi.WithPrefix("scroll: "), std::vector<std::string>{"100 490 500 500"});
}

TEST_F(PlanCheckCommandsTest, FixIsOneUndoStepAndTheListFollows)
{
    Use(RoomWithDoor(false));
    PlanCheckCommand();
    FixFindingCommand(0);
    EXPECT_TRUE(PlanCheckFindings().empty());
    EXPECT_EQ(Plan().UndoText(), "вырез проёма");
    EXPECT_EQ(checkUi.WithPrefix("list: "), (std::vector<std::string>{"1", "0"}));
    Plan().Undo();
    EXPECT_FALSE(Plan().CanUndo());
    PlanCheckCommand();
    EXPECT_EQ(PlanCheckFindings().size(), 1u);
}

// A finding names its elements by number. Once the plan changed under it (an edit, an undo) its
// fix is refused and the list is checked afresh; a new plan starts with no findings at all.
TEST_F(PlanCheckCommandsTest, AStaleFindingIsNotApplied)
{
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an edit", [] {
             MouseDown(TMouseButton::Left, 300, 495); // the bottom wall, beside the door
             MouseMove(300, 595);
             MouseUp(TMouseButton::Left, 300, 595);
         }},
        {"an edit undone", [] {
             SelectForm.WallButton1.Click();
             MouseDown(TMouseButton::Left, 800, 800);
             MouseUp(TMouseButton::Left, 800, 800);
             UndoCommand();
         }},
    };
    for (const auto& [what, change] : changes) {
        ClearAll();
        Use(RoomWithDoor(false));
        PlanCheckCommand();
        ASSERT_EQ(PlanCheckFindings().size(), 1u) << what;
        change();
        const auto before = RecordsOf(Plan());
        const std::string step = Plan().UndoText() + "|" + Plan().RedoText();
        checkUi.Calls.clear();
        FixFindingCommand(0);
        EXPECT_EQ(RecordsOf(Plan()), before) << what;
        EXPECT_EQ(Plan().UndoText() + "|" + Plan().RedoText(), step) << what;
        EXPECT_EQ(checkUi.WithPrefix("error: ").size(), 1u) << what;
        EXPECT_EQ(checkUi.WithPrefix("list: ").size(), 1u) << what << ": the list is checked afresh";
    }

    ReplacePlan(std::make_unique<TPlanDocument>());
    EXPECT_TRUE(PlanCheckFindings().empty());
}

} // namespace
