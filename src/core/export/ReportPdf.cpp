#include "export/ReportPdf.h"

#include "export/PageFlow.h"
#include "export/ReportTables.h"
#include "platform/Translate.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <stdexcept>

int PaintReport(QPagedPaintDevice& device, const TReportData& report)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(Translate("Report", "Отчет не удалось вывести"));
    TPageFlow flow(device, painter);
    flow.Heading(ReportTitle(), 16);
    flow.Skip(2);
    flow.Table(ProjectTable(report));
    flow.Table(FiguresTable(report));
    flow.Plan(report.Plan, report.UnderPlan);
    flow.Table(TargetsTable(report));
    flow.Table(BillTable(report));
    painter.end();
    return flow.Pages();
}

QByteArray ReportPdf(const TReportData& report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setCreator("Kvarsel");
        pdf.setTitle(QString::fromStdString(ShownProjectName(report.Project)));
        PaintReport(pdf, report);
    }
    return bytes;
}
