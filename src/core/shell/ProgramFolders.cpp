/*
 * Works out the program's folders from the executable's path by path arithmetic alone; ShippedFile
 * then probes such a list in order and is where existence gets checked.
 */
#include "shell/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

// The install's folders relative to its bin/ folder, given by the build (GNU install dirs).
#ifndef KVARSEL_DATA_FROM_BIN
#define KVARSEL_DATA_FROM_BIN "../share/kvarsel"
#endif
#ifndef KVARSEL_LIBRARY_FROM_BIN
#define KVARSEL_LIBRARY_FROM_BIN "../lib/kvarsel"
#endif

TProgramFolders ProgramFoldersFor(const QString& executable)
{
    const QDir own = QFileInfo(executable).absoluteDir();
    // cleanPath folds the "..": with the default "../share/kvarsel", /opt/k/bin gives
    // /opt/k/share/kvarsel.
    return {own.absolutePath(), QDir::cleanPath(own.filePath(KVARSEL_DATA_FROM_BIN)),
            QDir::cleanPath(own.filePath(KVARSEL_LIBRARY_FROM_BIN))};
}

QString ShippedFile(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    // first() needs a non-empty list, so without folders the bare name is returned.
    return folders.isEmpty() ? name : QDir(folders.first()).filePath(name);
}
