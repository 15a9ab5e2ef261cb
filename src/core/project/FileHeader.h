#pragma once
// The fixed head of a project file: the project record and a directory of 100 blocks.
#include "document/ProjectInfo.h"

#include <array>
#include <cstdint>

// One directory entry: where the block of one element kind lies.
struct TDirEntry {
    static constexpr std::size_t Size = 8;
    using Bytes = std::array<uint8_t, Size>;

    uint8_t BlockKind = 0; // element kind code; 0 marks a free entry
    uint16_t RecordCount = 0;
    int32_t BlockOffset = 0; // file offset of the block's first record

    Bytes toBytes() const;
    static TDirEntry fromBytes(const uint8_t* bytes);
};

struct TFileHeader {
    static constexpr std::size_t Size = 864;
    static constexpr std::size_t EntryCount = 100;
    static constexpr std::size_t DirectoryOffset = 64;
    using Bytes = std::array<uint8_t, Size>;

    // The project record exactly as stored. It is decoded only on demand, so that rewriting the
    // header while saving a block never re-encodes (and never refuses) a name read from a file.
    TProjectInfo::Bytes Info{};
    std::array<TDirEntry, EntryCount> Directory{};

    // A header for a new file: the project record and 100 free entries.
    // Raises EncodingError when the name has a character Windows-1251 cannot hold.
    static TFileHeader ForProject(const TProjectInfo& info);

    // Raises RangeError when the name's length byte exceeds 44.
    TProjectInfo project() const { return TProjectInfo::fromBytes(Info.data()); }

    // Index (0-based) of the first entry with this kind code; kind 0 finds the first free entry.
    // Raises RangeError when none of the 100 entries has it.
    std::size_t findEntry(uint8_t kind) const;

    // The two bytes after the project record and each entry's second byte are written as zero.
    Bytes toBytes() const;
    static TFileHeader fromBytes(const uint8_t* bytes);
};
