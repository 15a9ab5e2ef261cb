#include "PaletteTestSupport.h"

#include "detectors/Catalogue.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using SpinField = TSpinEdit TSelectForm::*;
using Button = TSpeedButton TSelectForm::*;

constexpr int32_t NoMin = TSpinEdit::NoMin;
constexpr int32_t NoMax = TSpinEdit::NoMax;

struct SpinStart {
    const char* Name;
    SpinField Field;
    int32_t Min, Max, Value;
    int MaxLength;
    bool Enabled; // as the user sees it
    bool Typeable;
};

const SpinStart spinStarts[] = {
    {"ThicknessWall", &TSelectForm::ThicknessWall, 1, 10000, 200, 5, true, true},
    {"WallDurability", &TSelectForm::WallDurability, 0, 100, 90, 3, true, true},
    {"DoorDurab", &TSelectForm::DoorDurab, 0, 100, 80, 3, true, true},
    {"AttemptCode", &TSelectForm::AttemptCode, 0, 100, 3, 3, false, true},
    {"AllSymbolCode", &TSelectForm::AllSymbolCode, 0, 100, 10, 3, false, true},
    {"KeyLench", &TSelectForm::KeyLench, 0, 100, 6, 3, false, true},
    {"LockDurab", &TSelectForm::LockDurab, 0, 100, 85, 3, true, true},
    {"DistanceWindow", &TSelectForm::DistanceWindow, 10, 10000, 500, 5, true, true},
    {"ModelID", &TSelectForm::ModelID, 1, 254, 1, 3, false, true},
    {"DurabFourBox", &TSelectForm::DurabFourBox, 1, 100, 70, 3, true, true},
    {"CostObject", &TSelectForm::CostObject, 0, 100000000, 100, 9, true, true},
    {"MoveDetID", &TSelectForm::MoveDetID, NoMin, NoMax, 1, 0, false, false},
    {"Corn_revEdit", &TSelectForm::Corn_revEdit, NoMin, NoMax, 0, 0, false, true},
    {"Rad_RevEdit", &TSelectForm::Rad_RevEdit, NoMin, NoMax, 0, 0, false, true},
    {"Ver_IEdit", &TSelectForm::Ver_IEdit, NoMin, NoMax, 0, 0, false, true},
    {"Ver_NEdit", &TSelectForm::Ver_NEdit, NoMin, NoMax, 0, 0, false, true},
    {"CostEdit", &TSelectForm::CostEdit, NoMin, NoMax, 0, 0, false, true},
    {"PerimDetID", &TSelectForm::PerimDetID, NoMin, NoMax, 1, 0, false, false},
    {"PerimDistance", &TSelectForm::PerimDistance, NoMin, NoMax, 0, 0, false, true},
    {"PerimVer_IEdit", &TSelectForm::PerimVer_IEdit, NoMin, NoMax, 0, 0, false, true},
    {"PerimVer_NEdit", &TSelectForm::PerimVer_NEdit, NoMin, NoMax, 0, 0, false, true},
    {"PerimCost", &TSelectForm::PerimCost, NoMin, NoMax, 0, 0, false, true},
    {"Ver_BrEdit", &TSelectForm::Ver_BrEdit, 1, 100, 1, 3, true, true},
    {"CostCB", &TSelectForm::CostCB, 0, 1000000, 0, 0, true, true},
};

