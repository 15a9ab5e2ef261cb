#include "shell/ProjectCommands.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "project/PlanFile.h"
#include "shell/Commands.h"
#include "shell/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Restores the current folder that the file dialogs move.
class TFolderKeeper {
public:
    ~TFolderKeeper() { QDir::setCurrent(folder_); }

private:
    QString folder_ = QDir::currentPath();
};

void SaveTo(const std::string& fileName)
{
    RecordPendingChange();
    SaveProject(Plan(), fileName);
    Plan().MarkSaved(fileName);
    AddRecentFile(fileName);
}

// False when the save dialog was cancelled.
bool SaveAs()
{
    TFolderKeeper folder;
    const auto name = Ui().AskSaveFileName(ProjectFileFilter, SaveDefaultExtension);
    if (!name)
        return false;
    SaveTo(*name);
    return true;
}

bool Save()
{
    if (Plan().FileName.empty())
        return SaveAs();
    SaveTo(Plan().FileName);
    return true;
}

} // namespace

bool OfferToSave()
{
    RecordPendingChange();
    if (!Plan().IsModified())
        return true;
    switch (Ui().AskYesNoCancel(Translate("ProjectCommands", SaveQuestionText),
                                Translate("ProjectCommands", SaveQuestionCaption))) {
    case UiServices::Answer::Cancel:
        return false;
    case UiServices::Answer::No:
        return true;
    case UiServices::Answer::Yes:
        break;
    }
    return Save();
}

void NewProjectCommand()
{
    if (!OfferToSave())
        return;
    ReplacePlan(std::make_unique<TPlanDocument>());
    RedrawAll();
    ProjectParametersCommand();
    // The parameters of a new plan are where its history starts, not a change to it.
    Plan().StartHistory();
}

std::string OpenFailureText(const std::string& fileName, const std::string& errorText)
{
    const std::string name = QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
    const char* what = QT_TRANSLATE_NOOP("ProjectCommands", "файл повреждён или не является проектом");
    if (errorText == rt::FileNotFoundText)
        what = QT_TRANSLATE_NOOP("ProjectCommands", "файл не найден");
    else if (errorText == rt::FileAccessDeniedText)
        what = QT_TRANSLATE_NOOP("ProjectCommands", "нет доступа к файлу");
    return WithArgs(Translate("ProjectCommands", "Не удалось открыть «%1»: %2 (%3)"), name,
                    Translate("ProjectCommands", what), errorText);
}

bool OpenPlanFile(const std::string& fileName)
{
    auto document = std::make_unique<TPlanDocument>();
    try {
        LoadProject(*document, fileName);
    } catch (const rt::RunError& e) {
        Ui().ShowError(OpenFailureText(fileName, e.what()));
        return false;
    }
    const std::string absolute = QFileInfo(QString::fromStdString(fileName)).absoluteFilePath().toStdString();
    // The loader selects what it reads; on the canvas a plan opens with nothing selected, so that
    // the first Delete does not take all of it.
    ForEachListOrderB(*document, [](auto& list) { list.UnselectAll(); });
    document->StartHistory();
    document->MarkSaved(absolute);
    ReplacePlan(std::move(document));
    AddRecentFile(absolute);
    RedrawAll();
    return true;
}

void OpenProjectCommand()
{
    TFolderKeeper folder;
    if (const auto name = Ui().AskOpenFileName(ProjectFileFilter, OpenDefaultExtension))
        if (OfferToSave())
            OpenPlanFile(*name);
}

void OpenProjectFileCommand(const std::string& fileName)
{
    if (OfferToSave())
        OpenPlanFile(fileName);
}

void SaveProjectCommand() { Save(); }

void SaveProjectAsCommand() { SaveAs(); }
