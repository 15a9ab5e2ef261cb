/*
 * Changes the state of the palette's controls and runs their handlers. Spin edits funnel arrows
 * and typing into SetValue, which clamps and reports a real change once; a combo box reports only
 * what comes through Select or TypeText. Speed buttons share a TToolPanel, through which SetDown
 * releases the neighbours before Click runs the handler. Handlers run synchronously, after the new
 * state is stored.
 */
#include "editor/PaletteControls.h"

#include "platform/Text.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>

void TSpinEdit::SetValue(int32_t v)
{
    // std::clamp requires MinValue <= MaxValue, so the bounds must be consistent before a value is
    // set.
    const int32_t clamped = std::clamp(v, MinValue, MaxValue);
    if (clamped == Value)
        return;
    // Stored before the handler runs: the handler reads the new value, and setting the same value
    // again from inside it returns above instead of recursing.
    Value = clamped;
    if (OnChange)
        OnChange();
}

void TSpinEdit::Step(int32_t delta)
{
    // The sum is taken in 64 bits because an unbounded field can hold 2147483647, where one more
    // step would overflow int32_t.
    const int64_t v = std::clamp<int64_t>(int64_t{Value} + delta, MinValue, MaxValue);
    SetValue(static_cast<int32_t>(v));
}

void TSpinEdit::TypeText(std::string_view text)
{
    if (!Typeable || !IsEnabled())
        return;
    const std::string typed = MaxLength > 0 ? rt::utf8Left(text, static_cast<std::size_t>(MaxLength))
                                            : std::string(text);
    int32_t v = 0;
    const char* first = typed.data();
    const char* last = typed.data() + typed.size();
    if (first != last && *first == '+')
        ++first; // from_chars takes no plus sign
    const auto [end, ec] = std::from_chars(first, last, v);
    // Trailing characters and numbers outside int32_t count as no number: with bounds 1..10000,
    // "12a" gives 1, while "20000" parses and is clamped to 10000.
    if (typed.empty() || ec != std::errc() || end != last)
        v = HasBounds() ? MinValue : 0;
    SetValue(v);
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == Checked)
        return;
    Checked = checked;
    if (OnClick)
        OnClick();
}

void TComboBox::SetItemIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(Items.size())) {
        ItemIndex = index;
        Text = Items[static_cast<std::size_t>(index)];
    } else {
        ItemIndex = -1;
        Text.clear();
    }
}

void TComboBox::Select(int index)
{
    SetItemIndex(index);
    if (OnChange)
        OnChange();
}

void TComboBox::TypeText(std::string_view text)
{
    Text = std::string(text);
    // With duplicate items the first match is chosen; the typed text stays even when no item
    // matches.
    const auto it = std::find(Items.begin(), Items.end(), Text);
    ItemIndex = it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    if (OnChange)
        OnChange();
}

const std::array<TStandardColour, 16> StandardColours = {{
    {RGB(0, 0, 0), QT_TRANSLATE_NOOP("Palette", "Черный")},
    {RGB(128, 0, 0), QT_TRANSLATE_NOOP("Palette", "Бордовый")},
    {RGB(0, 128, 0), QT_TRANSLATE_NOOP("Palette", "Зеленый")},
    {RGB(128, 128, 0), QT_TRANSLATE_NOOP("Palette", "Оливковый")},
    {RGB(0, 0, 128), QT_TRANSLATE_NOOP("Palette", "Темно-синий")},
    {RGB(128, 0, 128), QT_TRANSLATE_NOOP("Palette", "Фиолетовый")},
    {RGB(0, 128, 128), QT_TRANSLATE_NOOP("Palette", "Сине-зеленый")},
    {RGB(128, 128, 128), QT_TRANSLATE_NOOP("Palette", "Серый")},
    {RGB(192, 192, 192), QT_TRANSLATE_NOOP("Palette", "Серебристый")},
    {RGB(255, 0, 0), QT_TRANSLATE_NOOP("Palette", "Красный")},
    {RGB(0, 255, 0), QT_TRANSLATE_NOOP("Palette", "Салатовый")},
    {RGB(255, 255, 0), QT_TRANSLATE_NOOP("Palette", "Желтый")},
    {RGB(0, 0, 255), QT_TRANSLATE_NOOP("Palette", "Синий")},
    {RGB(255, 0, 255), QT_TRANSLATE_NOOP("Palette", "Сиреневый")},
    {RGB(0, 255, 255), QT_TRANSLATE_NOOP("Palette", "Голубой")},
    {RGB(255, 255, 255), QT_TRANSLATE_NOOP("Palette", "Белый")},
}};

int StandardColourIndex(TColor colour)
{
    const auto it = std::find_if(StandardColours.begin(), StandardColours.end(),
                                 [colour](const TStandardColour& c) { return c.Colour == colour; });
    return it == StandardColours.end() ? -1 : static_cast<int>(it - StandardColours.begin());
}

void TSpeedButton::SetDown()
{
    if (!Group) {
        Down = true;
        return;
    }
    for (TSpeedButton* b : Group->Buttons)
        b->Down = b == this;
}

void TSpeedButton::Click()
{
    if (!Visible || !Enabled)
        return;
    // Down first, so that a handler asking the panel for its down button finds this one.
    SetDown();
    if (OnClick)
        OnClick();
}

TSpeedButton* TToolPanel::DownButton() const
{
    const auto it = std::find_if(Buttons.begin(), Buttons.end(), [](const TSpeedButton* b) { return b->Down; });
    return it == Buttons.end() ? nullptr : *it;
}

void TTabbedNotebook::SetPageIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(Pages.size()))
        PageIndex = index;
}
