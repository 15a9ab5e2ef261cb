/*
 * Takes the main window through its life in three stages that share one state object. Creation
 * prepares settings and the start file's name, the first timer tick builds the windows and puts a
 * plan on the canvas, and closing undoes this in reverse.
 */
#include "shell/MainForm.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "platform/UiServices.h"
#include "shell/AnalysisCommand.h"
#include "shell/EditCommands.h"
#include "shell/Pictures.h"
#include "shell/ProjectCommands.h"
#include "shell/Settings.h"

#include <QSettings>

TMainForm1State MainForm1;

QImage MainFormCreate(TMainForm1State& s, const TStartupFiles& files)
{
    QImage picture;
    RunUserAction([&] { picture = LoadPicture(files.ToolbarPicture); });
    // Must precede the reads below, which open the installed file.
    s.SettingsFile = InstallSettingsFile(files.SettingsSource, files.SettingsDir);
    s.TickCounter = 10000;
    s.StartFile = files.StartFile.toStdString();
    const QSettings settings(s.SettingsFile, QSettings::IniFormat);
    s.ShowAnalysisProgress = settings.value(ShowAnalysisProgressKey, true).toBool();
    Editor.WallsLocked = settings.value(LockWallsKey, false).toBool();
    return picture;
}

void MainFormFirstTick(TMainForm1State& s, TShellWindows& windows)
{
    // Stopped before the slower work, so that this stage is not entered again.
    s.Timer1.Enabled = false;
    windows.TimersChanged();
    windows.CreatePaletteWindow();
    windows.CreateCanvasWindow();
    s.ChildrenCreated = true;
    windows.ShowSplash();
    ReplacePlan(std::make_unique<TPlanDocument>());
    if (!s.StartFile.empty())
        OpenPlanFile(s.StartFile);
}

void MainFormClose(TMainForm1State& s, TShellWindows& windows)
{
    s.Timer1.Enabled = false;
    s.RunTimer.Enabled = false;
    windows.TimersChanged();
    // Closing before the first tick finds no windows to close; clearing the flag keeps a second
    // call from closing them twice.
    if (s.ChildrenCreated) {
        s.ChildrenCreated = false;
        windows.CloseCanvasWindow();
        windows.ClosePaletteWindow();
    }
}
