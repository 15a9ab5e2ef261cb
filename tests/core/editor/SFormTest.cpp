/*
 * Checks the palette form as a whole: its start state, its reset, the check boxes that grey other
 * fields, and the model name that follows the model number. A table holds the expected start of
 * the spin boxes, and one function compares any form with it, so the global form, a newly
 * constructed one and a reset one all meet the same demands. Later tests disturb the global form
 * through clicks, typing and program calls and then look at the effects, which also proves that
 * the handlers are connected. Tests that go through several cases reset the form or the field
 * themselves, because the fixture does so only once per test.
 */
#include "PaletteTestSupport.h"

#include "detectors/Catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using SpinField = TSpinEdit TSelectForm::*;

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

// Each row lists minimum, maximum, start value and maximum length, in that order. Enabled is
// compared with IsEnabled, so fields on a panel that starts disabled, such as AttemptCode and
// ModelID, are listed as false. MoveDetID and PerimDetID refuse typing for two reasons: they are
// disabled and not typeable.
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

// Takes the form as a parameter so that the same expectations serve the global palette and a local
// one.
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
    // Until a first lookup these captions hold the controls' own names; other tests rely on this
    // to see that no model has been shown.
    EXPECT_EQ(f.MoveDetModel.Caption, "MoveDetModel");
    EXPECT_EQ(f.PerimDetModel.Caption, "PerimDetModel");

    // Each panel has exactly one button down. With the edit tool down in Panel1, the hidden
    // RoomEditMode is down in Panel2 and stands for "no device tool", so the placing kind is 0.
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
    // The snapshot also covers what the checks above leave out, such as the items on every page.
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
    // WindowSensor is ticked by now, but the program could set the number without it. The change
    // also fills in the model name, which the reset has to clear again.
    SelectForm.ModelID.SetValue(3);
    // No item has this text, so the combo box is left with no index and a foreign text; the reset
    // must restore both.
    SelectForm.WallMaterial.TypeText("гранит");
    SelectForm.MoveDetID.SetValue(4);
    SelectForm.MoveDetButton.Click();
    SelectForm.TabbedNotebook1.SetPageIndex(1);
    // Guards the comparison below: if the steps above had changed nothing, a reset that did
    // nothing would pass as well.
    ASSERT_NE(Snapshot(SelectForm), start);

    SelectForm.FormCreate();
    EXPECT_EQ(Snapshot(SelectForm), start);
    ExpectStartState(SelectForm);

    // A reset could restore the values and still lose the handlers. The page switch, the greying
    // and the name lookup each need a different handler to run.
    SelectForm.DoorButton1.Click();
    EXPECT_EQ(SelectForm.TabbedNotebook2.PageIndex, 2);
    SelectForm.CodeLock.Click();
    EXPECT_TRUE(SelectForm.AttemptCode.IsEnabled());
    SelectForm.ModelID.SetValue(2);
    EXPECT_EQ(SelectForm.ModelName.Text, "СБ-2 «Пьезо»");
}

using Controls = std::vector<const TControl*>;

// EnabledWhenChecked gives the direction of the link: ticking CodeLock or WindowSensor opens the
// fields, ticking BigCostCheck greys CostObject.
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
        // Every box starts unticked, so the dependent fields start in the opposite state. For
        // BigCostCheck the three loops expect enabled, disabled, enabled.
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
    // The box is ticked first because a disabled field ignores typing. The second click greys the
    // field again, and the 7 must survive it.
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
    // The expected number is the value after cutting and clamping: "2531" is cut to three
    // characters and gives 253, 300 is clamped to 254, and a word gives the minimum of 1.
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
        // The marker must be written after the start value is set, since that call may itself
        // refresh the name and wipe the marker out.
        SelectForm.ModelName.Text = "stale";
        c.Change();
        EXPECT_EQ(id.Value, c.Expected);
        // No change, no refresh: the spin box reports changes only.
        EXPECT_EQ(SelectForm.ModelName.Text, c.Expected == c.Start ? "stale" : GlassName(c.Expected));
    }
}

} // namespace
