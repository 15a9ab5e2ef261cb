#pragma once
// The Help command: the help library is loaded from the program's own folder by absolute path
// (never from the search path or the current directory), its export "Help" called and the
// library unloaded.
#include <QString>

inline constexpr const char* HelpLibraryFile = "libMarsk.so";

// A missing library or a library without the export does nothing and reports nothing.
void RunHelpLibrary(const QString& folder);

// The library beside the running executable.
void HelpCommand();
