// Which control of the palette stands for which field of the record, per kind.
#include "editor/PropertySync.h"

#include "editor/SForm.h"
#include "platform/Checked.h"

#include <span>
#include <variant>
#include <vector>

namespace {

// Pairs a palette control with a record field by member pointers. The two types pick the ValueOf,
// Store and Show overloads, so a new pairing needs those overloads as well as an entry in
// TPageBinding.
template <class Control, class Field>
struct TBinding {
    Control TSelectForm::*ControlOf;
    Field TElementData::*FieldOf;
};

using TPageBinding = std::variant<TBinding<TSpinEdit, int32_t>, TBinding<TSpinEdit, uint8_t>,
                                  TBinding<TComboBox, uint8_t>, TBinding<TCheckBox, bool>,
                                  TBinding<TColorBox, int32_t>>;

// Page1, Page2 and Page3 go to TabbedNotebook1, 2 and 3: the window entry 0, 3, -1 shows room page
// 3 and leaves the device notebook where it was.
struct TKindPage {
    std::vector<TPageBinding> Bindings; // in the order of the page
    void (*ShowModel)(uint16_t);        // detectors: the catalogue data of the model
    int Page1, Page2, Page3;            // notebook pages when shown; -1 leaves the notebook
};

using F = TSelectForm;
using D = TElementData;

// Indexed by kind code.
const TKindPage KindPages[] = {
    {},
    {{TBinding<TComboBox, uint8_t>{&F::WallMaterial, &D::Material},
      TBinding<TSpinEdit, int32_t>{&F::ThicknessWall, &D::Thickness},
      TBinding<TSpinEdit, uint8_t>{&F::WallDurability, &D::Strength},
      TBinding<TColorBox, int32_t>{&F::WallColor, &D::Colour}},
     nullptr, 0, 1, -1},
    {{TBinding<TSpinEdit, uint8_t>{&F::DoorDurab, &D::Strength},
      TBinding<TCheckBox, bool>{&F::CodeLock, &D::HasCodeLock},
      TBinding<TSpinEdit, uint8_t>{&F::AttemptCode, &D::CodeAttempts},
      TBinding<TSpinEdit, uint8_t>{&F::AllSymbolCode, &D::CodeSymbols},
      TBinding<TSpinEdit, uint8_t>{&F::KeyLench, &D::CodeLength},
      TBinding<TSpinEdit, uint8_t>{&F::LockDurab, &D::LockStrength}},
     nullptr, 0, 2, -1},
    {{TBinding<TComboBox, uint8_t>{&F::MaterialWindow, &D::FrameMaterial},
      TBinding<TSpinEdit, int32_t>{&F::DistanceWindow, &D::FrameDistance},
      TBinding<TSpinEdit, int32_t>{&F::ModelID, &D::GlassSensorModel},
      TBinding<TCheckBox, bool>{&F::WindowSensor, &D::HasGlassSensor}},
     nullptr, 0, 3, -1},
    {{TBinding<TComboBox, uint8_t>{&F::TypeFourBox, &D::ObjectType},
      TBinding<TSpinEdit, uint8_t>{&F::DurabFourBox, &D::Strength},
      TBinding<TColorBox, int32_t>{&F::ColorFourBox, &D::Colour}},
     nullptr, 0, 4, -1},
    {{TBinding<TSpinEdit, int32_t>{&F::CostObject, &D::Cost}, TBinding<TCheckBox, bool>{&F::BigCostCheck, &D::CostExcessive}},
     nullptr, 0, 5, -1},
    {{TBinding<TSpinEdit, int32_t>{&F::MoveDetID, &D::DetectorModel}}, ::ShowMoveDetModel, 1, 0, 0},
    {{TBinding<TSpinEdit, int32_t>{&F::PerimDetID, &D::DetectorModel}}, ::ShowPerimDetModel, 1, 0, 1},
    {{TBinding<TSpinEdit, int32_t>{&F::CostCB, &D::Cost}, TBinding<TCheckBox, bool>{&F::APower, &D::HasBattery},
      TBinding<TSpinEdit, int32_t>{&F::Ver_BrEdit, &D::FailureProbability}},
     nullptr, 1, 0, 2},
};

// Null for a code outside kindWall..kindControlUnit, which keeps the array index in range; the
// blank entry 0 lets the code index the table directly.
const TKindPage* PageOf(uint8_t kind)
{
    return kind >= kindWall && kind <= kindControlUnit ? &KindPages[kind] : nullptr;
}

// Widened to 64 bits so that the range check in Store sees the real value: a combo box with no
// item chosen arrives as -1, not wrapped to 255.
int64_t ValueOf(const TSpinEdit& c) { return c.Value; }
int64_t ValueOf(const TComboBox& c) { return c.ItemIndex; }
bool ValueOf(const TCheckBox& c) { return c.Checked; }
TColor ValueOf(const TColorBox& c) { return c.Colour; }

void Store(int32_t& field, int64_t v) { field = static_cast<int32_t>(v); } // spin edits and colours are int32
void Store(uint8_t& field, int64_t v) { field = rt::toU8(v); }
void Store(bool& field, bool v) { field = v; }

// Goes through SetValue, so the record's value is clamped to the control's bounds and a change
// runs OnChange; the colour overload below assigns directly and does neither.
void Show(TSpinEdit& c, int32_t v) { c.SetValue(v); }
void Show(TComboBox& c, int v) { c.SetItemIndex(v); }
void Show(TCheckBox& c, bool v) { c.SetChecked(v); }
void Show(TColorBox& c, TColor v) { c.Colour = v; }

} // namespace

void ReadPageControls(uint8_t kind, TElementData& record)
{
    // Fields without a binding keep what the record held, which lets ApplyPages update the
    // selected element's record without losing its other values.
    if (const TKindPage* page = PageOf(kind))
        for (const TPageBinding& b : page->Bindings)
            std::visit([&](const auto& bind) { Store(record.*bind.FieldOf, ValueOf(SelectForm.*bind.ControlOf)); }, b);
}

void ShowPageControls(uint8_t kind, const TElementData& record)
{
    const TKindPage* page = PageOf(kind);
    if (!page)
        return;
    // Setting values also works on a greyed-out panel, since SetValue does not look at IsEnabled;
    // the check box handlers switch the panels to fit the record.
    for (const TPageBinding& b : page->Bindings)
        std::visit([&](const auto& bind) { Show(SelectForm.*bind.ControlOf, record.*bind.FieldOf); }, b);
    // The detector bindings hold only the model number; the name and figures beside it come from
    // the catalogue, looked up by the record's model.
    if (page->ShowModel)
        page->ShowModel(rt::toU16(record.DetectorModel));
}

void ShowKindPages(uint8_t kind)
{
    const TKindPage* page = PageOf(kind);
    const int pages[3] = {page ? page->Page1 : 0, page ? page->Page2 : 0, page ? page->Page3 : -1};
    TTabbedNotebook* notebooks[3] = {&SelectForm.TabbedNotebook1, &SelectForm.TabbedNotebook2,
                                     &SelectForm.TabbedNotebook3};
    for (int i = 0; i < 3; ++i)
        if (pages[i] >= 0)
            notebooks[i]->SetPageIndex(pages[i]);
}
