#include "shell/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

void RunHelpLibrary(const QString& folder)
{
    QLibrary library(QDir(folder).absoluteFilePath(HelpLibraryFile));
    if (!library.load())
        return;
    using HelpProc = void (*)();
    if (auto help = reinterpret_cast<HelpProc>(library.resolve("Help")))
        help();
    library.unload();
}

void HelpCommand() { RunHelpLibrary(QCoreApplication::applicationDirPath()); }
