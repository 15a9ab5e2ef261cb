#pragma once
// Writing a picture as a PNG file, with the file errors the user knows.
#include <QImage>

#include <string>

void WritePng(const QImage& image, const std::string& path);
