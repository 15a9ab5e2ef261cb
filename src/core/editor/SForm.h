#pragma once
// The palette: tool buttons and property pages as plain state, with the handlers of its
// window. The palette window renders this record; on every user action it writes the value
// through the controls' operations (which run the handlers below) and re-renders.
#include "editor/PaletteControls.h"

#include <QtGlobal>

#include <cstdint>
#include <variant>
#include <vector>

// The palette window itself.
inline constexpr const char* SelectFormCaption = QT_TRANSLATE_NOOP("Palette", "Палитра");
inline constexpr const char* SelectFormFontName = "MS Sans Serif";
inline constexpr int SelectFormLeft = 227;
inline constexpr int SelectFormTop = 102;
inline constexpr int SelectFormWidth = 161;
inline constexpr int SelectFormHeight = 488;
// Section of the settings file that keeps the window's position and size.
inline constexpr const char* SelectFormPlacementSection = "SelectFormPosition";

// One control of a property page, top to bottom, for windows that lay the pages out.
using TPageControl = std::variant<TSpinEdit*, TCheckBox*, TComboBox*, TColorBox*, TLabelText*, TEdit*, TButton*>;
struct TPageItem {
    const char* Name;       // the control's name
    TPageControl Control;
    const TGroupBox* Group; // the group box it lies in, or null
};

struct TSelectForm {
    TSelectForm();
    TSelectForm(const TSelectForm&) = delete; // the controls point into their own form
    TSelectForm& operator=(const TSelectForm&) = delete;

    // Every button, page and control to its start state. Handlers are not run.
    void FormCreate();

    // Outer notebook: page 0 room, page 1 devices.
    TTabbedNotebook TabbedNotebook1;

    // Room tools; DeviceEditMode is hidden: down means no room tool.
    TToolPanel Panel1;
    TSpeedButton MouseButton1, WallButton1, DoorButton1, WindowButton1, FoursButton1, ExpensiveBoxButton1,
        DeviceEditMode;
    // Draws a room's walls through the corners clicked, with the wall page's values.
    TSpeedButton RoomOutlineButton;
    // Measures a drag on the plan; changes nothing.
    TSpeedButton RulerButton;
    // Room pages: 0 empty, 1 wall, 2 door, 3 window, 4 other object, 5 protected object, 6 empty.
    TTabbedNotebook TabbedNotebook2;

    TComboBox WallMaterial;
    TSpinEdit ThicknessWall, WallDurability;
    TColorBox WallColor;

    TSpinEdit DoorDurab;
    TGroupBox LockGroup;
    TCheckBox CodeLock;
    TPanel CodeLockPanel;
    TSpinEdit AttemptCode, AllSymbolCode, KeyLench; // on CodeLockPanel
    TSpinEdit LockDurab;

    TComboBox MaterialWindow;
    TSpinEdit DistanceWindow;
    TCheckBox WindowSensor;
    TPanel WindowPanel;
    TSpinEdit ModelID; // on WindowPanel, like the two below
    TEdit ModelName;
    TButton SelectModelButton;

    TComboBox TypeFourBox;
    TPanel FourBoxPanel;
    TSpinEdit DurabFourBox; // on FourBoxPanel
    TColorBox ColorFourBox;

    TSpinEdit CostObject;
    TCheckBox BigCostCheck;

    // Device tools; RoomEditMode is hidden: down means no device tool.
    TToolPanel Panel2;
    TSpeedButton MoveDetButton, PerimButton, CentralControlButton, RoomEditMode;
    // Device pages: 0 motion detectors, 1 perimeter systems, 2 control unit.
    TTabbedNotebook TabbedNotebook3;

    TSpinEdit MoveDetID;
    TLabelText MoveDetModel;
    TGroupBox MoveDetGroup;
    TSpinEdit Corn_revEdit, Rad_RevEdit, Ver_IEdit, Ver_NEdit, CostEdit;
    TButton SelectMoveDetButton1;

    TSpinEdit PerimDetID;
    TLabelText PerimDetModel;
    TGroupBox PerimDetGroup;
    TSpinEdit PerimDistance, PerimVer_IEdit, PerimVer_NEdit, PerimCost;
    TButton SelectPerimDetButton1;

    TSpinEdit Ver_BrEdit, CostCB;
    TCheckBox APower;

    // Handlers. A run-time error ends the handler with the state reached.
    void MouseButton1Click();
    void WallButton1Click();
    void DoorButton1Click();
    void WindowButton1Click();
    void FoursButton1Click();
    void ExpensiveBoxButton1Click();
    void RoomOutlineButtonClick();
    void RulerButtonClick();
    void MoveDetButtonClick();
    void PerimButtonClick();
    void CentralControlButtonClick();
    void CodeLockClick();
    void WindowSensorClick();
    void BigCostCheckClick();
    void TypeFourBoxChange();
    void SelectMoveDetButton1Click();
    void SelectPerimDetButton1Click();
    void SelectModelButtonClick();
    void ModelIDChange();

    // Catalogue data of a model into the device pages (glass-break sensors: the name only).
    void ShowMoveDetModel(uint16_t id);
    void ShowPerimDetModel(uint16_t id);
    void ShowGlassDetModel(uint16_t id);

    // The kind code (1..8) of the first placing tool that is down, in the order other object,
    // wall, window, door, protected object, motion detector, perimeter detector, control unit;
    // 0 when none is (the edit tool, or no tool at all).
    uint8_t DownPlacingKind() const;
    // Every placing tool that is down, in that order.
    std::vector<uint8_t> DownPlacingKinds() const;
    bool EditToolDown() const { return MouseButton1.Down; }

    // The controls of a page of TabbedNotebook2 / TabbedNotebook3, top to bottom.
    std::vector<TPageItem> RoomPageItems(int page);
    std::vector<TPageItem> DevicePageItems(int page);

private:
    void Wire();
    void RoomToolClick(int page);
    void DeviceToolClick(int page);
    void SelectModel(TSpinEdit& field, int32_t (*select)(uint16_t), void (TSelectForm::*show)(uint16_t));
};

extern TSelectForm SelectForm;

// The display procedures on the one palette, for the property synchronisation.
void ShowMoveDetModel(uint16_t id);
void ShowPerimDetModel(uint16_t id);
void ShowGlassDetModel(uint16_t id);
