#pragma once
// The words of the report, shared by the report window, the PDF, the text and the CSV: the
// figures' labels and units, and the names of the element kinds.
#include "model/ElementKinds.h"

#include <array>
#include <cstdint>
#include <string>

// The catalogue states prices as plain numbers; the report calls them conventional units.
inline constexpr const char* PriceUnit = "у. е.";

struct TFigureWords {
    const char* Label; // as the report window shows it, lines split by "\n"
    const char* Unit;  // empty for a plain ratio
};

// Edit1 .. Edit4 of the report.
inline constexpr std::array<TFigureWords, 4> FigureWords = {{
    {"Прочность всей \nсистемы охраны вцелом", "%"},
    {"Стоимость устройств охраны \nиспользуемых в системе", PriceUnit},
    {"Отношение стоимости охр. оборуд. \nк стоимости охр. объектов", ""},
    {"Вероятность ложного срабатывания", "%"},
}};

// The label on one line.
std::string FigureLabelLine(std::size_t figure);

