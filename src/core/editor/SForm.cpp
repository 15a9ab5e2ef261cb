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

void TSelectForm::RoomToolClick(int page)
{
    TabbedNotebook2.SetPageIndex(page);
    RoomEditMode.SetDown();
}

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

void TSelectForm::CodeLockClick() { CodeLockPanel.Enabled = CodeLock.Checked; }
void TSelectForm::WindowSensorClick() { WindowPanel.Enabled = WindowSensor.Checked; }
void TSelectForm::BigCostCheckClick() { CostObject.Enabled = !BigCostCheck.Checked; }
void TSelectForm::TypeFourBoxChange() {}

// The catalogue's dialog starts from the field's model; its answer goes into the field as it
// is (the field's own bounds aside) and is checked only when it is shown.
void TSelectForm::SelectModel(TSpinEdit& field, int32_t (*select)(uint16_t), void (TSelectForm::*show)(uint16_t))
{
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

void TSelectForm::ShowMoveDetModel(uint16_t id)
{
    std::string name;
    int32_t cornRev = 0, radRev = 0, verI = 0, verN = 0, price = 0;
    uint8_t unused = 0;
    GetMoveDetAtID(id, name, NameCapacity, cornRev, radRev, verI, verN, price, unused);
    Corn_revEdit.SetValue(cornRev);
    Rad_RevEdit.SetValue(radRev);
    Ver_IEdit.SetValue(verI);
    Ver_NEdit.SetValue(verN);
    CostEdit.SetValue(price);
    MoveDetModel.Caption = name;
}

void TSelectForm::ShowPerimDetModel(uint16_t id)
{
    std::string name;
    int32_t distance = 0, verI = 0, verN = 0, price = 0;
    uint8_t unused = 0;
    GetPerimAtID(id, name, NameCapacity, distance, verI, verN, price, unused);
    PerimDistance.SetValue(distance);
    PerimVer_IEdit.SetValue(verI);
    PerimVer_NEdit.SetValue(verN);
    PerimCost.SetValue(price);
    PerimDetModel.Caption = name;
}

void TSelectForm::ShowGlassDetModel(uint16_t id)
{
    std::string name;
    int32_t unusedInt = 0, verI = 0, verN = 0, price = 0;
    uint8_t unused = 0;
    GetGlassDetAtID(id, name, NameCapacity, unusedInt, verI, verN, price, unused);
    ModelName.Text = name;
}

namespace {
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

void ShowMoveDetModel(uint16_t id) { SelectForm.ShowMoveDetModel(id); }
void ShowPerimDetModel(uint16_t id) { SelectForm.ShowPerimDetModel(id); }
void ShowGlassDetModel(uint16_t id) { SelectForm.ShowGlassDetModel(id); }
