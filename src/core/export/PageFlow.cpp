/*
 * Lays out text, tables and the plan from top to bottom on a paged device, moving a cursor, y_,
 * down the page. Each block is measured first, then need() starts a new page if it does not fit,
 * and only then is it drawn and the cursor moved. Measuring uses the painter's current font, so a
 * method that changes the font must measure and draw with the same one and put font_ back before
 * it returns. The order of the calls is the order on paper.
 */
#include "export/PageFlow.h"

#include "export/PlanLegend.h"
#include "export/PlanScale.h"
#include "export/PlanVector.h"
#include "platform/Translate.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double CellPadding = 1.2; // mm
constexpr int CellFlags = Qt::TextWordWrap | Qt::AlignTop;
constexpr std::size_t LegendColumns = 4;
// PlanLegend gives eight entries, which fill two rows of four. A ninth would need a third row, and
// both the space reserved in Plan and the step at the end of legendTable count only LegendRows.
constexpr double LegendRows = 2, LegendRowMm = 9;

} // namespace

TPageFlow::TPageFlow(QPagedPaintDevice& device, QPainter& painter) : device_(device), p_(painter)
{
    font_ = QFont("DejaVu Sans");
    font_.setPointSizeF(9);
    p_.setFont(font_);
}

// At 300 dots per inch, 25.4 mm are 300 units. The vertical resolution serves for widths as well.
double TPageFlow::mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }

double TPageFlow::bottom() const { return device_.height(); }

void TPageFlow::newPage()
{
    device_.newPage();
    ++pages_;
    y_ = 0;
}

void TPageFlow::need(double height)
{
    // At the top of a page nothing is moved, so a block taller than a page is drawn there instead
    // of leaving a blank page before it.
    if (y_ > 0 && y_ + height > bottom())
        newPage();
}

void TPageFlow::Skip(double millimetres) { y_ += mm(millimetres); }

void TPageFlow::Heading(const QString& text, double pointSize)
{
    QFont f = font_;
    f.setPointSizeF(pointSize);
    f.setBold(true);
    p_.setFont(f);
    const QRectF box = p_.boundingRect(QRectF(0, 0, device_.width(), bottom()), CellFlags, text);
    need(box.height() + mm(12)); // a heading never stands alone at the foot of a page
    p_.drawText(QRectF(0, y_, device_.width(), box.height()), CellFlags, text);
    y_ += box.height() + mm(1.5);
    p_.setFont(font_);
}

void TPageFlow::Line(const QString& text)
{
    const QRectF box = p_.boundingRect(QRectF(0, 0, device_.width(), bottom()), CellFlags, text);
    need(box.height());
    p_.drawText(QRectF(0, y_, device_.width(), box.height()), CellFlags, text);
    y_ += box.height();
}

double TPageFlow::rowHeight(const TReportTable& table, const QStringList& cells, const std::vector<double>& widths) const
{
    double h = 0;
    // Cells beyond the last column are ignored, as in row(), and missing ones add no height. The
    // room is practically endless downwards, so wrapped text is measured in full.
    for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(table.Columns.size()); ++i) {
        const QRectF room(0, 0, widths[static_cast<std::size_t>(i)] - 2 * mm(CellPadding), 1e7);
        h = std::max(h, p_.boundingRect(room, CellFlags, cells[i]).height());
    }
    return h + 2 * mm(CellPadding);
}

void TPageFlow::row(const TReportTable& table, const QStringList& cells, const std::vector<double>& widths, bool header)
{
    // The height depends on the font set at the time, so the caller sets bold before a header row.
    const double h = rowHeight(table, cells, widths);
    double x = 0;
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        const QRectF cell(x, y_, widths[i], h);
        if (header)
            p_.fillRect(cell, QColor(230, 230, 230));
        // A pen of width 0 draws the thinnest line, one device pixel, at any resolution.
        p_.setPen(QPen(Qt::black, 0));
        p_.drawRect(cell);
        const int align = table.Columns[i].Number && !header ? Qt::AlignRight : Qt::AlignLeft;
        // A row with too few cells still gets a box for each column, left empty.
        const QString text = i < static_cast<std::size_t>(cells.size()) ? cells[static_cast<qsizetype>(i)] : QString();
        p_.drawText(cell.adjusted(mm(CellPadding), mm(CellPadding), -mm(CellPadding), -mm(CellPadding)),
                    CellFlags | align, text);
        x += widths[i];
    }
    y_ += h;
}

void TPageFlow::Table(const TReportTable& table)
{
    double shares = 0;
    for (const TReportColumn& c : table.Columns)
        shares += c.Width;
    std::vector<double> widths;
    QStringList titles;
    for (const TReportColumn& c : table.Columns) {
        // Column widths are shares of the page width: shares 2, 1, 1 on a width of 800 give 400,
        // 200, 200.
        widths.push_back(device_.width() * c.Width / shares);
        titles << c.Title;
    }
    QFont bold = font_;
    bold.setBold(true);
    auto header = [&] {
        p_.setFont(bold);
        row(table, titles, widths, true);
        p_.setFont(font_);
    };
    Heading(table.Title, 12);
    // The header is measured in bold because it is drawn in bold; bold text is wider and may wrap
    // to more lines.
    p_.setFont(bold);
    const double headerHeight = rowHeight(table, titles, widths);
    p_.setFont(font_);
    // Room is asked for the header and the first row together, so a header is not left at the foot
    // of a page without a row.
    need(headerHeight + (table.Rows.empty() ? 0 : rowHeight(table, table.Rows.front(), widths)));
    header();
    for (const QStringList& cells : table.Rows) {
        if (y_ + rowHeight(table, cells, widths) > bottom()) {
            newPage();
            header();
        }
        row(table, cells, widths, false);
    }
    Skip(6);
}

