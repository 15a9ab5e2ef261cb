#include "shell/AnalysisCommand.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "check/Coverage.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/DisplayModes.h"
#include "shell/MainForm.h"
#include "shell/PlanCheckCommands.h"

#include <QLocale>
#include <QSettings>

#include <exception>

namespace {

// Puts the window back into edit mode if the analysis fails, and the arrow cursor back always.
class TAnalysisModeGuard {
public:
    TAnalysisModeGuard() = default;
    TAnalysisModeGuard(const TAnalysisModeGuard&) = delete;
    TAnalysisModeGuard& operator=(const TAnalysisModeGuard&) = delete;

    ~TAnalysisModeGuard()
    {
        if (std::uncaught_exceptions() > exceptions_)
            LeaveAfterFailure();
        Ui().SetBusyCursor(false);
    }

private:
    static void LeaveAfterFailure() noexcept
    {
        SelectForm.DeviceEditMode.SetDown();
        SelectForm.RoomEditMode.SetDown();
        try {
            EditModeCommand();
        } catch (const rt::RunError&) {
            // The plan cannot be drawn; the first error is the one the user is told about.
            MainForm1.ModeButtonDown = TModeButton::StopButton;
            MainForm1.ToolBar3Enabled = true;
            MainForm1.RunTimer.Enabled = false;
            SelectForm.MouseButton1.SetDown();
        }
    }

    int exceptions_ = std::uncaught_exceptions();
};

// The user asked to stop the analysis.
struct TAnalysisStopped {};

// Runs the analysis, telling the user how far it is at every step; false when the user stopped
// it. While show is set the network and contours are drawn with their pauses; the user may turn
// them off during the run.
bool RunStoppable(bool& show)
{
    int32_t target = 0, count = 0;
    const auto goOn = [&] {
        switch (Ui().Progress(target, count, show)) {
        case UiServices::ProgressAnswer::Stop:
            throw TAnalysisStopped{};
        case UiServices::ProgressAnswer::SkipPictures:
            show = false;
            break;
        case UiServices::ProgressAnswer::GoOn:
            break;
        }
    };
    const TProgress status = [&](const std::string& text) {
        PutMessageOnStateline(text);
        goOn();
    };
    const TTargetProgress next = [&](int32_t t, int32_t n) {
        target = t, count = n;
        goOn();
    };
    struct TEndProgress {
        ~TEndProgress() { Ui().EndProgress(); }
    } end;
    try {
        ResetAnalysis(Analysis, Plan());
        RunAnalysis(Analysis, Plan(), show, nullptr, status, TAnalysisEngine::Fast, next);
        return true;
    } catch (const TAnalysisStopped&) {
        return false;
    }
}

} // namespace

void StrengthAnalysisCommand()
{
    ApplyPages();
    if (!CheckBeforeAnalysis())
        return;
    TAnalysisModeGuard guard;
    MainForm1.ModeButtonDown = TModeButton::ShowDurabBtn;
    MainForm1.ToolBar3Enabled = false;
    UnselectAllAndRedraw();
    Ui().SetBusyCursor(true);

    bool show = MainForm1.ShowAnalysisProgress;
    if (!RunStoppable(show)) {
        ResetAnalysis(Analysis, Plan());
        SelectForm.DeviceEditMode.SetDown();
        SelectForm.RoomEditMode.SetDown();
        EditModeCommand();
        PutMessageOnStateline(Translate("Analysis", AnalysisStoppedText));
        return;
    }
    const std::string separator = QLocale().decimalPoint().toStdString();
    if (std::optional<ReportTexts> texts = PrepareReport(Analysis, Plan(), separator, PutMessageOnStateline)) {
        texts->Coverage = CoverageText(TargetCoverage(Plan()), separator);
        Ui().ShowReport(*texts);
    }

    SelectForm.DeviceEditMode.SetDown();
    SelectForm.RoomEditMode.SetDown();
    if (show)
        Ui().Sleep(300);
    EditModeCommand();
}

void ShowAnalysisProgressCommand()
{
    MainForm1.ShowAnalysisProgress = !MainForm1.ShowAnalysisProgress;
    if (!MainForm1.SettingsFile.isEmpty())
        QSettings(MainForm1.SettingsFile, QSettings::IniFormat)
            .setValue(ShowAnalysisProgressKey, MainForm1.ShowAnalysisProgress);
}
