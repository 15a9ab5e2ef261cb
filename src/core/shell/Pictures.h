#pragma once
// Pictures the program reads from its run folder.
#include <QImage>
#include <QString>

// Reads a picture; raises IoError ("File not found", or a bitmap that cannot be read) naming the file.
QImage LoadPicture(const QString& path);
