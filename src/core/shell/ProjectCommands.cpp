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

// False when the file could not be written: the user is told why, and the plan stays unsaved.
bool SaveTo(const std::string& fileName)
{
    RecordPendingChange();
    try {
        SaveProject(Plan(), fileName);
    } catch (const rt::RunError& e) {
        Ui().ShowError(SaveFailureText(fileName, e.what()));
        return false;
    }
    Plan().MarkSaved(fileName);
    AddRecentFile(fileName);
    return true;
}

// The cause of a file error in words, or none for another error.
const char* FileErrorCause(const std::string& errorText, bool writing)
{
    if (errorText == rt::FileNotFoundText)
        return writing ? QT_TRANSLATE_NOOP("ProjectCommands", "папка не найдена")
                       : QT_TRANSLATE_NOOP("ProjectCommands", "файл не найден");
    if (errorText == rt::FileAccessDeniedText)
        return writing ? QT_TRANSLATE_NOOP("ProjectCommands", "нет права записи в папку или файл")
                       : QT_TRANSLATE_NOOP("ProjectCommands", "нет доступа к файлу");
    if (errorText == rt::DiskFullText)
        return QT_TRANSLATE_NOOP("ProjectCommands", "диск заполнен");
    if (errorText == rt::FileIoText)
        return QT_TRANSLATE_NOOP("ProjectCommands", "ошибка ввода-вывода");
    return nullptr;
}

std::string FilePart(const std::string& fileName)
{
    return QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
}

// False when the save dialog was cancelled.
bool SaveAs()
{
    TFolderKeeper folder;
    const auto name = Ui().AskSaveFileName(ProjectFileFilter, SaveDefaultExtension);
    if (!name)
        return false;
    return SaveTo(*name);
}

bool Save()
{
    if (Plan().FileName.empty())
        return SaveAs();
    return SaveTo(Plan().FileName);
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
    const char* cause = FileErrorCause(errorText, false);
    if (!cause || errorText == rt::FileIoText)
        cause = QT_TRANSLATE_NOOP("ProjectCommands", "файл повреждён или не является проектом");
    return WithArgs(Translate("ProjectCommands", "Не удалось открыть «%1»: %2 (%3)"), FilePart(fileName),
                    Translate("ProjectCommands", cause), errorText);
}

std::string SaveFailureText(const std::string& fileName, const std::string& errorText)
{
    // Any other error already says what is wrong with the plan itself.
    const char* cause = FileErrorCause(errorText, true);
    if (!cause)
        return WithArgs(Translate("ProjectCommands", "Не удалось сохранить «%1»: %2"), FilePart(fileName), errorText);
    return WithArgs(Translate("ProjectCommands", "Не удалось сохранить «%1»: %2 (%3)"), FilePart(fileName),
                    Translate("ProjectCommands", cause), errorText);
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
