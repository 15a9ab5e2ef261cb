#pragma once
// The underlay's block of a project file: a small versioned header (source kind, original file
// name, page, the map to plan units, opacity, shown, locked), then the source file's bytes,
// compressed when that makes them smaller; for a DXF drawing, the names of its hidden layers
// after them. The block is read as untrusted input.
#include "underlay/Underlay.h"

#include <QByteArray>

#include <cstdint>

// The directory kind of the block: no element kind uses it.
inline constexpr uint8_t UnderlayBlockKind = 0x55;
// The largest block a reader takes: the largest source, its header and a DXF drawing's hidden
// layers.
inline constexpr qint64 MaxUnderlayBlockBytes = 66LL * 1024 * 1024;

QByteArray EncodeUnderlayBlock(const TUnderlay& underlay);

// Raises rt::RunError with a message in the interface language when the block is damaged, cut
// short or claims more than it holds; the source is decoded as it would be from its file.
TUnderlay DecodeUnderlayBlock(const QByteArray& block);
