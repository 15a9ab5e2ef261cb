#pragma once
// Whether a text still holds Russian letters: what an English interface must not show.
#include <QRegularExpression>
#include <QString>

#include <string>

inline bool HasCyrillic(const QString& text)
{
    return text.contains(QRegularExpression("[\\x{0400}-\\x{04FF}]"));
}
inline bool HasCyrillic(const std::string& text)
{
    return HasCyrillic(QString::fromStdString(text));
}
