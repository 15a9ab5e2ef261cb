/*
 * Declares the Qt implementation of the UiServices interface, through which the core asks for
 * messages, file names, choices, progress and printing. Each override is one such request, and
 * where there is an answer it travels back as the return value or through a reference argument.
 * Little state is kept between calls: guarded pointers to the main window and the progress window,
 * and a busy flag.
 */
#pragma once
// The desktop program's answers to the core: message boxes, file dialogs, the modal windows,
// the busy cursor and waits.
#include "platform/UiServices.h"

#include <QPointer>

class TAnalysisProgressForm;
class QWidget;
class TMainForm1;

class QtUiServices : public UiServices {
public:
    void SetMainForm(TMainForm1* mainForm);

    void ShowError(const std::string& text) override;
    void ShowInfo(const std::string& text, const std::string& caption) override;
    Answer AskYesNoCancel(const std::string& text, const std::string& caption) override;
    // An empty optional is different from an optional holding an empty string, so test the
    // optional itself before reading the name.
    std::optional<std::string> AskOpenFileName(const std::string& filter, const std::string& defaultExt) override;
    std::optional<std::string> AskSaveFileName(const std::string& filter, const std::string& defaultExt) override;
    int32_t SelectCatalogueModel(CatalogueFamily family, int32_t current) override;
    bool RunProjectParametersDialog() override;
    void ShowReport(const ReportTexts& texts) override;
    void ShowBuildingReport(const std::string& text, const std::function<void()>& savePdf) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& label,
                                       const std::string& value) override;
    std::optional<double> AskNumber(const std::string& caption, const std::string& label, double value, double min,
                                    double max, int decimals) override;
    std::optional<int> AskChoice(const std::string& caption, const std::string& label,
                                 const std::vector<std::string>& items, int current) override;
    bool AskChecks(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
                   std::vector<bool>& checked) override;
    bool PrintDocument(const std::string& title, const std::function<void(QPagedPaintDevice&)>& paint) override;
    ProgressAnswer Progress(int32_t target, int32_t count, bool pictures) override;
    ProgressAnswer Poll(bool pictures) override;
    void EndProgress() override;
    Answer AskPicturesOff(const std::string& text) override;
    void ShowAbout() override;
    void Sleep(int milliseconds) override;
    void SetBusyCursor(bool busy) override;
    void StatusLineChanged(bool repaintNow) override;
    void CaptionChanged(const std::string& caption) override;
    bool GoOnDespiteFindings(const std::string& text) override;
    void ShowPlanCheck() override;
    bool AskDxfImport(TDxfImportChoice& choice) override;
    void ScrollToPlanArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    // The unique_ptr moves ownership of the data in, so the caller's pointer is null after the
    // call.
    void SetClipboard(std::unique_ptr<QMimeData> data) override;
    const QMimeData* Clipboard() override;

private:
    QWidget* owner() const;
    TAnalysisProgressForm& progress();
    std::optional<std::string> askFileName(bool save, const std::string& filter, const std::string& defaultExt);

    // QPointer does not own its window and turns null when the window is destroyed, so test it
    // before each use.
    QPointer<TMainForm1> mainForm_;
    // May be null, while progress() returns a reference and so must have a live window to return.
    QPointer<TAnalysisProgressForm> progress_;
    bool busy_ = false;
};