void TPageFlow::Plan(const QPicture& picture, const QPicture& under)
{
    const QRectF area = PlanArea(picture);
    // The scale is chosen for a whole page, never for what is left of the current one, so it does
    // not depend on the tables above the plan (nor on their language).
    const double title = mm(8), scaleLine = mm(12), legend = LegendRows * mm(LegendRowMm) + mm(2);
    // The reserve is 8 + 1 + 12 + 20 = 41 mm: title, gap, scale line with bar, and legend.
    // Whatever is added below the plan must be counted here too, or it may run off the page.
    const double reserve = title + mm(1) + scaleLine + legend;
    // Dividing by mm(1) turns device units into millimetres of paper.
    const int scale = StandardScale(area.size(), QSizeF(device_.width(), bottom() - reserve) / mm(1));
    const double unit = mm(PlanUnitOnPaper(scale));
    const QSizeF size = area.size() * unit;
    need(reserve + size.height());
    Heading(QString::fromStdString(Translate("Report", "План с отметками слабых мест")), 12);
    const QRectF target(0, y_, size.width(), size.height());
    // The layer below is painted first, with the same area, target and unit as the plan, so that
    // the two line up.
    if (!under.isNull())
        PaintPlanPart(p_, under, area, target, unit);
    PaintPlanPart(p_, picture, area, target, unit);
    y_ += target.height() + mm(1);
    Line(QString::fromStdString(Translate("Report", "Масштаб 1:%1")).arg(scale));
    scaleBar(scale);
    legendTable(unit);
    Skip(6);
}

// A bar of a round number of metres in four parts, black and white by turns, numbered at its ends.
void TPageFlow::scaleBar(int scale)
{
    const double metres = ScaleBarMetres(scale, 60);
    // Metres become millimetres of paper: 5 m at 1:100 give 5 * 1000 / 100 = 50 mm.
    const double length = mm(metres * 1000 / scale), height = mm(1.5);
    const double top = y_ + mm(1);
    p_.setPen(QPen(Qt::black, 0));
    for (int i = 0; i < 4; ++i) {
        const QRectF part(i * length / 4, top, length / 4, height);
        p_.fillRect(part, i % 2 == 0 ? Qt::black : Qt::white);
        p_.drawRect(part);
    }
    QFont small = font_;
    small.setPointSizeF(7);
    p_.setFont(small);
    const double labelTop = top + height + mm(0.5);
    p_.drawText(QRectF(0, labelTop, mm(20), mm(4)), Qt::AlignLeft | Qt::AlignTop, "0");
    const QString end = QString::fromStdString(Translate("Report", "%1 м")).arg(metres);
    // The box is 40 mm wide and starts 20 mm before the bar's end, so the centred label sits right
    // under the end.
    p_.drawText(QRectF(length - mm(20), labelTop, mm(40), mm(4)), Qt::AlignHCenter | Qt::AlignTop, end);
    p_.setFont(font_);
    // 7 mm is the sum of what was drawn: 1 gap, 1.5 bar, 0.5 gap and 4 label.
    y_ += mm(7);
}

// The symbols of the plan, four to a row, each beside its name.
void TPageFlow::legendTable(double planUnit)
{
    const std::vector<TLegendEntry> legend = PlanLegend();
    const double column = double(device_.width()) / LegendColumns, row = mm(LegendRowMm);
    const QSizeF symbolBox(mm(12), row - mm(2));
    QFont small = font_;
    small.setPointSizeF(7.5);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const double x = static_cast<double>(i % LegendColumns) * column;
        const double y = y_ + static_cast<double>(i / LegendColumns) * row;
        // Symbols at the plan's own scale where they fit, so that they look as they do on it.
        const QRectF area = PlanArea(legend[i].Symbol);
        // The smallest of the three wins, so a symbol too large for its 12 by 7 mm box shrinks,
        // while a small one is not enlarged beyond the plan's unit.
        const double scale = std::min({planUnit, symbolBox.width() / area.width(), symbolBox.height() / area.height()});
        const QSizeF drawn = area.size() * scale;
        const QRectF target(QPointF(x + (symbolBox.width() - drawn.width()) / 2, y + (row - drawn.height()) / 2), drawn);
        PaintPlanPart(p_, legend[i].Symbol, area, target, scale);
        p_.setFont(small);
        p_.drawText(QRectF(x + symbolBox.width() + mm(1.5), y, column - symbolBox.width() - mm(2.5), row),
                    Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(legend[i].Label));
        p_.setFont(font_);
    }
    y_ += LegendRows * row + mm(2);
}
