#pragma once
// File dialog filters written as "Description|*.EXT;*.EX2|…" in the Qt form, and the default
// extension of a typed file name.
#include <QString>

// "Sekvor|*.SKV" -> "Sekvor (*.SKV *.skv)": each pattern also in the other letter case, since
// file names here are case-sensitive.
QString QtFileFilter(const QString& filter);

// The name with ".ext" appended when its file part has no extension.
QString WithDefaultExtension(const QString& fileName, const QString& ext);
