#pragma once
// Writing and reading one element kind's block of a project file through its directory.
// Each call opens, uses and closes the file by itself.
#include "model/ElementData.h"
#include "platform/BinaryFile.h"
#include "project/FileHeader.h"

#include <cstdint>
#include <QByteArray>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Writes the records (geometry already stored by the caller) at position as the block of this
// kind: claims the first free directory entry, advances position past the records (an empty
// block leaves it) and rewrites the header. No free entry, or more than 65535 records, raises
// RangeError; the latter after the records are written and before the header is updated.
void SaveBlock(const std::string& path, uint8_t kind, const std::vector<TElementData>& records, int32_t& position);

// Reads the block of the first directory entry with this kind, calling add for each record as it
// is read; records handed over before an error stay with the caller. No entry with the kind
// raises RangeError; a block reaching past the end of the file gives the whole records before
// the end, then "Read beyond end of file"; a negative offset raises "File I/O error".
void LoadBlock(const std::string& path, uint8_t kind, const std::function<void(const TElementData&)>& add);

// Writes bytes at position as the one-record block of this kind (a block that is not a list of
// elements), claiming the first free directory entry, and advances position past them.
void SaveBytesBlock(const std::string& path, uint8_t kind, const QByteArray& bytes, int32_t& position);

// The bytes from the block of the first directory entry with this kind to the end of the file,
// at most maxBytes of them; no value when no entry has the kind. An offset outside the file
// raises "Read beyond end of file".
std::optional<QByteArray> LoadBytesBlock(const std::string& path, uint8_t kind, qint64 maxBytes);

// Writes bytes as a block of this kind that begins with its length, as LoadSizedBlocks reads it.
void SaveSizedBlock(const std::string& path, uint8_t kind, const QByteArray& bytes, int32_t& position);

// Every block of this kind, in directory order, each stored as its length (four bytes) and then
// its bytes: one that claims more than maxBytes or reaches past the end raises "Read beyond end
// of file".
std::vector<QByteArray> LoadSizedBlocks(const std::string& path, uint8_t kind, qint64 maxBytes);

// Refuses a record read from a file whose corners lie outside the plan's extent; number counts
// the records of its block from 1.
void RequireInsideExtent(const TElementData& record, uint8_t kind, std::size_t number);

// Opens a project file for loading: for reading and writing, as for saving, but read-only
// when the file may not be written, since loading never writes.
void OpenForLoading(rt::BinaryFile& file, const std::string& path);

// Reads the header at the file's current position; a short file raises "Read beyond end of file".
TFileHeader ReadFileHeader(rt::BinaryFile& file);
