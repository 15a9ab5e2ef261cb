// The palette's start state and the wiring of its controls to the handlers. The texts stay in the
// source language here (the form is built before any translator is installed); the palette
// window translates them in the context "Palette" as it shows them.
#include "editor/SForm.h"

#include "model/ElementKinds.h"

namespace {

// Writes the state directly and leaves Group and OnClick alone, so the wiring survives a reset and
// no handler runs.
void initButton(TSpeedButton& b, const char* caption, const char* hint, bool visible = true)
{
    b.Caption = caption;
    b.Hint = hint;
    b.Down = false;
    b.Visible = visible;
    b.Enabled = visible; // the hidden buttons are also disabled
}

// Value is assigned without SetValue: no OnChange runs and nothing is clamped, so the caller's
// value has to lie within min..max. Parent and OnChange keep what Wire gave them.
void initSpin(TSpinEdit& s, const char* label, int32_t min, int32_t max, int32_t value, int maxLength = 0)
{
    s.Label = label;
    s.MinValue = min;
    s.MaxValue = max;
    s.Value = value;
    s.MaxLength = maxLength;
    s.Enabled = true;
    s.Typeable = true;
}

// A detector figure: shown, never edited.
void initDisplay(TSpinEdit& s, const char* label, int32_t value = 0)
{
    // No bounds, so catalogue figures are shown unchanged. Disabling stops typing, while SetValue
    // still works, which is how ShowFigures fills the field.
    initSpin(s, label, TSpinEdit::NoMin, TSpinEdit::NoMax, value);
    s.Enabled = false;
}

void initTextButton(TButton& b, const char* caption)
{
    b.Caption = caption;
    b.Enabled = true;
}

// The model of a detector page: its identifier changes only through the catalogue's dialog.
void initModelChoice(TSpinEdit& id, TLabelText& model, const char* initialName, TGroupBox& figures, TButton& select)
{
    // Identifier 1 is the start model. SelectModel and ShowPageControls can still change the
    // disabled field, because SetValue does not check whether it is usable.
    initDisplay(id, QT_TRANSLATE_NOOP("Palette", "Модель:"), 1);
    id.Typeable = false;
    model.Caption = initialName;
    figures.Caption = QT_TRANSLATE_NOOP("Palette", "Базовые параметры");
    initTextButton(select, QT_TRANSLATE_NOOP("Palette", "Выбрать детектор"));
}

void initCheck(TCheckBox& c, const char* caption)
{
    c.Caption = caption;
    // Set without SetChecked, so OnClick does not run; whatever the box controls must be given its
    // matching state separately, as FormCreate does with the panels.
    c.Checked = false;
    c.Enabled = true;
}

template <std::size_t N>
void initCombo(TComboBox& c, const char* label, const std::array<std::string, N>& items)
{
    c.Label = label;
    c.Items.assign(items.begin(), items.end());
    c.Enabled = true;
    // Needs the items in place first: on an empty list, index 0 would leave ItemIndex at -1 and
    // the text blank.
    c.SetItemIndex(0);
}

void initColour(TColorBox& c, const char* label, TColor colour)
{
    c.Label = label;
    c.Colour = colour;
    c.Enabled = true;
}

// Links both ways: SetDown reaches the neighbours through Group, and DownButton searches Buttons.
// The pointers are not owned, so panel and buttons must live equally long, which holds for members
// of one form.
void group(TToolPanel& panel, std::initializer_list<TSpeedButton*> buttons)
{
    panel.Buttons = buttons;
    for (TSpeedButton* b : buttons)
        b->Group = &panel;
}

} // namespace

TSelectForm::TSelectForm()
{
    // Wiring is needed once, as groups, parents and handlers persist; FormCreate can be called
    // again to reset the state.
    Wire();
    FormCreate();
}

