#include "shell/MainForm.h"

#include "editor/Editor.h"
#include "platform/UiServices.h"
#include "shell/Pictures.h"
#include "shell/Settings.h"

TMainForm1State MainForm1;

QImage MainFormCreate(TMainForm1State& s, const TStartupFiles& files)
{
    QImage picture;
    RunUserAction([&] { picture = LoadPicture(files.ToolbarPicture); });
    s.SettingsFile = InstallSettingsFile(files.SettingsSource, files.SettingsDir);
    s.TickCounter = 10000;
    return picture;
}

void MainFormFirstTick(TMainForm1State& s, TShellWindows& windows)
{
    s.Timer1.Enabled = false;
    windows.TimersChanged();
    windows.CreatePaletteWindow();
    windows.CreateCanvasWindow();
    s.ChildrenCreated = true;
    windows.ShowSplash();
    InitProject(Editor.Project);
}

void MainFormClose(TMainForm1State& s, TShellWindows& windows)
{
    s.Timer1.Enabled = false;
    s.RunTimer.Enabled = false;
    windows.TimersChanged();
    if (s.ChildrenCreated) {
        s.ChildrenCreated = false;
        windows.CloseCanvasWindow();
        windows.ClosePaletteWindow();
    }
}
