#include "shell/DisplayModes.h"

#include "document/PlanPicture.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/StatusLine.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"

#include <cmath>
#include <string>

namespace {

void HideEmissionProgress()
{
    if (!MainForm1.WaveProgressShown)
        return;
    MainForm1.WaveProgressShown = false;
    SetStateLineText({});
}

void ShowEmissionProgress()
{
    const TWaveAnimation& a = MainForm1.WaveAnimation;
    const auto started = a.EmissionStarted();
    if (a.Emitting() && started && TWaveAnimation::TClock::now() - *started >= MainForm1.WaveProgressAfter) {
        const int percent = static_cast<int>(std::floor(100 * a.EmissionDone()));
        PutMessageOnStateline(
            WithArgs(Translate("DisplayModes", "Расчёт волн: %1 %. Esc — прервать"), std::to_string(percent)));
        MainForm1.WaveProgressShown = true;
    } else if (!a.Emitting() && MainForm1.WaveProgressShown) {
        HideEmissionProgress();
    }
}

} // namespace

void WaveDisplayCommand()
{
    MainForm1.ModeButtonDown = TModeButton::RunButton;
    MainForm1.ToolBar3Enabled = false;
    UnselectAllAndRedraw();
    DrawSurface.SaveToBack();
    // The still plan is the back now: a scrolled window draws it again where it was not kept.
    DrawSurface.BackPass = [] { DrawPlanElements(Plan()); };
    MainForm1.RunTimer.Enabled = true;
    SelectForm.DeviceEditMode.SetDown();
    SelectForm.RoomEditMode.SetDown();
    ApplyPages();
    MainForm1.WaveAnimation.Query(Plan()); // the obstacles' index, before the first tick
}

void EditModeCommand()
{
    MainForm1.ModeButtonDown = TModeButton::StopButton;
    MainForm1.ToolBar3Enabled = true;
    MainForm1.RunTimer.Enabled = false;
    // An emission cut short leaves no waves; it is made whole at the next start.
    MainForm1.WaveAnimation.Interrupt();
    HideEmissionProgress();
    DrawSurface.BackPass = {};
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    RedrawAll();
    SelectForm.MouseButton1.SetDown();
}

void AnimationTick()
{
    try {
        MainForm1.WaveAnimation.Tick(MainForm1.TickCounter, Plan(),
                                     TWaveAnimation::TClock::now() + MainForm1.WaveTickBudget);
        ShowEmissionProgress();
    } catch (const rt::RunError&) {
        try {
            EditModeCommand();
        } catch (const rt::RunError&) {
            MainForm1.RunTimer.Enabled = false; // the plan itself cannot be drawn; at least stop
        }
        throw;
    }
}

void ScaleCommand(uint8_t scale)
{
    MainForm1.ScaleDown = scale;
    DrawSurface.SetScale(scale);
    RedrawAll();
}
