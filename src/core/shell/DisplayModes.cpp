#include "shell/DisplayModes.h"

#include "editor/EditorActions.h"
#include "editor/SForm.h"
#include "editor/WaveQuery.h"
#include "platform/Checked.h"
#include "shell/MainForm.h"
#include "surface/DrawSurface.h"
#include "waves/Waves.h"

void WaveDisplayCommand()
{
    MainForm1.ModeButtonDown = TModeButton::RunButton;
    MainForm1.ToolBar3Enabled = false;
    UnselectAllAndRedraw();
    DrawSurface.SaveToBack();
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
    DrawSurface.ClearBack();
    DrawSurface.DrawBackground(GridColour);
    RedrawAll();
    SelectForm.MouseButton1.SetDown();
}

void AnimationTick()
{
    try {
        DrawSurface.RestoreFromBack();
        WaveList.StepAll(2);
        DrawSurface.Present();
        MainForm1.TickCounter = rt::add(MainForm1.TickCounter, 1);
        if (MainForm1.TickCounter > 100) {
            MainForm1.TickCounter = 0;
            EmitWaves();
        }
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
