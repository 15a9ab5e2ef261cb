// The program entry: the application, the main window (first stage of start-up) and the loop.
#include "MainForm.h"
#include "QtUiServices.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtUiServices ui;
    SetUiServices(&ui);

    TStartupFiles files;
    files.ToolbarPicture = QDir::current().filePath("SpeedBar.bmp");
    files.SplashPicture = QDir::current().filePath("logo.bmp");
    files.SettingsSource = SettingsSourceFor(QCoreApplication::applicationFilePath());
    files.SettingsDir = DefaultSettingsDirectory();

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
