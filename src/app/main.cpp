// The program entry: the application, the main window (first stage of start-up) and the loop.
#include "MainForm.h"
#include "QtTranslation.h"
#include "QtUiServices.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    InstallQtTranslation(qtTexts);
    QtUiServices ui;
    SetUiServices(&ui);

    TStartupFiles files;
    files.ToolbarPicture = QDir::current().filePath("SpeedBar.bmp");
    files.SplashPicture = QDir::current().filePath("logo.bmp");
    files.SettingsSource = SettingsSourceFor(QCoreApplication::applicationFilePath());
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
