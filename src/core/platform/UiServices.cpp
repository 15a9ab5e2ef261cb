/*
 * Supplies default answers for the user interface and keeps the pointer to the implementation in
 * use. Callers reach it through Ui(), which yields the headless object until SetUiServices
 * installs another. By default messages go to standard error and dialogs act as if cancelled, so
 * calling code runs without a window.
 */
#include "platform/UiServices.h"

#include <QMimeData>

#include <iostream>

UiServices::UiServices() = default;
// Defined where QMimeData is a complete type, which deleting the clipboard's data requires.
UiServices::~UiServices() = default;

void UiServices::ShowError(const std::string& text) { std::cerr << text << '\n'; }
void UiServices::ShowInfo(const std::string& text, const std::string&) { std::cerr << text << '\n'; }
UiServices::Answer UiServices::AskYesNoCancel(const std::string&, const std::string&) { return Answer::Cancel; }
std::optional<std::string> UiServices::AskOpenFileName(const std::string&, const std::string&) { return {}; }
std::optional<std::string> UiServices::AskSaveFileName(const std::string&, const std::string&) { return {}; }
// Returning the current model leaves the caller's choice unchanged.
int32_t UiServices::SelectCatalogueModel(CatalogueFamily, int32_t current) { return current; }
bool UiServices::RunProjectParametersDialog() { return false; }
void UiServices::ShowReport(const ReportTexts&) {}
void UiServices::ShowBuildingReport(const std::string&, const std::function<void()>&) {}
std::optional<double> UiServices::AskNumber(const std::string&, const std::string&, double, double, double, int)
{
    return {};
}
std::optional<std::string> UiServices::AskText(const std::string&, const std::string&, const std::string&)
{
    return {};
}
std::optional<int> UiServices::AskChoice(const std::string&, const std::string&, const std::vector<std::string>&, int)
{
    return {};
}
// The vector of checks is left untouched.
bool UiServices::AskChecks(const std::string&, const std::string&, const std::vector<std::string>&, std::vector<bool>&)
{
    return false;
}
bool UiServices::PrintDocument(const std::string&, const std::function<void(QPagedPaintDevice&)>&) { return false; }
// GoOn lets long work run to its end with nobody there to stop it.
UiServices::ProgressAnswer UiServices::Progress(int32_t, int32_t, bool) { return ProgressAnswer::GoOn; }
UiServices::ProgressAnswer UiServices::Poll(bool) { return ProgressAnswer::GoOn; }
void UiServices::EndProgress() {}
UiServices::Answer UiServices::AskPicturesOff(const std::string&) { return Answer::Cancel; }
void UiServices::ShowAbout() {}
void UiServices::Sleep(int) {}
void UiServices::SetBusyCursor(bool) {}
void UiServices::StatusLineChanged(bool) {}
void UiServices::CaptionChanged(const std::string&) {}
// Unlike the dialogs that default to cancel, this one lets the work proceed.
bool UiServices::GoOnDespiteFindings(const std::string&) { return true; }
void UiServices::ShowPlanCheck() {}
bool UiServices::AskDxfImport(TDxfImportChoice&) { return false; }
void UiServices::ScrollToPlanArea(int32_t, int32_t, int32_t, int32_t) {}
// Takes ownership and replaces the earlier data, so a pointer obtained from Clipboard() must not
// be kept across this call. Clipboard() gives null until something is set.
void UiServices::SetClipboard(std::unique_ptr<QMimeData> data) { clipboard_ = std::move(data); }
const QMimeData* UiServices::Clipboard() { return clipboard_.get(); }

namespace {
UiServices headless;
UiServices* current = &headless;
} // namespace

UiServices& Ui() { return *current; }

UiServices* SetUiServices(UiServices* services)
{
    // The headless object is reported as null, and null selects it again, so passing the returned
    // value back restores the former state. The installed object is not owned here and must
    // outlive its use.
    UiServices* previous = current == &headless ? nullptr : current;
    current = services ? services : &headless;
    return previous;
}
