#pragma once
// Colours are Windows colour values 0x00BBGGRR throughout the core.
#include <QColor>
#include <cstdint>

using TColor = int32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline QColor toQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

enum TPenStyle : int { psSolid = 0, psDot = 2 };
