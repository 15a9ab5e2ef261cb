// kvarsel-cli: headless commands on project files.
#include "Cli.h"
#include "Commands.h"

#include <QGuiApplication>

#include <iostream>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform's note about a missing runtime folder says nothing to the user of a
// command; every other message of Qt goes on as usual.
void DropRuntimeDirNote(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        qtHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(DropRuntimeDirNote);
    // The documents set text, which needs the fonts of a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    const int status = RunCli(CliCommands(), args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.good() ? status : 1;
}