void ExpectStartState(TSelectForm& f)
{
    for (const SpinStart& s : spinStarts) {
        SCOPED_TRACE(s.Name);
        const TSpinEdit& e = f.*s.Field;
        EXPECT_EQ(e.MinValue, s.Min);
        EXPECT_EQ(e.MaxValue, s.Max);
        EXPECT_EQ(e.Value, s.Value);
        EXPECT_EQ(e.MaxLength, s.MaxLength);
        EXPECT_EQ(e.IsEnabled(), s.Enabled);
        EXPECT_EQ(e.Typeable, s.Typeable);
    }
    EXPECT_EQ(f.WallMaterial.ItemIndex, 0);
    EXPECT_EQ(f.WallMaterial.Text, "сталь");
    EXPECT_EQ(f.MaterialWindow.Text, "Пластик, пластмасса и т.п.");
    EXPECT_EQ(f.TypeFourBox.Text, "Элемент мебели и т.п.");
    EXPECT_EQ(f.WallColor.Colour, 0x000000);
    EXPECT_EQ(f.ColorFourBox.Colour, 0x008000);
    for (const TCheckBox* c : {&f.CodeLock, &f.WindowSensor, &f.BigCostCheck, &f.APower})
        EXPECT_FALSE(c->Checked) << c->Caption;
    EXPECT_FALSE(f.CodeLockPanel.Enabled);
    EXPECT_FALSE(f.WindowPanel.Enabled);
    EXPECT_FALSE(f.SelectModelButton.IsEnabled());
    EXPECT_EQ(f.ModelName.Text, "");
    EXPECT_EQ(f.MoveDetModel.Caption, "MoveDetModel");
    EXPECT_EQ(f.PerimDetModel.Caption, "PerimDetModel");

    EXPECT_EQ(f.Panel1.DownButton(), &f.MouseButton1);
    EXPECT_EQ(f.Panel2.DownButton(), &f.RoomEditMode);
    EXPECT_TRUE(f.EditToolDown());
    EXPECT_EQ(f.DownPlacingKind(), 0);
    EXPECT_EQ(f.TabbedNotebook1.PageIndex, 0);
    EXPECT_EQ(f.TabbedNotebook2.PageIndex, 0);
    EXPECT_EQ(f.TabbedNotebook3.PageIndex, 0);
    EXPECT_FALSE(f.DeviceEditMode.Visible);
    EXPECT_FALSE(f.RoomEditMode.Visible);
}

TEST_F(PaletteTest, StartsWithTheEditToolAndEveryControlAtItsInitialValue)
{
    ExpectStartState(SelectForm);
    TSelectForm fresh; // a palette just constructed is the same as one reset
    ExpectStartState(fresh);
    EXPECT_EQ(Snapshot(fresh), Snapshot(SelectForm));
}

TEST_F(PaletteTest, FormCreateRestoresTheStartStateAndKeepsTheHandlersWired)
{
    const std::string start = Snapshot(SelectForm);
    SelectForm.WallButton1.Click();
    SelectForm.PerimButton.Click();
    SelectForm.CodeLock.Click();
    SelectForm.WindowSensor.Click();
    SelectForm.BigCostCheck.Click();
    SelectForm.ModelID.SetValue(3);
    SelectForm.WallMaterial.TypeText("гранит");
    SelectForm.MoveDetID.SetValue(4);
    SelectForm.MoveDetButton.Click();
    SelectForm.TabbedNotebook1.SetPageIndex(1);
    ASSERT_NE(Snapshot(SelectForm), start);

    SelectForm.FormCreate();
    EXPECT_EQ(Snapshot(SelectForm), start);
    ExpectStartState(SelectForm);

    SelectForm.DoorButton1.Click();
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 2);
    SelectForm.CodeLock.Click();
    EXPECT_TRUE(SelectForm.AttemptCode.IsEnabled());
    SelectForm.ModelID.SetValue(2);
    EXPECT_EQ(SelectForm.ModelName.Text, GlassDetectorModels()[1].Name);
}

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
    f.TabbedNotebook2.SetPageIndex(6);
    f.TabbedNotebook3.SetPageIndex(1);
    f.TabbedNotebook1.SetPageIndex(1);

    (f.*c.Tool).Click();

    TToolPanel& own = c.Room ? f.Panel1 : f.Panel2;
    TToolPanel& other = c.Room ? f.Panel2 : f.Panel1;
    EXPECT_EQ(own.DownButton(), &(f.*c.Tool));
    EXPECT_EQ(other.DownButton(), c.Room ? &f.RoomEditMode : &f.DeviceEditMode);
    int down = 0;
    for (const TToolPanel* p : {&f.Panel1, &f.Panel2})
        for (const TSpeedButton* b : p->Buttons)
            down += b->Down;
    EXPECT_EQ(down, 2);
    EXPECT_EQ((c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).PageIndex, c.Page);
    EXPECT_EQ((c.Room ? f.TabbedNotebook3 : f.TabbedNotebook2).PageIndex, c.Room ? 1 : 6);
    EXPECT_EQ(f.TabbedNotebook1.PageIndex, 1) << "the outer notebook is not switched";
    EXPECT_EQ(f.DownPlacingKind(), c.Kind);
    EXPECT_EQ(f.EditToolDown(), c.Tool == &TSelectForm::MouseButton1);

    // Clicked again it stays down and its handler runs again.
    (c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).SetPageIndex(c.Room ? 6 : 1);
    (f.*c.Tool).Click();
    EXPECT_TRUE((f.*c.Tool).Down);
    EXPECT_EQ((c.Room ? f.TabbedNotebook2 : f.TabbedNotebook3).PageIndex, c.Page);
}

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
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 1);
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 0);
}

