#include "shell/DisplayModes.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "document/PlanPicture.h"
#include "editor/SForm.h"
#include "platform/Errors.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"
#include "waves/Animation.h"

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
}

void EditModeCommand()
{
    MainForm1.ModeButtonDown = TModeButton::StopButton;
    MainForm1.ToolBar3Enabled = true;
    MainForm1.RunTimer.Enabled = false;
    DrawSurface.BackPass = {};
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    RedrawAll();
    SelectForm.MouseButton1.SetDown();
}

void AnimationTick()
{
    try {
        WaveAnimationStep(MainForm1.TickCounter, Plan());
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
