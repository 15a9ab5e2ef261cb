// The program entry: the application, the main window (first stage of start-up) and the loop.
#include "MainForm.h"
#include "QtUiServices.h"
#include "shell/InterfaceLanguage.h"
#include "shell/ProgramFolders.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Before any window exists: the texts are translated as the windows are built.
    const QString settingsFile = DefaultSettingsDirectory() + "/" + SettingsFileName;
    TInterfaceTranslation language;
    language.Install(InterfaceLanguageFor(InterfaceLanguageSetting(settingsFile), QLocale::system()));
    QtUiServices ui;
    SetUiServices(&ui);

    TStartupFiles files;
    const QString executable = QCoreApplication::applicationFilePath();
    const QStringList data = ProgramFoldersFor(executable).DataSearch();
    files.ToolbarPicture = ShippedFile(data, "SpeedBar.bmp");
    files.SplashPicture = ShippedFile(data, "logo.bmp");
    files.SettingsSource = ShippedFile(data, QFileInfo(SettingsSourceFor(executable)).fileName());
    files.SettingsDir = DefaultSettingsDirectory();
    // As a file manager starts it: kvarsel FILE.skv
    if (const QStringList args = app.arguments(); args.size() > 1)
        files.StartFile = QFileInfo(args.at(1)).absoluteFilePath();

    int code = 0;
    {
        TMainForm1 window(files, ProgramCommands());
        ui.SetMainForm(&window);
        window.show();
        code = app.exec();
    }
    SetUiServices(nullptr);
    return code;
}
