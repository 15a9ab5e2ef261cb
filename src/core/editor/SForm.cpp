/*
 * Holds the one palette and the handlers its controls run. A tool click turns its notebook to the
 * right page and releases the other panel's tools; a check box change switches the controls that
 * depend on it. Model choices go through SelectModel, which stores the dialog's answer and then
 * has the catalogue's name, and for detectors the figures, shown. DownPlacingKind turns the
 * pressed buttons into a kind code.
 */
#include "editor/SForm.h"

#include "detectors/Catalogue.h"
#include "model/ElementData.h"
#include "model/ElementKinds.h" // the choice lists are initialised before the palette below
#include "platform/Checked.h"

#include <array>
#include <utility>

TSelectForm SelectForm;

namespace {
constexpr int NameCapacity = 255;
} // namespace

// RoomEditMode is the hidden button of the device panel: putting it down releases the device
// tools, so the placing tools of both panels are not down together. SetDown runs no handler, so
// this does not loop back.
void TSelectForm::RoomToolClick(int page)
{
    TabbedNotebook2.SetPageIndex(page);
    RoomEditMode.SetDown();
}

// The mirror case: DeviceEditMode releases the room tools, the edit tool included, so EditToolDown
// is false while a device tool is chosen.
void TSelectForm::DeviceToolClick(int page)
{
    TabbedNotebook3.SetPageIndex(page);
    DeviceEditMode.SetDown();
}

void TSelectForm::MouseButton1Click() { RoomToolClick(0); }
void TSelectForm::WallButton1Click() { RoomToolClick(1); }
void TSelectForm::DoorButton1Click() { RoomToolClick(2); }
void TSelectForm::WindowButton1Click() { RoomToolClick(3); }
void TSelectForm::FoursButton1Click() { RoomToolClick(4); }
void TSelectForm::ExpensiveBoxButton1Click() { RoomToolClick(5); }
// The outline's walls take the wall page's values, so it shows that page.
void TSelectForm::RoomOutlineButtonClick() { RoomToolClick(1); }
void TSelectForm::RulerButtonClick() { RoomToolClick(0); }

void TSelectForm::MoveDetButtonClick()
{
    DeviceToolClick(0);
    ShowMoveDetModel(rt::toU16(MoveDetID.Value));
}

void TSelectForm::PerimButtonClick()
{
    DeviceToolClick(1);
    ShowPerimDetModel(rt::toU16(PerimDetID.Value));
}

void TSelectForm::CentralControlButtonClick() { DeviceToolClick(2); }

// Also runs when ShowPageControls changes the box, so the code fields follow the element being
// shown.
void TSelectForm::CodeLockClick() { CodeLockPanel.Enabled = CodeLock.Checked; }
void TSelectForm::WindowSensorClick() { WindowPanel.Enabled = WindowSensor.Checked; }
// Only the field's own switch changes; the cost it holds is kept.
void TSelectForm::BigCostCheckClick() { CostObject.Enabled = !BigCostCheck.Checked; }
void TSelectForm::TypeFourBoxChange() {}

// The catalogue's dialog starts from the field's model; its answer goes into the field as it
// is (the field's own bounds aside) and is checked only when it is shown.
void TSelectForm::SelectModel(TSpinEdit& field, int32_t (*select)(uint16_t), void (TSelectForm::*show)(uint16_t))
{
    // SetValue may clamp, so the model to show is read back from the field: ModelID has bounds
    // 1..254, and an answer of 300 is stored and shown as 254.
    field.SetValue(select(rt::toU16(field.Value)));
    (this->*show)(rt::toU16(field.Value));
}

void TSelectForm::SelectMoveDetButton1Click()
{
    SelectModel(MoveDetID, SelectMoveDet, &TSelectForm::ShowMoveDetModel);
}

void TSelectForm::SelectPerimDetButton1Click()
{
    SelectModel(PerimDetID, SelectPerim, &TSelectForm::ShowPerimDetModel);
}

void TSelectForm::SelectModelButtonClick() { SelectModel(ModelID, SelectGlassDet, &TSelectForm::ShowGlassDetModel); }

void TSelectForm::ModelIDChange() { ShowGlassDetModel(rt::toU16(ModelID.Value)); }

namespace {
// The figures in the family's order into the fields that show them.
void ShowFigures(const std::vector<int32_t>& figures, std::initializer_list<TSpinEdit*> fields)
{
    std::size_t i = 0;
    // at() throws std::out_of_range when there are fewer figures than fields, with the earlier
    // fields already changed; surplus figures are ignored.
    for (TSpinEdit* field : fields)
        field->SetValue(figures.at(i++));
}
} // namespace

void TSelectForm::ShowMoveDetModel(uint16_t id)
{
    const TShownModel m = ShownModel(CatalogueFamily::Motion, id, NameCapacity);
    ShowFigures(m.Figures, {&Corn_revEdit, &Rad_RevEdit, &Ver_IEdit, &Ver_NEdit, &CostEdit});
    MoveDetModel.Caption = m.Name;
}

void TSelectForm::ShowPerimDetModel(uint16_t id)
{
    const TShownModel m = ShownModel(CatalogueFamily::Perimeter, id, NameCapacity);
    ShowFigures(m.Figures, {&PerimDistance, &PerimVer_IEdit, &PerimVer_NEdit, &PerimCost});
    PerimDetModel.Caption = m.Name;
}

void TSelectForm::ShowGlassDetModel(uint16_t id) { ModelName.Text = ShownModel(CatalogueFamily::Glass, id, NameCapacity).Name; }

namespace {
// The order here is the priority DownPlacingKind uses. The outline, ruler and edit buttons are
// left out, so with one of them down the result is 0.
constexpr std::array<std::pair<TSpeedButton TSelectForm::*, uint8_t>, 8> PlacingTools = {{
        {&TSelectForm::FoursButton1, kindOtherObject},
        {&TSelectForm::WallButton1, kindWall},
        {&TSelectForm::WindowButton1, kindWindow},
        {&TSelectForm::DoorButton1, kindDoor},
        {&TSelectForm::ExpensiveBoxButton1, kindProtectedObject},
        {&TSelectForm::MoveDetButton, kindMotionDetector},
        {&TSelectForm::PerimButton, kindPerimeterDetector},
        {&TSelectForm::CentralControlButton, kindControlUnit},
}};
} // namespace

uint8_t TSelectForm::DownPlacingKind() const
{
    const std::vector<uint8_t> down = DownPlacingKinds();
    return down.empty() ? 0 : down.front();
}

std::vector<uint8_t> TSelectForm::DownPlacingKinds() const
{
    std::vector<uint8_t> down;
    for (const auto& [button, kind] : PlacingTools)
        if ((this->*button).Down)
            down.push_back(kind);
    return down;
}

// Plain functions, since the KindPages table stores ordinary function pointers, which a member
// function cannot fill.
void ShowMoveDetModel(uint16_t id) { SelectForm.ShowMoveDetModel(id); }
void ShowPerimDetModel(uint16_t id) { SelectForm.ShowPerimDetModel(id); }
void ShowGlassDetModel(uint16_t id) { SelectForm.ShowGlassDetModel(id); }
