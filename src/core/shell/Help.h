#pragma once
// The Help command: the help library is loaded from the program's own folder, or else from the
// install's library folder, by absolute path (never from the search path or the current
// directory), its export "Help" called and the library unloaded.
#include <QString>
#include <QStringList>

inline constexpr const char* HelpLibraryFile = "libMarsk.so";

// A missing library or a library without the export does nothing and reports nothing.
void RunHelpLibrary(const QString& folder);

// The library in the first of the folders that holds it.
void RunHelpLibraryFrom(const QStringList& folders);

// The library shipped with the running executable.
void HelpCommand();