TEST_F(PaletteTest, ProgramPuttingButtonsDownRunsNoHandler)
{
    TSelectForm& f = SelectForm;
    f.WallButton1.Click();
    // What the main window does while the wave display or the analysis runs: no tool at all.
    f.DeviceEditMode.SetDown();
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
    SelectForm.MoveDetID.SetValue(4);
    SelectForm.MoveDetButton.Click();
    const TMoveDetModel& m = MotionDetectorModels()[3];
    ASSERT_EQ(m.ID, 4);
    EXPECT_EQ(SelectForm.MoveDetModel.Caption, m.Name);
    EXPECT_EQ(SelectForm.Corn_revEdit.Value, m.Corn_rev);
    EXPECT_EQ(SelectForm.Rad_RevEdit.Value, m.Rad_Rev);
    EXPECT_EQ(SelectForm.Ver_IEdit.Value, m.Ver_I);
    EXPECT_EQ(SelectForm.Ver_NEdit.Value, m.Ver_N);
    EXPECT_EQ(SelectForm.CostEdit.Value, m.Price);
    const std::string afterFirst = Snapshot(SelectForm);

    SelectForm.Corn_revEdit.SetValue(-5);
    SelectForm.MoveDetModel.Caption = "stale";
    SelectForm.MoveDetButton.Click();
    EXPECT_EQ(Snapshot(SelectForm), afterFirst);
}

TEST_F(PaletteTest, PerimeterSystemsShowTheModelOrTheUnknownModelWithZeros)
{
    SelectForm.PerimDetID.SetValue(3);
    SelectForm.PerimButton.Click();
    const TPerimModel& m = PerimeterModels()[2];
    ASSERT_EQ(m.ID, 3);
    EXPECT_EQ(SelectForm.PerimDetModel.Caption, m.Name);
    EXPECT_EQ(SelectForm.PerimDistance.Value, m.Distance);
    EXPECT_EQ(SelectForm.PerimVer_IEdit.Value, m.Ver_I);
    EXPECT_EQ(SelectForm.PerimVer_NEdit.Value, m.Ver_N);
    EXPECT_EQ(SelectForm.PerimCost.Value, m.Price);

    ShowPerimDetModel(999);
    EXPECT_EQ(SelectForm.PerimDetModel.Caption, "Модель 999 отсутствует в каталоге");
    for (const TSpinEdit* e : {&SelectForm.PerimDistance, &SelectForm.PerimVer_IEdit, &SelectForm.PerimVer_NEdit,
                               &SelectForm.PerimCost})
        EXPECT_EQ(e->Value, 0);
}

TEST_F(PaletteTest, ModelOutsideTheIdentifierRangeEndsTheClickWithTheStateReached)
{
    SelectForm.CentralControlButton.Click();
    SelectForm.MoveDetID.SetValue(70000);
    EXPECT_THROW(SelectForm.MoveDetButton.Click(), rt::RangeError);
    EXPECT_TRUE(SelectForm.MoveDetButton.Down);
    EXPECT_TRUE(SelectForm.DeviceEditMode.Down);
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 0);
    EXPECT_EQ(SelectForm.MoveDetModel.Caption, "MoveDetModel");

    SelectForm.PerimDetID.SetValue(-1);
    EXPECT_FALSE(RunUserAction([] { SelectForm.PerimButton.Click(); }));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"Range check error"});
    EXPECT_EQ(SelectForm.TabbedNotebook3.PageIndex, 1);
}

