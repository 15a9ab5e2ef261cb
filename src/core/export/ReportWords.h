#pragma once
// The words of the report, shared by the report window, the PDF, the text and the CSV: the
// figures' labels and units, and the names of the element kinds. The tables hold source texts;
// the functions give them in the interface language.
#include "model/ElementKinds.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>

// The catalogue states prices as plain numbers; the report calls them conventional units.
inline constexpr const char* PriceUnit = QT_TRANSLATE_NOOP("Report", "у. е.");

struct TFigureWords {
    const char* Label; // as the report window shows it, lines split by "\n"
    const char* Unit;  // empty for a plain ratio
};

// Edit1 .. Edit4 of the report.
inline constexpr std::array<TFigureWords, 4> FigureWords = {{
    {QT_TRANSLATE_NOOP("Report", "Прочность всей \nсистемы охраны вцелом"), "%"},
    {QT_TRANSLATE_NOOP("Report", "Стоимость устройств охраны \nиспользуемых в системе"), PriceUnit},
    {QT_TRANSLATE_NOOP("Report", "Отношение стоимости охр. оборуд. \nк стоимости охр. объектов"), ""},
    {QT_TRANSLATE_NOOP("Report", "Вероятность ложного срабатывания"), "%"},
}};

// The label with its line breaks, as the report window shows it.
std::string FigureLabel(std::size_t figure);
// The label on one line.
std::string FigureLabelLine(std::size_t figure);
// The unit ("%", the price unit or empty).
std::string FigureUnit(std::size_t figure);
