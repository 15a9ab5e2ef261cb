#pragma once
// The palette's controls as plain state. The palette window renders them and forwards the
// user's actions to the operations below; the editor and the property pages read and set them.
#include "surface/Colour.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// A container whose Enabled greys out every control placed on it.
struct TPanel {
    bool Enabled = true;
};

struct TControl {
    bool Enabled = true;         // the control's own switch
    const TPanel* Parent = nullptr; // the panel it lies on, if any
    std::string Label;           // the text label shown beside it ("\n" breaks a line)

    // What the user sees: usable only when both the control and its panel are enabled.
    bool IsEnabled() const { return Enabled && (!Parent || Parent->Enabled); }
};

// An integer field with up and down arrows.
struct TSpinEdit : TControl {
    static constexpr int32_t NoMin = std::numeric_limits<int32_t>::min();
    static constexpr int32_t NoMax = std::numeric_limits<int32_t>::max();

    int32_t Value = 0;
    int32_t MinValue = NoMin; // NoMin..NoMax: no bounds
    int32_t MaxValue = NoMax;
    int MaxLength = 0;        // characters that can be typed; 0: no limit
    bool Typeable = true;
    std::function<void()> OnChange; // runs whenever Value changes, however it changed

    bool HasBounds() const { return MinValue != NoMin || MaxValue != NoMax; }
    // By the program: the value is clamped into the bounds.
    void SetValue(int32_t v);
    // The arrows: one step, stopping at the bounds.
    void Step(int32_t delta);
    // Typing, ignored when the field is not typeable or not usable. The text is cut to
    // MaxLength characters; a text that is not a whole number gives the lower limit
    // (0 without bounds); a number is clamped into the bounds.
    void TypeText(std::string_view text);
};

struct TCheckBox : TControl {
    std::string Caption;
    bool Checked = false;
    std::function<void()> OnClick; // runs whenever Checked changes, by the user or the program

    void SetChecked(bool checked);
    // The user's click toggles the box.
    void Click() { SetChecked(!Checked); }
};

// A drop-down list whose text can also be typed.
struct TComboBox : TControl {
    std::vector<std::string> Items;
    int ItemIndex = -1; // -1: no item chosen
    std::string Text;
    std::function<void()> OnChange; // the user's choice or typing; the program's SetItemIndex is silent

    // By the program: an index outside the items leaves no item chosen and an empty text.
    void SetItemIndex(int index);
    // The user picks an item from the list.
    void Select(int index);
    // The user types: the item with exactly this text is chosen, otherwise none (-1).
    void TypeText(std::string_view text);
};

struct TStandardColour {
    TColor Colour;
    const char* Name;
};
// The sixteen standard colours of the colour boxes, with the names the list shows.
extern const std::array<TStandardColour, 16> StandardColours;
// Index of colour in StandardColours, or -1 for any other colour.
int StandardColourIndex(TColor colour);

// A colour box: one of the standard colours, or any colour the program sets.
struct TColorBox : TControl {
    TColor Colour = 0;
};

// A display-only text.
struct TLabelText {
    std::string Caption;
};

struct TEdit : TControl {
    std::string Text;
};

struct TGroupBox {
    std::string Caption;
};

struct TButton : TControl {
    std::string Caption;
    std::function<void()> OnClick;

    void Click()
    {
        if (IsEnabled() && OnClick)
            OnClick();
    }
};

struct TToolPanel;

// A tool button of an exclusive group: exactly one button of its panel is down.
struct TSpeedButton {
    std::string Caption;
    std::string Hint;
    bool Down = false;
    bool Visible = true;
    bool Enabled = true;
    TToolPanel* Group = nullptr;
    std::function<void()> OnClick;

    // Puts the button down and releases the others of its group; no handler runs.
    void SetDown();
    // The user's click: the button goes down (it stays down when it already was), then its
    // handler runs. Hidden or disabled buttons take no clicks.
    void Click();
};

// A panel of tool buttons forming one exclusive group.
struct TToolPanel {
    std::vector<TSpeedButton*> Buttons; // top to bottom
    TSpeedButton* DownButton() const;
};

// A notebook whose pages only the program switches (the tabs of the outer one are clickable).
struct TTabbedNotebook {
    std::vector<std::string> Pages; // tab captions; empty texts where the tabs are hidden
    int PageIndex = 0;

    // An index outside the pages is ignored, as the notebook itself ignores it.
    void SetPageIndex(int index);
};
