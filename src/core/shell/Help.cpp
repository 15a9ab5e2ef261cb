/*
 * Narrows the program's folders down to the one holding the help library, then loads it, calls its
 * export and unloads it.
 */
#include "shell/Help.h"

#include "shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

void RunHelpLibrary(const QString& folder)
{
    QLibrary library(QDir(folder).absoluteFilePath(HelpLibraryFile));
    if (!library.load())
        return;
    using HelpProc = void (*)();
    if (auto help = reinterpret_cast<HelpProc>(library.resolve("Help")))
        help();
    // Unloading waits until help has returned, since its code lives in the library.
    library.unload();
}

void RunHelpLibraryFrom(const QStringList& folders)
{
    RunHelpLibrary(QFileInfo(ShippedFile(folders, HelpLibraryFile)).absolutePath());
}

void HelpCommand()
{
    RunHelpLibraryFrom(ProgramFoldersFor(QCoreApplication::applicationFilePath()).LibrarySearch());
}
