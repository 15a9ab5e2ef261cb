#include "shell/AnalysisCommand.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "platform/UiServices.h"
#include "shell/DisplayModes.h"
#include "shell/MainForm.h"
#include "editor/StatusLine.h"

#include <QLocale>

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

} // namespace

void StrengthAnalysisCommand()
{
    ApplyPages();
    TAnalysisModeGuard guard;
    MainForm1.ModeButtonDown = TModeButton::ShowDurabBtn;
    MainForm1.ToolBar3Enabled = false;
    UnselectAllAndRedraw();
    Ui().SetBusyCursor(true);

    ResetAnalysis(Analysis, Plan());
    RunAnalysis(Analysis, Plan(), true, nullptr, PutMessageOnStateline);
    ShowReport(Analysis, Plan(), QLocale().decimalPoint().toStdString(), PutMessageOnStateline);

    SelectForm.DeviceEditMode.SetDown();
    SelectForm.RoomEditMode.SetDown();
    Ui().Sleep(300);
    EditModeCommand();
}
