#include "export/ReportWords.h"

#include <QString>

std::string FigureLabelLine(std::size_t figure)
{
    return QString::fromUtf8(FigureWords.at(figure).Label).simplified().toStdString();
}
