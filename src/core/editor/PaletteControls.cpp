#include "editor/PaletteControls.h"

#include "platform/Text.h"

#include <algorithm>
#include <charconv>

void TSpinEdit::SetValue(int32_t v)
{
    const int32_t clamped = std::clamp(v, MinValue, MaxValue);
    if (clamped == Value)
        return;
    Value = clamped;
    if (OnChange)
        OnChange();
}

void TSpinEdit::Step(int32_t delta)
{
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
    const auto it = std::find(Items.begin(), Items.end(), Text);
    ItemIndex = it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    if (OnChange)
        OnChange();
}

const std::array<TStandardColour, 16> StandardColours = {{
    {RGB(0, 0, 0), "Черный"},
    {RGB(128, 0, 0), "Бордовый"},
    {RGB(0, 128, 0), "Зеленый"},
    {RGB(128, 128, 0), "Оливковый"},
    {RGB(0, 0, 128), "Темно-синий"},
    {RGB(128, 0, 128), "Фиолетовый"},
    {RGB(0, 128, 128), "Сине-зеленый"},
    {RGB(128, 128, 128), "Серый"},
    {RGB(192, 192, 192), "Серебристый"},
    {RGB(255, 0, 0), "Красный"},
    {RGB(0, 255, 0), "Салатовый"},
    {RGB(255, 255, 0), "Желтый"},
    {RGB(0, 0, 255), "Синий"},
    {RGB(255, 0, 255), "Сиреневый"},
    {RGB(0, 255, 255), "Голубой"},
    {RGB(255, 255, 255), "Белый"},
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
