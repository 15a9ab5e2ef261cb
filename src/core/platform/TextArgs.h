#pragma once
// Fills %1, %2, … of a (translated) text in one pass, so a translation may order its words
// around the numbers and names as its language needs; an argument is never searched for markers.
#include <QString>

#include <string>

template <class... Args> std::string WithArgs(const std::string& text, const Args&... args)
{
    return QString::fromStdString(text).arg(QString::fromStdString(args)...).toStdString();
}