void TSelectForm::Wire()
{
    // The outline and ruler buttons share this group, so choosing either releases the room's
    // placing tools. DeviceEditMode belongs here despite its name: it is the entry that is down
    // while a device tool is in use.
    group(Panel1, {&MouseButton1, &WallButton1, &RoomOutlineButton, &DoorButton1, &WindowButton1, &FoursButton1,
                   &ExpensiveBoxButton1, &RulerButton, &DeviceEditMode});
    group(Panel2, {&MoveDetButton, &PerimButton, &CentralControlButton, &RoomEditMode});
    // The panel greys these fields out together: IsEnabled needs both the field's own switch and
    // the panel's, and CodeLockClick flips the panel's.
    for (TControl* c : std::initializer_list<TControl*>{&AttemptCode, &AllSymbolCode, &KeyLench})
        c->Parent = &CodeLockPanel;
    for (TControl* c : std::initializer_list<TControl*>{&ModelID, &ModelName, &SelectModelButton})
        c->Parent = &WindowPanel;
    DurabFourBox.Parent = &FourBoxPanel;

    // The handlers capture this, so a copied form would run them on the original. DeviceEditMode
    // and RoomEditMode get none: hidden buttons ignore Click and go down only through SetDown.
    MouseButton1.OnClick = [this] { MouseButton1Click(); };
    WallButton1.OnClick = [this] { WallButton1Click(); };
    DoorButton1.OnClick = [this] { DoorButton1Click(); };
    WindowButton1.OnClick = [this] { WindowButton1Click(); };
    FoursButton1.OnClick = [this] { FoursButton1Click(); };
    ExpensiveBoxButton1.OnClick = [this] { ExpensiveBoxButton1Click(); };
    RoomOutlineButton.OnClick = [this] { RoomOutlineButtonClick(); };
    RulerButton.OnClick = [this] { RulerButtonClick(); };
    MoveDetButton.OnClick = [this] { MoveDetButtonClick(); };
    PerimButton.OnClick = [this] { PerimButtonClick(); };
    CentralControlButton.OnClick = [this] { CentralControlButtonClick(); };
    CodeLock.OnClick = [this] { CodeLockClick(); };
    WindowSensor.OnClick = [this] { WindowSensorClick(); };
    BigCostCheck.OnClick = [this] { BigCostCheckClick(); };
    TypeFourBox.OnChange = [this] { TypeFourBoxChange(); };
    SelectMoveDetButton1.OnClick = [this] { SelectMoveDetButton1Click(); };
    SelectPerimDetButton1.OnClick = [this] { SelectPerimDetButton1Click(); };
    SelectModelButton.OnClick = [this] { SelectModelButtonClick(); };
    // Typing a model number refreshes the name beside it. The two detector identifiers need no
    // such handler, since SelectModel and ShowPageControls show their model explicitly.
    ModelID.OnChange = [this] { ModelIDChange(); };
}

