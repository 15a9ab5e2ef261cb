#include "shell/AnalysisCommand.h"

#include "analysis/NetworkPicture.h"
#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "check/Coverage.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "export/BuildingReport.h"
#include "export/ReportText.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/DisplayModes.h"
#include "shell/ExportCommands.h"
#include "shell/MainForm.h"
#include "shell/PlanCheckCommands.h"

#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <exception>

namespace {

// Squared plan elements that the drawn transformation of one target gets through in a
// millisecond, measured on office floors.
constexpr int64_t PictureWorkPerMs = 20;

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

// Runs an analysis, telling the user how far it is at every step and letting the windows answer
// within the long steps; false when the user stopped it. While show is set the network and
// contours are drawn with their pauses; the user may turn them off during the run, and a target
// being drawn then starts again without them.
template <class Run>
bool RunStoppable(bool& show, Run&& run)
{
    int32_t target = 0, count = 0;
    const auto act = [&](UiServices::ProgressAnswer answer, bool midStep) {
        switch (answer) {
        case UiServices::ProgressAnswer::Stop:
            throw TAnalysisStopped{};
        case UiServices::ProgressAnswer::SkipPictures:
            show = false;
            if (midStep)
                throw TPicturesOff{};
            break;
        case UiServices::ProgressAnswer::GoOn:
            break;
        }
    };
    const auto goOn = [&] { act(Ui().Progress(target, count, show), false); };
    const TProgress status = [&](const std::string& text) {
        PutMessageOnStateline(text);
        goOn();
    };
    const TTargetProgress next = [&](int32_t t, int32_t n) {
        target = t, count = n;
        goOn();
    };
    struct TEndProgress {
        ~TEndProgress()
        {
            Analysis.OnWork = nullptr;
            Ui().EndProgress();
        }
    } end;
    try {
        ResetAnalysis(Analysis, Plan());
        Analysis.OnWork = [&] { act(Ui().Poll(show), show); };
        run(status, next);
        return true;
    } catch (const TAnalysisStopped&) {
        return false;
    }
}

void ReturnToEditMode()
{
    SelectForm.DeviceEditMode.SetDown();
    SelectForm.RoomEditMode.SetDown();
    EditModeCommand();
}

// Back to edit mode after the user stopped a run, saying so.
void AfterStop()
{
    ResetAnalysis(Analysis, Plan());
    ReturnToEditMode();
    PutMessageOnStateline(Translate("Analysis", AnalysisStoppedText));
}

// The window shows the analysis mode and the busy cursor, and nothing selected.
void EnterAnalysisMode()
{
    MainForm1.ModeButtonDown = TModeButton::ShowDurabBtn;
    MainForm1.ToolBar3Enabled = false;
    UnselectAllAndRedraw();
    Ui().SetBusyCursor(true);
}

// The pictures of a target take the contour pauses and a drawing of the whole network after each
// step of the plain transformation, whose steps grow with the square of the plan's size.
int64_t picturesSeconds(const TPlanLists& plan)
{
    int64_t elements = 0;
    ForEachListOrderA(plan, [&](const auto& list) { elements += static_cast<int64_t>(list.Size()); });
    const auto targets = static_cast<int64_t>(plan.ProtectedObjectList.Size() + plan.ControlUnitList.Size());
    return targets * (2 * ContourPauseMs + elements * elements / PictureWorkPerMs) / 1000;
}

// Offers to run without the pictures when they would make the run long; false to not run at all.
bool askAboutPictures(bool& show)
{
    if (!show)
        return true;
    const int64_t seconds = picturesSeconds(Plan());
    if (seconds <= LongPicturesSeconds)
        return true;
    const std::string minutes = std::to_string(std::max<int64_t>(1, (seconds + 30) / 60));
    switch (Ui().AskPicturesOff(WithArgs(Translate("Analysis", AskPicturesOffText), minutes))) {
    case UiServices::Answer::Yes: show = false; return true;
    case UiServices::Answer::No: return true;
    case UiServices::Answer::Cancel: return false;
    }
    return false;
}

} // namespace

void StrengthAnalysisCommand()
{
    ApplyPages();
    if (!CheckBeforeAnalysis())
        return;
    bool show = MainForm1.ShowAnalysisProgress;
    if (!askAboutPictures(show))
        return;
    TAnalysisModeGuard guard;
    EnterAnalysisMode();
    const auto run = [&](const TProgress& status, const TTargetProgress& next) {
        RunAnalysis(Analysis, Plan(), show, nullptr, status, TAnalysisEngine::Fast, next);
    };
    if (!RunStoppable(show, run))
        return AfterStop();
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

void BuildingAnalysisCommand()
{
    ApplyPages();
    TAnalysisModeGuard guard;
    EnterAnalysisMode();
    const std::string separator = QLocale().decimalPoint().toStdString();
    std::vector<TFloorReport> floors;
    bool show = false; // a building is analysed without pictures
    const auto run = [&](const TProgress&, const TTargetProgress& next) {
        floors = AnalyseBuilding(Analysis, Plan(), separator, QDateTime::currentDateTime(), next);
    };
    if (!RunStoppable(show, run))
        return AfterStop();
    // The marks found last belong to the last floor; the shown one gets its own back.
    ResetAnalysis(Analysis, Plan());
    for (const TMarkedElement& m : floors[Plan().Floors.Shown].Report.Marked)
        MarkElementOfKind(Plan(), m.Kind, m.Number, false);
    const TBuildingTotal total = BuildingTotal(floors, separator);
    Ui().ShowBuildingReport(BuildingText(floors, total), [&] { ExportBuildingReportCommand(floors, total); });
    ReturnToEditMode();
}
