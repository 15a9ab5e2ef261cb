/*
 * Lays out one plan's report or a whole building's as A4 pages on a paged device, and can catch
 * the same pages as PDF bytes in memory. The byte functions set up a writer and hand it to the
 * device functions, so both ways share one layout. A common frame opens the painter, prints the
 * title and project table, and lets a callback add the rest before it returns the page count. A
 * building takes its project data from the first floor, so its list of floors must not be empty.
 */
#include "export/ReportPdf.h"

#include "export/PageFlow.h"
#include "export/ReportTables.h"
#include "platform/Translate.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <functional>
#include <stdexcept>

namespace {

// Pages on the device: the title and the project, then what paintBody adds.
int PaintPages(QPagedPaintDevice& device, const TReportData& first, const std::function<void(TPageFlow&)>& paintBody)
{
    // Set before the painter begins, so that the first page already has this size and these
    // margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(Translate("Report", "Отчет не удалось вывести"));
    TPageFlow flow(device, painter);
    flow.Heading(ReportTitle(), 16);
    flow.Skip(2);
    flow.Table(ProjectTable(first));
    paintBody(flow);
    painter.end();
    return flow.Pages();
}

// One plan's part: its figures, the plan with its marks, its targets and its bill.
void PaintPlanPart(TPageFlow& flow, const TReportData& report)
{
    flow.Table(FiguresTable(report));
    flow.Plan(report.Plan, report.UnderPlan);
    flow.Table(TargetsTable(report));
    flow.Table(BillTable(report));
}

QByteArray PdfBytes(const TReportData& first, const std::function<void(QPagedPaintDevice&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before bytes is returned, while the buffer it writes
        // to still exists.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setCreator("Kvarsel");
        pdf.setTitle(QString::fromStdString(ShownProjectName(first.Project)));
        paint(pdf);
    }
    return bytes;
}

} // namespace

int PaintReport(QPagedPaintDevice& device, const TReportData& report)
{
    return PaintPages(device, report, [&](TPageFlow& flow) { PaintPlanPart(flow, report); });
}

int PaintBuildingReport(QPagedPaintDevice& device, const std::vector<TFloorReport>& floors, const TBuildingTotal& total)
{
    return PaintPages(device, floors.front().Report, [&](TPageFlow& flow) {
        for (const TFloorReport& floor : floors) {
            flow.Heading(QString::fromStdString(floor.Name), 13);
            PaintPlanPart(flow, floor.Report);
        }
        flow.Table(BuildingTable(total));
    });
}

QByteArray BuildingReportPdf(const std::vector<TFloorReport>& floors, const TBuildingTotal& total)
{
    return PdfBytes(floors.front().Report, [&](QPagedPaintDevice& pdf) { PaintBuildingReport(pdf, floors, total); });
}

QByteArray ReportPdf(const TReportData& report)
{
    return PdfBytes(report, [&](QPagedPaintDevice& pdf) { PaintReport(pdf, report); });
}
