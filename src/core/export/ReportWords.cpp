/*
 * Looks up a figure's words by index and translates them; an index above 3 throws
 * std::out_of_range.
 */
#include "export/ReportWords.h"

#include "platform/Translate.h"

#include <QString>

std::string FigureLabel(std::size_t figure)
{
    return Translate("Report", FigureWords.at(figure).Label);
}

std::string FigureLabelLine(std::size_t figure)
{
    // simplified() also folds the space before a line break, leaving one space.
    return QString::fromStdString(FigureLabel(figure)).simplified().toStdString();
}

std::string FigureUnit(std::size_t figure)
{
    return Translate("Report", FigureWords.at(figure).Unit);
}
