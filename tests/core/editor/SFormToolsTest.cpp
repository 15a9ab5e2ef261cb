// The tool buttons and the device pages they show.
#include "PaletteTestSupport.h"

#include "detectors/Catalogue.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Button = TSpeedButton TSelectForm::*;

// Tool is a member pointer, so one row can both click the button and be compared by address with
// the button that is down. Kind is the number DownPlacingKind returns, 0 for the edit tool.
struct ToolCase {
    const char* Name;
    Button Tool;
    bool Room;
    int Page; // of TabbedNotebook2 for room tools, TabbedNotebook3 for device tools
    uint8_t Kind;
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.Name; }

class ToolButtonTest : public PaletteTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolButtonTest, ClickPutsTheToolDownAloneAndShowsItsPage)
{
    const ToolCase& c = GetParam();
    TSelectForm& f = SelectForm;
    // Start from the other group's tool and other pages, so that every effect shows.
    (c.Room ? f.CentralControlButton : f.FoursButton1).Click();
    // Page 6 of the room notebook and page 1 of the device notebook are set before the click. The
    // notebook of the other group must keep its page, so these two numbers return in the checks
    // below.
    f.TabbedNotebook2.SetPageIndex(6);
    f.TabbedNotebook3.SetPageIndex(1);
    f.TabbedNotebook1.SetPageIndex(1);

    (f.*c.Tool).Click();

    TToolPanel& own = c.Room ? f.Panel1 : f.Panel2;
    TToolPanel& other = c.Room ? f.Panel2 : f.Panel1;
    EXPECT_EQ(own.DownButton(), &(f.*c.Tool));
    // Choosing a tool in one panel releases the other panel's tool by putting its hidden button
    // down: RoomEditMode in Panel2 after a room tool, DeviceEditMode in Panel1 after a device
    // tool.
    EXPECT_EQ(other.DownButton(), c.Room ? &f.RoomEditMode : &f.DeviceEditMode);
    int down = 0;
    for (const TToolPanel* p : {&f.Panel1, &f.Panel2})
        for (const TSpeedButton* b : p->Buttons)
            down += b->Down;
    // One button per panel is down: the chosen tool and the hidden button opposite.
    EXPECT_EQ(down, 2);
    EXPECT_EQ((c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).PageIndex, c.Page);
    EXPECT_EQ((c.Room ? f.TabbedNotebook3 : f.TabbedNotebook2).PageIndex, c.Room ? 1 : 6);
    EXPECT_EQ(f.TabbedNotebook1.PageIndex, 1) << "the outer notebook is not switched";
    EXPECT_EQ(f.DownPlacingKind(), c.Kind);
    EXPECT_EQ(f.EditToolDown(), c.Tool == &TSelectForm::MouseButton1);

    // Clicked again it stays down and its handler runs again.
    (c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).SetPageIndex(c.Room ? 6 : 1);
    (f.*c.Tool).Click();
    // The page was moved away just before, so its return shows that the handler ran although the
    // button was already down.
    EXPECT_TRUE((f.*c.Tool).Down);
    EXPECT_EQ((c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).PageIndex, c.Page);
}

// For room tools the page equals the kind, while device pages start again at 0, so their page is
// the kind minus 6: PerimButton has kind 7 and page 1.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolButtonTest,
    ::testing::Values(ToolCase{"MouseButton1", &TSelectForm::MouseButton1, true, 0, 0},
                      ToolCase{"WallButton1", &TSelectForm::WallButton1, true, 1, 1},
                      ToolCase{"DoorButton1", &TSelectForm::DoorButton1, true, 2, 2},
                      ToolCase{"WindowButton1", &TSelectForm::WindowButton1, true, 3, 3},
                      ToolCase{"FoursButton1", &TSelectForm::FoursButton1, true, 4, 4},
                      ToolCase{"ExpensiveBoxButton1", &TSelectForm::ExpensiveBoxButton1, true, 5, 5},
                      ToolCase{"MoveDetButton", &TSelectForm::MoveDetButton, false, 0, 6},
                      ToolCase{"PerimButton", &TSelectForm::PerimButton, false, 1, 7},
                      ToolCase{"CentralControlButton", &TSelectForm::CentralControlButton, false, 2, 8}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PaletteTest, WallThenMotionDetectorsLeavesOnlyTheDetectorToolDownAndTheWallPageShown)
{
    SelectForm.WallButton1.Click();
    SelectForm.MoveDetButton.Click();
    EXPECT_FALSE(SelectForm.WallButton1.Down);
    EXPECT_FALSE(SelectForm.MouseButton1.Down);
    EXPECT_TRUE(SelectForm.DeviceEditMode.Down);
    EXPECT_TRUE(SelectForm.MoveDetButton.Down);
    EXPECT_FALSE(SelectForm.RoomEditMode.Down);
    EXPECT_EQ(SelectForm.DownPlacingKind(), 6);
    // The device tool switches only its own notebook, so the room notebook still shows the wall
    // page although the wall tool is up.
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 1);
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 0);
}

