#pragma once
// File dialog filters written as "Description|*.EXT;*.EX2|…" in the Qt form, and the extension a
// typed file name gets from the chosen entry.
#include <QString>

// "Sekvor|*.SKV" -> "Sekvor (*.SKV *.skv)": each pattern also in the other letter case, since
// file names here are case-sensitive.
QString QtFileFilter(const QString& filter);

// The extension that entry (0-based) of the filter gives a name typed without one: defaultExt
// when the entry takes it, else the extension of the entry's first pattern in lower case; empty
// for an entry of any extension ("*.*").
QString FilterExtension(const QString& filter, int entry, const QString& defaultExt);

// The name saved under the chosen entry: kept when the entry takes its extension, else with the
// entry's extension appended, so that the chosen entry decides the format.
QString NameForFilter(const QString& fileName, const QString& filter, int entry, const QString& defaultExt);
