#pragma once
// Content laid out down the pages of a paged device (a PDF file, a printer): headings, tables
// whose rows move to a new page with their header repeated, and the plan, fitted to the space
// left or cut into sheets. Lengths are device units; the device's paint area is the page.
#include "export/ReportTables.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>

class TPageFlow {
public:
    // Plan units are 5 cm; the plan is never drawn smaller than 1:200 (then it takes more sheets)
    // nor larger than 1:50.
    static constexpr double SmallestScale = 200, LargestScale = 50;

    TPageFlow(QPagedPaintDevice& device, QPainter& painter);

    void Heading(const QString& text, double pointSize);
    void Line(const QString& text);
    void Table(const TReportTable& table);
    void Plan(const QPicture& picture);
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
    void planSheets(const QPicture& picture, const QRectF& area, double scale);

    QPagedPaintDevice& device_;
    QPainter& p_;
    QFont font_;
    double y_ = 0;
    int pages_ = 1;
};
