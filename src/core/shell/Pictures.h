#pragma once
// The pictures the program ships (see ProgramFolders.h for where they are found).
#include <QImage>
#include <QString>

// Reads a picture; raises IoError ("File not found", or a bitmap that cannot be read) naming the file.
QImage LoadPicture(const QString& path);
