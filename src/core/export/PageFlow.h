#pragma once
// Content laid out down the pages of a paged device (a PDF file, a printer): headings, tables
// whose rows move to a new page with their header repeated, and the plan on one page at a usual
// scale, with a scale bar and the legend of its symbols. Lengths are device units; the device's
// paint area is the page.
#include "export/ReportTables.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>

class TPageFlow {
public:
    TPageFlow(QPagedPaintDevice& device, QPainter& painter);

    void Heading(const QString& text, double pointSize);
    void Line(const QString& text);
    void Table(const TReportTable& table);
    // The plan at a usual scale, with what lies under it (the underlay, or nothing) cut to its area.
    void Plan(const QPicture& picture, const QPicture& under = QPicture());
    void Skip(double millimetres);

    int Pages() const { return pages_; }

private:
    double mm(double millimetres) const;
    double bottom() const;
    void newPage();
    // Moves to a new page unless height fits below the current position.
    void need(double height);
    double rowHeight(const TReportTable& table, const QStringList& cells, const std::vector<double>& widths) const;
    void row(const TReportTable& table, const QStringList& cells, const std::vector<double>& widths, bool header);
    void scaleBar(int scale);
    void legendTable(double planUnit);

    QPagedPaintDevice& device_;
    QPainter& p_;
    QFont font_;
    double y_ = 0;
    int pages_ = 1;
};
