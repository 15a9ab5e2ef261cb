#pragma once
// What lies under a plan, as plain data: the source file's bytes as they came, its kind, and what
// they decode to (a picture, or for a DXF drawing its line segments per layer).
#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <string>
#include <vector>

// Stored in the file: keep the numbers.
enum class TUnderlayKind : uint8_t { Image = 1, PdfPage = 2, DxfLines = 3 };

struct TUnderlayLayer {
    std::string Name;
    std::vector<QLineF> Lines; // in source units
};

// A DXF drawing's source units are its own, with y turned downwards as the plan's: the file's
// point (x, y) is the source point (x, -y).

struct TUnderlaySource {
    TUnderlayKind Kind = TUnderlayKind::Image;
    std::string FileName; // the original file's name, without its folder
    int Page = 0;         // 0-based page of a PDF; 0 otherwise
    QByteArray Bytes;     // the source file exactly as read

    // Source units: an image's pixels, a PDF page's points, a DXF drawing's own units.
    QSizeF Size;
    // What the source covers, in source units: from (0, 0) for a picture, the lines' extent for
    // a DXF drawing.
    QRectF Bounds;
    // A DXF drawing's unit in millimetres (a drawing that names none counts in millimetres).
    double MillimetresPerUnit = 0;
    // The picture of an image or a PDF page; null for DXF lines.
    QImage Picture;
    // Maps the picture's pixels to source units (a PDF page is rendered at its own resolution).
    QTransform PictureToSource;
    std::vector<TUnderlayLayer> Layers; // a DXF drawing's, in the order the file names them

    // Something to draw: a picture or lines.
    bool Drawable() const { return !Picture.isNull() || Kind == TUnderlayKind::DxfLines; }
};
