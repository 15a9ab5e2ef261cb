#include "export/PageFlow.h"

#include "export/PlanVector.h"
#include "platform/Translate.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double CellPadding = 1.2; // mm
constexpr int CellFlags = Qt::TextWordWrap | Qt::AlignTop;

} // namespace

TPageFlow::TPageFlow(QPagedPaintDevice& device, QPainter& painter) : device_(device), p_(painter)
{
    font_ = QFont("DejaVu Sans");
    font_.setPointSizeF(9);
    p_.setFont(font_);
}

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
    for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(table.Columns.size()); ++i) {
        const QRectF room(0, 0, widths[static_cast<std::size_t>(i)] - 2 * mm(CellPadding), 1e7);
        h = std::max(h, p_.boundingRect(room, CellFlags, cells[i]).height());
    }
    return h + 2 * mm(CellPadding);
}

void TPageFlow::row(const TReportTable& table, const QStringList& cells, const std::vector<double>& widths, bool header)
{
    const double h = rowHeight(table, cells, widths);
    double x = 0;
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        const QRectF cell(x, y_, widths[i], h);
        if (header)
            p_.fillRect(cell, QColor(230, 230, 230));
        p_.setPen(QPen(Qt::black, 0));
        p_.drawRect(cell);
        const int align = table.Columns[i].Number && !header ? Qt::AlignRight : Qt::AlignLeft;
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
    p_.setFont(bold);
    const double headerHeight = rowHeight(table, titles, widths);
    p_.setFont(font_);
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

void TPageFlow::Plan(const QPicture& picture)
{
    const QRectF area = PlanArea(picture);
    const double smallest = mm(50.0 / SmallestScale), largest = mm(50.0 / LargestScale);
    Heading(QString::fromStdString(Translate("Report", "План с отметками слабых мест")), 12);
    auto fit = [&](double height) {
        return std::min({device_.width() / area.width(), height / area.height(), largest});
    };
    const double caption = mm(6);
    if (fit(bottom() - y_ - caption) < smallest) {
        if (fit(bottom() - caption) >= smallest)
            newPage();
        else
            return planSheets(picture, area, smallest);
    }
    const double scale = fit(bottom() - y_ - caption);
    const QRectF target(0, y_, area.width() * scale, area.height() * scale);
    PaintPlanPart(p_, picture, area, target, scale);
    y_ += target.height() + mm(1);
    Line(QString::fromStdString(Translate("Report", "Масштаб 1:%1")).arg(std::lround(50.0 / (scale / mm(1)))));
    Skip(6);
}

// The plan at the smallest scale, cut into sheets that each fill a page, row by row.
void TPageFlow::planSheets(const QPicture& picture, const QRectF& area, double scale)
{
    const double caption = mm(8);
    const double sheetW = device_.width() / scale, sheetH = (bottom() - caption) / scale;
    const int cols = static_cast<int>(std::ceil(area.width() / sheetW));
    const int rows = static_cast<int>(std::ceil(area.height() / sheetH));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (y_ > 0)
                newPage();
            Line(QString::fromStdString(Translate("Report", "План, лист %1 из %2 (ряд %3, столбец %4), масштаб 1:%5"))
                     .arg(r * cols + c + 1)
                     .arg(rows * cols)
                     .arg(r + 1)
                     .arg(c + 1)
                     .arg(SmallestScale));
            const QRectF part(area.left() + c * sheetW, area.top() + r * sheetH, sheetW, sheetH);
            const QRectF target(0, caption, std::min(sheetW, area.right() - part.left()) * scale,
                                std::min(sheetH, area.bottom() - part.top()) * scale);
            PaintPlanPart(p_, picture, part, target, scale);
            y_ = bottom();
        }
}