using Controls = std::vector<const TControl*>;

struct CheckCase {
    const char* Name;
    TCheckBox TSelectForm::*Box;
    Controls (*Dependent)(TSelectForm&);
    bool EnabledWhenChecked;
};

TEST_F(PaletteTest, CheckBoxesGreyTheirDependentFieldsWhichKeepTheirValues)
{
    TSelectForm& f = SelectForm;
    const CheckCase cases[] = {
        {"CodeLock", &TSelectForm::CodeLock,
         [](TSelectForm& g) { return Controls{&g.AttemptCode, &g.AllSymbolCode, &g.KeyLench}; }, true},
        {"WindowSensor", &TSelectForm::WindowSensor,
         [](TSelectForm& g) { return Controls{&g.ModelID, &g.SelectModelButton}; }, true},
        {"BigCostCheck", &TSelectForm::BigCostCheck, [](TSelectForm& g) { return Controls{&g.CostObject}; }, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        f.FormCreate();
        TCheckBox& box = f.*c.Box;
        for (const TControl* d : c.Dependent(f))
            EXPECT_EQ(d->IsEnabled(), !c.EnabledWhenChecked);
        box.Click();
        for (const TControl* d : c.Dependent(f))
            EXPECT_EQ(d->IsEnabled(), c.EnabledWhenChecked);
        box.SetChecked(false); // the property synchronisation sets the box: the fields follow
        for (const TControl* d : c.Dependent(f))
            EXPECT_EQ(d->IsEnabled(), !c.EnabledWhenChecked);
    }

    // Greyed fields keep their values; the fields beside them stay usable.
    f.FormCreate();
    f.CodeLock.Click();
    f.AttemptCode.TypeText("7");
    f.CodeLock.Click();
    EXPECT_EQ(f.AttemptCode.Value, 7);
    EXPECT_EQ(f.KeyLench.Value, 6);
    EXPECT_TRUE(f.LockDurab.IsEnabled());
    f.BigCostCheck.Click();
    EXPECT_EQ(f.CostObject.Value, 100);
    f.WindowSensor.Click();
    EXPECT_FALSE(f.ModelName.IsEnabled()) << "the model name is display only";
}

TEST_F(PaletteTest, EveryChangeOfModelIdWithinItsRangeRefreshesTheModelName)
{
    TSpinEdit& id = SelectForm.ModelID;
    SelectForm.WindowSensor.Click(); // typing needs the panel enabled
    struct Case {
        const char* Name;
        int32_t Start;
        std::function<void()> Change;
        int32_t Expected;
    };
    const Case cases[] = {
        {"program", 1, [&] { id.SetValue(3); }, 3},
        {"program below range", 5, [&] { id.SetValue(0); }, 1},
        {"program above range", 1, [&] { id.SetValue(300); }, 254},
        {"typed", 1, [&] { id.TypeText("2"); }, 2},
        {"typed four digits", 1, [&] { id.TypeText("2531"); }, 253},
        {"typed word", 5, [&] { id.TypeText("abc"); }, 1},
        {"arrow up", 3, [&] { id.Step(1); }, 4},
        {"arrow down", 3, [&] { id.Step(-1); }, 2},
        {"arrow at the top", 254, [&] { id.Step(1); }, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        id.SetValue(c.Start);
        SelectForm.ModelName.Text = "stale";
        c.Change();
        EXPECT_EQ(id.Value, c.Expected);
        // No change, no refresh: the spin box reports changes only.
        EXPECT_EQ(SelectForm.ModelName.Text, c.Expected == c.Start ? "stale" : GlassName(c.Expected));
    }
}

} // namespace
