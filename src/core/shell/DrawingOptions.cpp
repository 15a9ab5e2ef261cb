/*
 * Carries four editor options between Editor.Options and the settings file. Loading fills the
 * options, and a menu command turns one over and writes it at once under the key that loading
 * reads. The settings file's name in MainForm1 must be set before a command can keep its choice.
 */
#include "shell/DrawingOptions.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SelectionEdit.h"
#include "shell/MainForm.h"

#include <QSettings>

namespace {

void Keep(const char* key, bool option)
{
    // With no settings file the option still changes, but is not kept.
    if (!MainForm1.SettingsFile.isEmpty())
        QSettings(MainForm1.SettingsFile, QSettings::IniFormat).setValue(key, option);
}

void Toggle(bool& option, const char* key)
{
    option = !option;
    Keep(key, option);
}

} // namespace

void LoadDrawingOptions(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return;
    const QSettings ini(settingsFile, QSettings::IniFormat);
    TEditorOptions& o = Editor.Options;
    o.CutOpenings = ini.value(CutOpeningsKey, o.CutOpenings).toBool();
    o.KeepTool = ini.value(KeepToolKey, o.KeepTool).toBool();
    o.WallsLocked = ini.value(LockWallsKey, o.WallsLocked).toBool();
    o.FloorBelowShown = ini.value(FloorBelowKey, o.FloorBelowShown).toBool();
}

void CutOpeningsCommand() { Toggle(Editor.Options.CutOpenings, CutOpeningsKey); }
void KeepToolCommand() { Toggle(Editor.Options.KeepTool, KeepToolKey); }

void LockWallsCommand()
{
    SetWallsLocked(!Editor.Options.WallsLocked);
    // Read after SetWallsLocked, so the file gets the state now in force.
    Keep(LockWallsKey, Editor.Options.WallsLocked);
}

void ShowFloorBelowCommand()
{
    Toggle(Editor.Options.FloorBelowShown, FloorBelowKey);
    RedrawAll();
}
