/*
 * Renders the report tables as plain text with aligned columns. Each table is measured in full
 * before its first line is written, then heading and rows go through the same line builder. A
 * building's text joins the reports of its floors and closes with the total.
 */
#include "export/ReportText.h"

#include "export/ReportTables.h"

#include <algorithm>

namespace {

QString Pad(const QString& text, qsizetype width, bool right)
{
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

QString TableText(const TReportTable& t)
{
    std::vector<qsizetype> widths;
    for (const TReportColumn& c : t.Columns)
        widths.push_back(c.Title.size());
    // A row may have fewer cells than there are columns but not more, since widths has one entry
    // per column.
    for (const QStringList& row : t.Rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], row[i].size());
    auto line = [&](const QStringList& cells) {
        QString out;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const std::size_t c = static_cast<std::size_t>(i);
            out += (i ? "  " : "") + Pad(cells[i], widths[c], t.Columns[c].Number);
        }
        // Padding of a left-aligned or empty last cell would otherwise leave spaces at the line's
        // end.
        while (out.endsWith(' '))
            out.chop(1);
        return out + "\n";
    };
    QStringList titles;
    for (const TReportColumn& c : t.Columns)
        titles << c.Title;
    QString out = t.Title + "\n" + line(titles);
    for (const QStringList& row : t.Rows)
        out += line(row);
    return out;
}

} // namespace

std::string ReportText(const TReportData& report)
{
    QString out = ReportTitle() + "\n\n";
    for (const TReportTable& t : {ProjectTable(report), FiguresTable(report), TargetsTable(report), BillTable(report)})
        out += TableText(t) + "\n";
    // The last table is followed by two newlines; one is dropped, so the text ends in one.
    out.chop(1);
    return out.toStdString();
}

std::string BuildingText(const std::vector<TFloorReport>& floors, const TBuildingTotal& total)
{
    std::string out;
    for (const TFloorReport& floor : floors)
        out += "== " + floor.Name + " ==\n" + ReportText(floor.Report) + "\n\n";
    // Unlike a floor's report, the total ends without a newline.
    return out + TableText(BuildingTable(total)).chopped(1).toStdString();
}
