#pragma once
// What is fixed per kind: choice lists, placement size and colour.
#include "model/ElementData.h"
#include "platform/Translate.h"
#include "surface/Colour.h"

#include <QtGlobal>

#include <array>
#include <string>

// Item texts of the palette's choice lists (source texts; ChoiceItem translates them); the record
// stores the 0-based index.
inline const std::array<std::string, 2> ObjectTypeItems = {
    QT_TRANSLATE_NOOP("ElementKinds", "Элемент мебели и т.п."),
    QT_TRANSLATE_NOOP("ElementKinds", "Элемент стены (колонна)")};
inline const std::array<std::string, 4> FrameMaterialItems = {
    QT_TRANSLATE_NOOP("ElementKinds", "Пластик, пластмасса и т.п."), QT_TRANSLATE_NOOP("ElementKinds", "Дерево"),
    QT_TRANSLATE_NOOP("ElementKinds", "Аллюминий"), QT_TRANSLATE_NOOP("ElementKinds", "Сталь")};
inline const std::array<std::string, 4> WallMaterialItems = {
    QT_TRANSLATE_NOOP("ElementKinds", "сталь"), QT_TRANSLATE_NOOP("ElementKinds", "бетон"),
    QT_TRANSLATE_NOOP("ElementKinds", "кирпич"), QT_TRANSLATE_NOOP("ElementKinds", "дерево")};

// The item at index in the interface language, or the empty text for an index outside the list.
template <std::size_t N>
std::string ChoiceItem(const std::array<std::string, N>& items, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? Translate("ElementKinds", items[index].c_str()) : std::string();
}

struct TPlacement {
    int32_t Width;
    int32_t Height;
    bool FixedColour;  // the editor writes Colour at placement
    TColor Colour;     // meaningful when FixedColour
};

// Size and colour of a newly placed element of the given kind (1..8).
TPlacement PlacementOf(uint8_t kind);

// The record the editor fills when it places an element of the kind (1..8) with the palette as
// it starts: kind code, the palette's start values and the kind's colour; corners zero. The
// palette's controls start from these values. A kind outside 1..8 raises RangeError.
TElementData PaletteRecord(uint8_t kind);

// The kind's name as messages, findings and reports give it ("Стена", "Дверь (ворота)", …);
// "Элемент" outside 1..8.
std::string KindName(uint8_t kind);
// "Дверь (ворота) 2": the kind's name and the element's number.
std::string ElementName(uint8_t kind, int32_t number);
