/*
 * Picks a format from a file name, renders a plan or a report into bytes in memory, and writes
 * those bytes to the file. The export functions all end in WriteFileBytes, so file errors arise in
 * one place. Rendering is finished before the file is created, because the bytes are an argument
 * of that call; a rendering that throws leaves an existing file at the path as it was.
 */
#include "export/ExportFiles.h"

#include "export/BillCsv.h"
#include "export/PlanImage.h"
#include "export/ReportPdf.h"
#include "platform/BinaryFile.h"

#include <QFileInfo>

namespace {

// Only the part after the last dot counts, in lower case: "plan.v2.PNG" gives "png". A name
// without a dot gives an empty text, which matches no format.
QString ExtensionOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

} // namespace

std::optional<TPlanFormat> PlanFormatOf(const std::string& path)
{
    const QString ext = ExtensionOf(path);
    if (ext == "png")
        return TPlanFormat::Png;
    if (ext == "svg")
        return TPlanFormat::Svg;
    return std::nullopt;
}

std::optional<TReportFormat> ReportFormatOf(const std::string& path)
{
    const QString ext = ExtensionOf(path);
    if (ext == "pdf")
        return TReportFormat::Pdf;
    if (ext == "csv")
        return TReportFormat::Csv;
    return std::nullopt;
}

// The length is passed on explicitly, since PNG and PDF bytes may contain zeros.
void WriteFileBytes(const std::string& path, const QByteArray& bytes)
{
    rt::BinaryFile file(path, rt::BinaryFile::Mode::Create);
    file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    file.close();
}

namespace {
const TUnderlay* UnderlayIf(const TPlanDocument& plan, bool withUnderlay)
{
    // Null means no underlay, either because none was asked for or because the plan has none. The
    // pointer looks into the plan, so it must not outlive it.
    return withUnderlay && plan.Underlay ? &*plan.Underlay : nullptr;
}
} // namespace

void ExportPlan(const TPlanDocument& plan, TPlanFormat format, const std::string& path, uint8_t pngScale,
                bool withUnderlay)
{
    const TUnderlay* underlay = UnderlayIf(plan, withUnderlay);
    // pngScale matters only for PNG. The SVG is asked for without a grid here, unlike in
    // ExportFramedPlan, where the caller decides.
    WriteFileBytes(path, format == TPlanFormat::Png ? PngBytes(PlanBitmap(plan, pngScale, underlay))
                                                    : PlanSvg(plan, ShownProjectName(plan.Project), false, underlay));
}

void ExportFramedPlan(const TPlanDocument& plan, TPlanFormat format, const std::string& path, uint8_t pngScale,
                      bool grid, bool withUnderlay)
{
    const TUnderlay* underlay = UnderlayIf(plan, withUnderlay);
    WriteFileBytes(path, format == TPlanFormat::Png ? PngBytes(FramedPlanBitmap(plan, pngScale, grid, underlay))
                                                    : PlanSvg(plan, ShownProjectName(plan.Project), grid, underlay));
}

void ExportReport(const TReportData& report, TReportFormat format, const std::string& path)
{
    if (format == TReportFormat::Pdf)
        return WriteFileBytes(path, ReportPdf(report));
    // CSV carries the bill rows alone; the other parts of the report go only into the PDF.
    const std::string csv = BillCsv(report.Bill);
    WriteFileBytes(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

void ExportBuildingReport(const std::vector<TFloorReport>& floors, const TBuildingTotal& total, TReportFormat format,
                          const std::string& path)
{
    if (format == TReportFormat::Pdf)
        return WriteFileBytes(path, BuildingReportPdf(floors, total));
    // The CSV is built from the floors alone, so total is used only for PDF.
    const std::string csv = BuildingBillCsv(floors);
    WriteFileBytes(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}
