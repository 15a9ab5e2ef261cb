/*
 * Converts the header and its directory entries to and from their stored bytes. Numbers are split
 * and joined by shifts, low byte first, so the format depends neither on the machine's byte order
 * nor on struct padding. TFileHeader copies the project record untouched and leaves each entry to
 * TDirEntry, in both directions.
 */
#include "project/FileHeader.h"

#include "platform/Errors.h"

#include <algorithm>

TDirEntry::Bytes TDirEntry::toBytes() const
{
    // Shifting the unsigned form keeps sign bits out of the stored bytes. A RecordCount of 300 is
    // stored as 44, then 1.
    const auto offset = static_cast<uint32_t>(BlockOffset);
    return {BlockKind,
            0,
            static_cast<uint8_t>(RecordCount & 0xFF),
            static_cast<uint8_t>(RecordCount >> 8),
            static_cast<uint8_t>(offset & 0xFF),
            static_cast<uint8_t>((offset >> 8) & 0xFF),
            static_cast<uint8_t>((offset >> 16) & 0xFF),
            static_cast<uint8_t>(offset >> 24)};
}

TDirEntry TDirEntry::fromBytes(const uint8_t* b)
{
    TDirEntry e;
    e.BlockKind = b[0];
    e.RecordCount = static_cast<uint16_t>(b[2] | (b[3] << 8));
    // The bytes are widened to unsigned first, because a high byte shifted by 24 could overflow
    // int. Four bytes of 255 give -1, so loaders must expect negative offsets.
    e.BlockOffset = static_cast<int32_t>(static_cast<uint32_t>(b[4]) | (static_cast<uint32_t>(b[5]) << 8) |
                                         (static_cast<uint32_t>(b[6]) << 16) | (static_cast<uint32_t>(b[7]) << 24));
    return e;
}

TFileHeader TFileHeader::ForProject(const TProjectInfo& info)
{
    TFileHeader h;
    h.Info = info.toBytes();
    return h;
}

std::size_t TFileHeader::findEntry(uint8_t kind) const
{
    const auto it = std::find_if(Directory.begin(), Directory.end(),
                                 [kind](const TDirEntry& e) { return e.BlockKind == kind; });
    // Looking past entry 100 is an index out of the directory's range.
    if (it == Directory.end())
        throw rt::RangeError();
    return static_cast<std::size_t>(it - Directory.begin());
}

TFileHeader::Bytes TFileHeader::toBytes() const
{
    Bytes b{};
    std::copy(Info.begin(), Info.end(), b.begin());
    // Entry 2 starts at 64 + 8 * 2 = 80, and the hundredth ends at 864, exactly the header's size.
    for (std::size_t i = 0; i < EntryCount; ++i) {
        const TDirEntry::Bytes e = Directory[i].toBytes();
        std::copy(e.begin(), e.end(), b.begin() + DirectoryOffset + TDirEntry::Size * i);
    }
    return b;
}

TFileHeader TFileHeader::fromBytes(const uint8_t* b)
{
    TFileHeader h;
    std::copy(b, b + TProjectInfo::Size, h.Info.begin());
    for (std::size_t i = 0; i < EntryCount; ++i)
        h.Directory[i] = TDirEntry::fromBytes(b + DirectoryOffset + TDirEntry::Size * i);
    return h;
}