void TSelectForm::FormCreate()
{
    TabbedNotebook1 = {{QT_TRANSLATE_NOOP("Palette", "Помещение"), QT_TRANSLATE_NOOP("Palette", "Устройства")}, 0};
    // Seven pages cover room indices 0 to 6 and three cover the devices. SetPageIndex ignores an
    // index past the end, so a page added for a tool needs an entry here.
    TabbedNotebook2 = {std::vector<std::string>(7), 0};
    TabbedNotebook3 = {std::vector<std::string>(3), 0};

    initButton(MouseButton1, QT_TRANSLATE_NOOP("Palette", "Редактирование"), "");
    initButton(WallButton1, QT_TRANSLATE_NOOP("Palette", "Стена"), QT_TRANSLATE_NOOP("Palette", "Стена"));
    initButton(DoorButton1, QT_TRANSLATE_NOOP("Palette", "Дверь (ворота)"),
               QT_TRANSLATE_NOOP("Palette", "Дверь (ворота)"));
    initButton(WindowButton1, QT_TRANSLATE_NOOP("Palette", "Окно"), QT_TRANSLATE_NOOP("Palette", "Окно"));
    initButton(FoursButton1, QT_TRANSLATE_NOOP("Palette", "Прочий объект"),
               QT_TRANSLATE_NOOP("Palette", "Произвольный объект"));
    initButton(ExpensiveBoxButton1, QT_TRANSLATE_NOOP("Palette", "Охраняемый объект"), "");
    initButton(DeviceEditMode, "", "", false);
    initButton(RoomOutlineButton, QT_TRANSLATE_NOOP("Palette", "Контур помещения"),
               QT_TRANSLATE_NOOP("Palette", "Стены помещения по углам: щелчки в углах, двойной щелчок или Enter "
                                            "замыкает контур, Escape отменяет"));
    initButton(RulerButton, QT_TRANSLATE_NOOP("Palette", "Линейка"),
               QT_TRANSLATE_NOOP("Palette", "Измерить расстояние и угол протягиванием мыши"));
    initButton(MoveDetButton, QT_TRANSLATE_NOOP("Palette", "Детекторы движения"), "");
    initButton(PerimButton, QT_TRANSLATE_NOOP("Palette", "Системы перим. охраны"), "");
    initButton(CentralControlButton, QT_TRANSLATE_NOOP("Palette", "Центральный блок управ."), "");
    initButton(RoomEditMode, "", "", false);
    // Neither panel has a placing tool down at the start: DownPlacingKind returns 0 and
    // EditToolDown is true. Both calls must follow the initButton calls, which clear Down.
    MouseButton1.SetDown();
    RoomEditMode.SetDown();

    // The numeric and colour start values come from these records; the combo boxes start at item 0
    // and the check boxes clear. No record is fetched for the detectors, whose model starts at 1.
    const TElementData wall = PaletteRecord(kindWall), door = PaletteRecord(kindDoor),
                       window = PaletteRecord(kindWindow), other = PaletteRecord(kindOtherObject),
                       valued = PaletteRecord(kindProtectedObject), unit = PaletteRecord(kindControlUnit);
    initCombo(WallMaterial, QT_TRANSLATE_NOOP("Palette", "Материал:"), WallMaterialItems);
    // Five characters are just enough for the upper bound 10000; a typed 99999 is clamped to it,
    // and an empty text becomes 1.
    initSpin(ThicknessWall, QT_TRANSLATE_NOOP("Palette", "Толщина (мм):"), 1, 10000, wall.Thickness, 5);
    // The 0..100 bounds also keep the value within the one-byte record field that ReadPageControls
    // fills.
    initSpin(WallDurability, QT_TRANSLATE_NOOP("Palette", "Прочность (%):"), 0, 100, wall.Strength, 3);
    initColour(WallColor, QT_TRANSLATE_NOOP("Palette", "Отображать цветом:"), TColor(wall.Colour));

    initSpin(DoorDurab, QT_TRANSLATE_NOOP("Palette", "Прочность двери (без \nучета прочности замка):"), 0, 100, door.Strength, 3);
    LockGroup.Caption = QT_TRANSLATE_NOOP("Palette", "Прочность замка");
    initCheck(CodeLock, QT_TRANSLATE_NOOP("Palette", "Кодовый замок"));
    // Matches the cleared CodeLock box, whose handler did not run.
    CodeLockPanel.Enabled = false;
    initSpin(AttemptCode, QT_TRANSLATE_NOOP("Palette", "Попыток \n     подбора:"), 0, 100, door.CodeAttempts, 3);
    initSpin(AllSymbolCode, QT_TRANSLATE_NOOP("Palette", "Всего \n     символов \n     в коде:"), 0, 100, door.CodeSymbols, 3);
    initSpin(KeyLench, QT_TRANSLATE_NOOP("Palette", "Длина ключа \n   в символах:"), 0, 100, door.CodeLength, 3);
    initSpin(LockDurab, QT_TRANSLATE_NOOP("Palette", "Прочность:"), 0, 100, door.LockStrength, 3);

    initCombo(MaterialWindow, QT_TRANSLATE_NOOP("Palette", "Материал рамы окна:"), FrameMaterialItems);
    initSpin(DistanceWindow,
             QT_TRANSLATE_NOOP("Palette", "Максимальное рассто-\nяние между\n параллельными \nчастями рамы (мм)"), 10,
             10000, window.FrameDistance, 5);
    initCheck(WindowSensor, QT_TRANSLATE_NOOP("Palette", "Датчик битого стекла"));
    WindowPanel.Enabled = false;
    // Written directly, so ModelIDChange does not run while the form is being built; that leaves
    // ModelName empty until a model is shown.
    initSpin(ModelID, QT_TRANSLATE_NOOP("Palette", "Модель:"), 1, 254, window.GlassSensorModel, 3);
    ModelName.Text.clear();
    ModelName.Enabled = false; // display only
    initTextButton(SelectModelButton, QT_TRANSLATE_NOOP("Palette", "Выбрать"));

    initCombo(TypeFourBox, QT_TRANSLATE_NOOP("Palette", "Тип:"), ObjectTypeItems);
    // TypeFourBoxChange leaves this panel alone, so the strength field stays usable whichever
    // object type is picked.
    FourBoxPanel.Enabled = true;
    initSpin(DurabFourBox, QT_TRANSLATE_NOOP("Palette", "Прочность (%):"), 1, 100, other.Strength, 3);
    initColour(ColorFourBox, QT_TRANSLATE_NOOP("Palette", "Отображать цветом:"), TColor(other.Colour));

    // Nine characters hold the bound 100000000, and the largest nine-digit entry, 999999999, still
    // fits int32_t before it is clamped.
    initSpin(CostObject, QT_TRANSLATE_NOOP("Palette", "Стоимость \nохраняемого \n       объекта:"), 0, 100000000, valued.Cost,
             9);
    initCheck(BigCostCheck, QT_TRANSLATE_NOOP("Palette", "Черезмерно высокая"));

    initModelChoice(MoveDetID, MoveDetModel, "MoveDetModel", MoveDetGroup, SelectMoveDetButton1);
    // The figures start at 0 and are filled when the tool is clicked, a model is chosen or a
    // detector is shown.
    initDisplay(Corn_revEdit, QT_TRANSLATE_NOOP("Palette", "Макс. угол\n     обзора :"));
    initDisplay(Rad_RevEdit, QT_TRANSLATE_NOOP("Palette", "Макс. радиус \n          обзора:"));
    initDisplay(Ver_IEdit, QT_TRANSLATE_NOOP("Palette", "Вер. обнар:"));
    initDisplay(Ver_NEdit, QT_TRANSLATE_NOOP("Palette", "Вер. лож.\n      сраб.:"));
    initDisplay(CostEdit, QT_TRANSLATE_NOOP("Palette", "Цена:"));

    initModelChoice(PerimDetID, PerimDetModel, "PerimDetModel", PerimDetGroup, SelectPerimDetButton1);
    initDisplay(PerimDistance, QT_TRANSLATE_NOOP("Palette", "Макс. расст. \nмежду \nдатчиками :"));
    initDisplay(PerimVer_IEdit, QT_TRANSLATE_NOOP("Palette", "Вер. обнар:"));
    initDisplay(PerimVer_NEdit, QT_TRANSLATE_NOOP("Palette", "Вер. лож.\n      сраб.:"));
    initDisplay(PerimCost, QT_TRANSLATE_NOOP("Palette", "Цена:"));

    initSpin(Ver_BrEdit, QT_TRANSLATE_NOOP("Palette", "Вероятность отказа (%):"), 1, 100, unit.FailureProbability, 3);
    // No length limit is passed, so a long entry is read whole: 5000000 is clamped to 1000000.
    initSpin(CostCB, QT_TRANSLATE_NOOP("Palette", "Стоимость:"), 0, 1000000, unit.Cost);
    initCheck(APower, QT_TRANSLATE_NOOP("Palette", "Нал. авт. питания"));
}
