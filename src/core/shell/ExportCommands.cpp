/*
 * Turns the plan into documents: a report as PDF or on paper, and a picture of the plan. The
 * commands put their questions first and do the work only when all are answered, so giving up at
 * any question writes nothing. The plan's own report is built in one place for both PDF and
 * printer, while the building report arrives ready made. File writing goes through one wrapper
 * that turns a failure into a message.
 */
#include "shell/ExportCommands.h"

#include "analysis/AnalysisState.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "export/ExportFiles.h"
#include "export/PlanVector.h"
#include "export/ReportPdf.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/MainForm.h"
#include "underlay/UnderlayDrawing.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Whether the document shows the plan's underlay: false without asking when there is none,
// nothing when the user gave up.
std::optional<bool> AskWithUnderlay()
{
    if (!Plan().Underlay)
        return false;
    const std::optional<int> chosen =
        Ui().AskChoice(Translate("ExportCommands", "Подложка"), Translate("ExportCommands", "Рисунок плана:"),
                       {Translate("ExportCommands", "без подложки"), Translate("ExportCommands", "с подложкой")}, 0);
    // An index outside the two choices counts as giving up, just like no answer.
    if (!chosen || *chosen < 0 || *chosen > 1)
        return std::nullopt;
    return *chosen == 1;
}

// The report of the plan on the canvas, which then shows the warning marks it found.
TReportData CanvasReport(bool withUnderlay)
{
    // Values still pending on the pages must reach the plan before the analysis reads it.
    ApplyPages();
    UnselectAllAndRedraw();
    TReportData report =
        AnalyseForReport(Analysis, Plan(), QLocale().decimalPoint().toStdString(), QDateTime::currentDateTime());
    // The underlay is recorded as a picture inside the report, so painting the pages later does
    // not go back to the plan for it.
    if (withUnderlay && Plan().Underlay)
        report.UnderPlan = VectorPicture([] { DrawUnderlay(*Plan().Underlay); });
    // The second redraw brings the marks set by the analysis onto the canvas.
    UnselectAllAndRedraw();
    return report;
}

// Writes the file; a failure is told with the file's name, and the plan goes on as it was.
template <class Write>
void WriteTelling(const std::string& fileName, Write&& write)
{
    // Only std::runtime_error and its descendants become a message; other exceptions pass on to
    // the caller.
    try {
        write();
    } catch (const std::runtime_error& e) {
        Ui().ShowError(ExportFailureText(fileName, e.what()));
    }
}

} // namespace

std::string ExportFailureText(const std::string& fileName, const std::string& errorText)
{
    return WithArgs(Translate("ExportCommands", "Не удалось записать файл %1.\n%2"), fileName, errorText);
}

void ExportReportCommand()
{
    const std::optional<std::string> name = Ui().AskSaveFileName(ReportFileFilter, "pdf");
    if (!name)
        return;
    const std::optional<bool> withUnderlay = AskWithUnderlay();
    // This tests whether there was an answer, not what it was: "no underlay" is an optional
    // holding false and goes on.
    if (!withUnderlay)
        return;
    const TReportData report = CanvasReport(*withUnderlay);
    WriteTelling(*name, [&] { ExportReport(report, TReportFormat::Pdf, *name); });
}

void ExportBuildingReportCommand(const std::vector<TFloorReport>& floors, const TBuildingTotal& total)
{
    const std::optional<std::string> name = Ui().AskSaveFileName(ReportFileFilter, "pdf");
    if (name)
        WriteTelling(*name, [&] { ExportBuildingReport(floors, total, TReportFormat::Pdf, *name); });
}

void PrintReportCommand()
{
    const std::optional<bool> withUnderlay = AskWithUnderlay();
    if (!withUnderlay)
        return;
    const TReportData report = CanvasReport(*withUnderlay);
    // The callback refers to the local report, so it has to run before PrintDocument returns.
    Ui().PrintDocument(Plan().DisplayName(), [&](QPagedPaintDevice& printer) { PaintReport(printer, report); });
}

void ExportPlanCommand()
{
    const std::optional<std::string> name = Ui().AskSaveFileName(PlanPictureFilter, "png");
    if (!name)
        return;
    // The format follows from the file name; a name that tells none gives PNG.
    const TPlanFormat format = PlanFormatOf(*name).value_or(TPlanFormat::Png);
    // SVG is not asked for a scale and keeps 1.
    uint8_t scale = 1;
    if (format == TPlanFormat::Png) {
        const uint8_t scales[] = {1, 2, 4};
        // A scale beyond the buttons' offers the farthest of the choices.
        const int current = MainForm1.ScaleDown >= 4 ? 2 : MainForm1.ScaleDown - 1;
        const std::optional<int> chosen =
            Ui().AskChoice(Translate("ExportCommands", PlanScaleCaption), Translate("ExportCommands", "Масштаб:"),
                           {"1:1", "1:2", "1:4"}, current);
        if (!chosen || *chosen < 0 || *chosen > 2)
            return;
        // Index 2, shown as "1:4", gives the scale 4.
        scale = scales[*chosen];
    }
    const std::optional<int> grid = Ui().AskChoice(
        Translate("ExportCommands", PlanScaleCaption), Translate("ExportCommands", "Сетка:"),
        {Translate("ExportCommands", "без сетки"), Translate("ExportCommands", "с сеткой")}, 0);
    if (!grid || *grid < 0 || *grid > 1)
        return;
    const std::optional<bool> withUnderlay = AskWithUnderlay();
    if (!withUnderlay)
        return;
    // Left until the last question is answered, so that giving up earlier keeps the selection and
    // the pending page values.
    ApplyPages();
    UnselectAllAndRedraw();
    WriteTelling(*name, [&] { ExportFramedPlan(Plan(), format, *name, scale, *grid == 1, *withUnderlay); });
}
