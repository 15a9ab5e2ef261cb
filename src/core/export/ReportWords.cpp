#include "export/ReportWords.h"

#include <QString>

std::string FigureLabelLine(std::size_t figure)
{
    return QString::fromUtf8(FigureWords.at(figure).Label).simplified().toStdString();
}

std::string KindName(uint8_t kind)
{
    static const std::array<const char*, 8> names = {"Стена",
                                                     "Дверь (ворота)",
                                                     "Окно",
                                                     "Прочий объект",
                                                     "Охраняемый объект",
                                                     "Детектор движения",
                                                     "Система перим. охраны",
                                                     "Блок управления"};
    return kind >= 1 && kind <= names.size() ? names[kind - 1] : "?";
}

std::string ElementName(uint8_t kind, int32_t number) { return KindName(kind) + " " + std::to_string(number); }