TEST_F(PaletteTest, ProgramPuttingButtonsDownRunsNoHandler)
{
    TSelectForm& f = SelectForm;
    f.WallButton1.Click();
    // What the main window does while the wave display or the analysis runs: no tool at all.
    f.DeviceEditMode.SetDown();
    // Each panel now has its hidden button down. That releases WallButton1 and leaves both queries
    // negative; the wall page stays because SetDown runs no handler.
    f.RoomEditMode.SetDown();
    EXPECT_EQ(f.DownPlacingKind(), 0);
    EXPECT_FALSE(f.EditToolDown());
    EXPECT_EQ(f.TabbedNotebook2.PageIndex, 1);
    // Back to edit mode.
    f.MouseButton1.SetDown();
    EXPECT_TRUE(f.EditToolDown());
    EXPECT_EQ(f.Panel2.DownButton(), &f.RoomEditMode);
    EXPECT_EQ(f.TabbedNotebook2.PageIndex, 1);
    // The hidden buttons take no clicks.
    f.DeviceEditMode.Click();
    EXPECT_TRUE(f.MouseButton1.Down);
}

TEST_F(PaletteTest, MotionDetectorsClickedTwiceLooksTheModelUpAgainAndChangesNothingElse)
{
    // The number is set before the click because the click is what looks the model up; setting
    // MoveDetID alone fills in nothing.
    SelectForm.MoveDetID.SetValue(4);
    SelectForm.MoveDetButton.Click();
    // Each figure in its own field.
    EXPECT_EQ(SelectForm.MoveDetModel.Caption, "ДД-4 «Коридор»");
    EXPECT_EQ(SelectForm.Corn_revEdit.Value, 30);
    EXPECT_EQ(SelectForm.Rad_RevEdit.Value, 25);
    EXPECT_EQ(SelectForm.Ver_IEdit.Value, 92);
    EXPECT_EQ(SelectForm.Ver_NEdit.Value, 4);
    EXPECT_EQ(SelectForm.CostEdit.Value, 2500);
    const std::string afterFirst = Snapshot(SelectForm);

    // The field has no bounds, so -5 is really stored. Only a second lookup can bring back 30, and
    // the snapshot comparison shows that the repeat leaves no other trace.
    SelectForm.Corn_revEdit.SetValue(-5);
    SelectForm.MoveDetModel.Caption = "stale";
    SelectForm.MoveDetButton.Click();
    EXPECT_EQ(Snapshot(SelectForm), afterFirst);
}

TEST_F(PaletteTest, PerimeterSystemsShowTheModelOrTheUnknownModelWithZeros)
{
    SelectForm.PerimDetID.SetValue(3);
    SelectForm.PerimButton.Click();
    EXPECT_EQ(SelectForm.PerimDetModel.Caption, "ПО-3 «Радиоволновой 100»");
    EXPECT_EQ(SelectForm.PerimDistance.Value, 100);
    EXPECT_EQ(SelectForm.PerimVer_IEdit.Value, 95);
    EXPECT_EQ(SelectForm.PerimVer_NEdit.Value, 8);
    EXPECT_EQ(SelectForm.PerimCost.Value, 12000);

    // 999 fits into 16 bits, so the lookup does not throw but reports an unknown model. The zeros
    // must replace the figures of model 3, which would otherwise stand beside the wrong name.
    ShowPerimDetModel(999);
    EXPECT_EQ(SelectForm.PerimDetModel.Caption, "Модель 999 отсутствует в каталоге");
    for (const TSpinEdit* e : {&SelectForm.PerimDistance, &SelectForm.PerimVer_IEdit, &SelectForm.PerimVer_NEdit,
                               &SelectForm.PerimCost})
        EXPECT_EQ(e->Value, 0);
}

TEST_F(PaletteTest, ModelOutsideTheIdentifierRangeEndsTheClickWithTheStateReached)
{
    // This leaves the device notebook on page 2, so finding page 0 later proves that the page was
    // switched before the lookup threw.
    SelectForm.CentralControlButton.Click();
    SelectForm.MoveDetID.SetValue(70000);
    EXPECT_THROW(SelectForm.MoveDetButton.Click(), rt::RangeError);
    EXPECT_TRUE(SelectForm.MoveDetButton.Down);
    EXPECT_TRUE(SelectForm.DeviceEditMode.Down);
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 0);
    // The caption still has its start text: the click stopped before any model was shown, and
    // nothing of what it had done is rolled back.
    EXPECT_EQ(SelectForm.MoveDetModel.Caption, "MoveDetModel");

    SelectForm.PerimDetID.SetValue(-1);
    // The same failure seen from the user's side: the exception ends in one error box, and the
    // page has already moved to 1.
    EXPECT_FALSE(RunUserAction([] { SelectForm.PerimButton.Click(); }));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Range check error"});
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 1);
}

} // namespace
