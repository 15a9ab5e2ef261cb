#pragma once
// Where the program finds the files it ships (pictures, default settings, the help library).
// Everything is found from the executable's own path, never from the current directory or a
// variable the user can set: beside the executable first (the build tree), then in the
// install's folders relative to it (bin/ -> share/kvarsel, lib/kvarsel).
#include <QString>
#include <QStringList>

struct TProgramFolders {
    QString Own;     // the executable's folder
    QString Data;    // the install's data folder: pictures and default settings
    QString Library; // the install's library folder: the help library

    // Where a shipped data file or the help library is looked for, in order.
    QStringList DataSearch() const { return {Own, Data}; }
    QStringList LibrarySearch() const { return {Own, Library}; }
};

// The folders of an executable given by its absolute path.
TProgramFolders ProgramFoldersFor(const QString& executable);

// The first folder/name that exists; when none does, the path in the first folder, so that
// a missing file is reported where it was looked for first.
QString ShippedFile(const QStringList& folders, const QString& name);
