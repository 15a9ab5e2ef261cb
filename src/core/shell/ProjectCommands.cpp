#include "shell/ProjectCommands.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/SaveLoad.h"
#include "platform/UiServices.h"
#include "shell/Commands.h"

#include <QDir>

namespace {

// Yes: the save dialog, and the save if it was confirmed. False when the user backed out
// (Cancel, or the save dialog cancelled): then nothing more happens.
bool offerToSave()
{
    switch (Ui().AskYesNoCancel(SaveQuestionText, SaveQuestionCaption)) {
    case UiServices::Answer::Cancel:
        return false;
    case UiServices::Answer::No:
        return true;
    case UiServices::Answer::Yes:
        break;
    }
    const auto name = Ui().AskSaveFileName(ProjectFileFilter, SaveDefaultExtension);
    if (!name)
        return false;
    SaveProject(*name);
    return true;
}

} // namespace

void NewProjectCommand()
{
    if (!offerToSave())
        return;
    ClearAll();
    RedrawAll();
    InitProject(Editor.Project);
    ProjectParametersCommand();
}

void OpenProjectCommand()
{
    const QString folder = QDir::currentPath();
    if (const auto name = Ui().AskOpenFileName(ProjectFileFilter, OpenDefaultExtension)) {
        if (offerToSave()) {
            ClearAll();
            LoadProject(*name);
        }
    }
    QDir::setCurrent(folder);
}

void SaveProjectAsCommand()
{
    const QString folder = QDir::currentPath();
    if (const auto name = Ui().AskSaveFileName(ProjectFileFilter, SaveDefaultExtension))
        SaveProject(*name);
    QDir::setCurrent(folder);
}
