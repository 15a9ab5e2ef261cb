#pragma once
// What the core asks of the user interface: message boxes, file dialogs, modal dialogs, waits.
// The desktop program installs its implementation; tests script one; without either the
// headless default answers as a user who cancels everything would, and never waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;
class QPagedPaintDevice;
struct TDxfImportChoice;

enum class CatalogueFamily { Motion, Perimeter, Glass };

// The texts of the four figures of the analysis report.
struct ReportTexts {
    std::string Edit1, Edit2, Edit3, Edit4;
    // The detectors' coverage per target, a line each; empty when not computed.
    std::string Coverage;
};

class UiServices {
public:
    enum class Answer { Yes, No, Cancel };
    // The user's word on a long analysis at each of its steps.
    enum class ProgressAnswer { GoOn, Stop, SkipPictures };

    UiServices();
    virtual ~UiServices();

    // The error box that ends a user action; the program goes on.
    virtual void ShowError(const std::string& text);
    // A message box with an information icon and an OK button.
    virtual void ShowInfo(const std::string& text, const std::string& caption);
    virtual Answer AskYesNoCancel(const std::string& text, const std::string& caption);
    // File dialogs; filter as "Sekvor|*.SKV". No value means the dialog was cancelled.
    virtual std::optional<std::string> AskOpenFileName(const std::string& filter, const std::string& defaultExt);
    virtual std::optional<std::string> AskSaveFileName(const std::string& filter, const std::string& defaultExt);
    // The catalogue's selection dialog: the chosen identifier, or current when cancelled.
    virtual int32_t SelectCatalogueModel(CatalogueFamily family, int32_t current);
    // Modal windows of the shell. The parameters dialog returns true on OK.
    virtual bool RunProjectParametersDialog();
    virtual void ShowReport(const ReportTexts& texts);
    // The report of a building's analysis as text, with a button that calls savePdf.
    virtual void ShowBuildingReport(const std::string& text, const std::function<void()>& savePdf);
    // One item of a list (a combo box in a small dialog): its index, or none when cancelled.
    virtual std::optional<int> AskChoice(const std::string& caption, const std::string& label,
                                         const std::vector<std::string>& items, int current);
    // Items each checked or not (a list of check boxes in a small dialog): the user's marks in
    // checked, false when cancelled.
    virtual bool AskChecks(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
                           std::vector<bool>& checked);
    // A number typed in a small dialog (decimals after the point, within min..max), or none when
    // cancelled.
    virtual std::optional<double> AskNumber(const std::string& caption, const std::string& label, double value,
                                            double min, double max, int decimals);
    // A line of text typed in a small dialog, starting as value; none when cancelled.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& label,
                                               const std::string& value);
    // The print dialog; on OK, paint draws the document on the printer chosen. False when cancelled.
    virtual bool PrintDocument(const std::string& title, const std::function<void(QPagedPaintDevice&)>& paint);
    virtual void ShowAbout();
    // A wait on the user-interface thread; while a long analysis shows its progress, the windows
    // answer and a click there ends the wait early.
    virtual void Sleep(int milliseconds);
    virtual void SetBusyCursor(bool busy);
    // The status line's text changed; repaintNow asks for an immediate repaint.
    virtual void StatusLineChanged(bool repaintNow);
    // A long analysis tells how far it is (target of count) and keeps the windows painted. The
    // user may stop it, or, while it draws its pictures, ask it to skip them. EndProgress closes
    // what it showed.
    virtual ProgressAnswer Progress(int32_t target, int32_t count, bool pictures);
    // Asked very often within a long step: lets the windows answer now and then and gives what
    // the user asked since, as Progress does.
    virtual ProgressAnswer Poll(bool pictures);
    virtual void EndProgress();
    // Before an analysis whose pictures would take long: Yes to run it without them ("Без
    // рисунков"), No to keep them, Cancel not to run it.
    virtual Answer AskPicturesOff(const std::string& text);
    // The canvas caption (the project name) changed.
    virtual void CaptionChanged(const std::string& caption);
    // The plan check found something before an analysis: true to go on with the analysis,
    // false to see the findings instead. The headless default goes on.
    virtual bool GoOnDespiteFindings(const std::string& text);
    // The list of the plan check's findings changed: show it.
    virtual void ShowPlanCheck();
    // The DXF import dialog: the user gives each layer its role (and the units); false on cancel.
    virtual bool AskDxfImport(TDxfImportChoice& choice);
    // Bring the plan area (plan units) into view on the canvas.
    virtual void ScrollToPlanArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The clipboard: what Copy puts there, and what a paste reads (null when empty). The headless
    // default keeps its own.
    virtual void SetClipboard(std::unique_ptr<QMimeData> data);
    virtual const QMimeData* Clipboard();

private:
    std::unique_ptr<QMimeData> clipboard_;
};

// The services in use; never null.
UiServices& Ui();
// Installs services (nullptr restores the headless default); returns the previous ones.
UiServices* SetUiServices(UiServices* services);

#include "platform/Errors.h"

// Runs one user action (an event handler, a command, a timer tick). A run-time error ends it
// with its message; the program goes on with the state reached. Returns false after an error.
template <class Action>
bool RunUserAction(Action&& action)
{
    try {
        action();
        return true;
    } catch (const rt::RunError& e) {
        Ui().ShowError(e.what());
        return false;
    }
}
