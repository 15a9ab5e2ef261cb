#pragma once
// Reading and decoding an underlay's source: an image (PNG, JPEG, BMP, GIF, TIFF) or a page of a
// PDF. Whatever the file claims, memory stays bounded: the file's size, the image's pixels and
// the rendered page's side are checked before anything large is made.
#include "underlay/UnderlaySource.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>

inline constexpr qint64 MaxUnderlayFileBytes = 64LL * 1024 * 1024;
// The long side of a picture kept in memory, in pixels.
inline constexpr int MaxUnderlayPictureSide = 8000;

// Asked, for a PDF with several pages, which page to take (0-based); no value cancels.
using TPageChooser = std::function<std::optional<int>(int pageCount)>;

// Reads the file at path. No value when the page choice was cancelled. A file that cannot be read
// or decoded raises rt::InputError with a message in the interface language.
std::optional<TUnderlaySource> ReadUnderlaySource(const std::string& path, const TPageChooser& choosePage);

// Decodes bytes already read (a page number counts from 0). Raises rt::InputError.
TUnderlaySource DecodeUnderlaySource(const QByteArray& bytes, TUnderlayKind kind, const std::string& fileName,
                                     int page);

// The kind the bytes are, by their content; raises rt::InputError when they are none we read.
TUnderlayKind SourceKindOf(const QByteArray& bytes);

// The number of pages of a PDF; raises rt::InputError when the bytes are not one.
int PdfPageCount(const QByteArray& bytes);
