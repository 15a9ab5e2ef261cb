/*
 * Moves blocks between memory and a project file through the directory in the file's header. A
 * save reads the header, claims the first free entry, writes the data at the caller's position,
 * moves that position past the data and rewrites the header last. A load finds its entries by kind
 * and seeks to the offsets stored there. Element records have a fixed size and are counted in the
 * entry; byte blocks either carry their own length or are read on towards the end of the file.
 * Passing one position variable from save to save lays the blocks one after another.
 */
#include "project/BlockIO.h"

#include "model/ElementKinds.h"
#include "model/PlanPoint.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Records move through a buffer of bounded size, whatever a directory claims.
constexpr std::size_t RecordsPerChunk = 512;

} // namespace

// The limit itself is allowed: a corner at exactly MaxPlanCoordinate passes, one unit more raises
// RunError. Corners are tried from 1 to 4 and the message gives the first bad one; kind and number
// serve only that message.
void RequireInsideExtent(const TElementData& record, uint8_t kind, std::size_t number)
{
    for (int i = 1; i <= 4; ++i) {
        const int32_t x = record.cornerX(i), y = record.cornerY(i);
        if (x < -MaxPlanCoordinate || x > MaxPlanCoordinate || y < -MaxPlanCoordinate || y > MaxPlanCoordinate)
            throw rt::RunError(
                WithArgs(Translate("ProjectFile", "Элемент %1 (%2) лежит за пределами плана: угол (%3, %4), "
                                                  "а координаты плана не выходят за ±%5"),
                         std::to_string(number), QString::fromStdString(KindName(kind)).toLower().toStdString(),
                         std::to_string(x), std::to_string(y), std::to_string(MaxPlanCoordinate)));
    }
}


void OpenForLoading(rt::BinaryFile& file, const std::string& path)
{
    try {
        file.open(path, rt::BinaryFile::Mode::ReadWrite);
    } catch (const rt::IoError& e) {
        // Only the access-denied text leads to the read-only attempt, so any other failure, such
        // as a missing file, reaches the caller unchanged.
        if (std::string_view(e.what()) != rt::FileAccessDeniedText)
            throw;
        file.open(path, rt::BinaryFile::Mode::Read);
    }
}

TFileHeader ReadFileHeader(rt::BinaryFile& file)
{
    TFileHeader::Bytes bytes;
    file.read(bytes.data(), bytes.size());
    return TFileHeader::fromBytes(bytes.data());
}

void SaveBlock(const std::string& path, uint8_t kind, const std::vector<TElementData>& records, int32_t& position)
{
    rt::BinaryFile file(path, rt::BinaryFile::Mode::ReadWrite);
    TFileHeader header = ReadFileHeader(file);
    // Kind 0 finds a free entry, and a full directory fails here before anything is written. The
    // reference points into header, so the fields set through it are what toBytes stores at the
    // end.
    TDirEntry& entry = header.Directory[header.findEntry(0)];
    entry.BlockKind = kind;
    entry.BlockOffset = position;

    file.seek(position);
    std::vector<uint8_t> chunk;
    // 1200 records, for example, go out as chunks of 512, 512 and 176.
    for (std::size_t at = 0; at < records.size(); at += RecordsPerChunk) {
        const std::size_t n = std::min(RecordsPerChunk, records.size() - at);
        chunk.resize(n * TElementData::Size);
        for (std::size_t i = 0; i < n; ++i) {
            const TElementData::Bytes b = records[at + i].toBytes();
            std::copy(b.begin(), b.end(), chunk.begin() + static_cast<std::ptrdiff_t>(i * TElementData::Size));
        }
        file.write(chunk.data(), chunk.size());
    }
    // An empty block still gets its entry, with a count of 0, and the next block then starts at
    // the same offset. Otherwise the end must fit the directory's signed 32-bit offset.
    if (!records.empty()) {
        const int64_t end = file.position();
        rt::checkRange(end, 0, std::numeric_limits<int32_t>::max());
        position = static_cast<int32_t>(end);
    }
    // When the count does not fit 16 bits this raises after position has moved on, while the
    // stored directory still lacks the entry.
    entry.RecordCount = rt::toU16(static_cast<int64_t>(records.size()));

    const TFileHeader::Bytes bytes = header.toBytes();
    file.seek(0);
    file.write(bytes.data(), bytes.size());
    file.close();
}

void LoadBlock(const std::string& path, uint8_t kind, const std::function<void(const TElementData&)>& add)
{
    rt::BinaryFile file;
    OpenForLoading(file, path);
    const TFileHeader header = ReadFileHeader(file);
    const TDirEntry entry = header.Directory[header.findEntry(kind)];

    file.seek(entry.BlockOffset);
    // Counts the whole records between the offset and the end of the file, and 0 when the offset
    // lies past the end. With 10 records claimed and space for seven and a half, room and left are
    // both 7.
    const int64_t room = std::max<int64_t>(0, file.size() - entry.BlockOffset) / TElementData::Size;
    std::size_t left = static_cast<std::size_t>(std::min<int64_t>(entry.RecordCount, room));
    std::vector<uint8_t> chunk(std::min(left, RecordsPerChunk) * TElementData::Size);
    std::size_t number = 0;
    while (left > 0) {
        const std::size_t n = std::min(left, RecordsPerChunk);
        file.read(chunk.data(), n * TElementData::Size);
        for (std::size_t i = 0; i < n; ++i) {
            const TElementData record = TElementData::fromBytes(chunk.data() + i * TElementData::Size);
            // The number runs on across chunks, so it is the record's place in the block. The
            // check comes before add, so the caller never receives the bad record but already has
            // those before it.
            RequireInsideExtent(record, kind, ++number);
            add(record);
        }
        left -= n;
    }
    // The shortfall is reported only now, after the whole records were handed over: 10 claimed
    // with room for 7 means seven calls of add and then the error.
    if (entry.RecordCount > room)
        throw rt::IoError(rt::ReadBeyondEndText);
    file.close();
}

void SaveBytesBlock(const std::string& path, uint8_t kind, const QByteArray& bytes, int32_t& position)
{
    rt::BinaryFile file(path, rt::BinaryFile::Mode::ReadWrite);
    TFileHeader header = ReadFileHeader(file);
    TDirEntry& entry = header.Directory[header.findEntry(0)];
    entry.BlockKind = kind;
    entry.BlockOffset = position;
    // The count is 1 whatever the size, so the directory does not tell how long the block is; a
    // reader must learn that from the bytes themselves.
    entry.RecordCount = 1;
    file.seek(position);
    file.write(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    // An end beyond the signed 32-bit range fails here, before the header is rewritten, so the
    // stored directory does not gain the entry.
    const int64_t end = file.position();
    rt::checkRange(end, 0, std::numeric_limits<int32_t>::max());
    position = static_cast<int32_t>(end);
    const TFileHeader::Bytes headerBytes = header.toBytes();
    file.seek(0);
    file.write(headerBytes.data(), headerBytes.size());
    file.close();
}

std::optional<QByteArray> LoadBytesBlock(const std::string& path, uint8_t kind, qint64 maxBytes)
{
    rt::BinaryFile file;
    OpenForLoading(file, path);
    const TFileHeader header = ReadFileHeader(file);
    // Searches directly instead of through findEntry, because a missing kind is an ordinary result
    // here and not a RangeError.
    const auto entry = std::find_if(header.Directory.begin(), header.Directory.end(),
                                    [&](const TDirEntry& e) { return e.BlockKind == kind; });
    if (entry == header.Directory.end())
        return std::nullopt;
    // An offset equal to the file size passes and gives an empty array.
    if (entry->BlockOffset < 0 || entry->BlockOffset > file.size())
        throw rt::IoError(rt::ReadBeyondEndText);
    file.seek(entry->BlockOffset);
    // Blocks stored after this one come along too, up to maxBytes, so the caller's decoder has to
    // know where its own data ends.
    QByteArray bytes(static_cast<qsizetype>(std::min<int64_t>(file.size() - entry->BlockOffset, maxBytes)),
                     Qt::Uninitialized);
    file.read(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size()));
    file.close();
    return bytes;
}

std::vector<QByteArray> LoadSizedBlocks(const std::string& path, uint8_t kind, qint64 maxBytes)
{
    rt::BinaryFile file;
    OpenForLoading(file, path);
    const TFileHeader header = ReadFileHeader(file);
    std::vector<QByteArray> blocks;
    for (const TDirEntry& entry : header.Directory) {
        if (entry.BlockKind != kind)
            continue;
        // The sum is made in 64 bits, since an offset close to the 32-bit maximum would overflow
        // when 4 is added.
        if (entry.BlockOffset < 0 || int64_t(entry.BlockOffset) + 4 > file.size())
            throw rt::IoError(rt::ReadBeyondEndText);
        file.seek(entry.BlockOffset);
        std::array<uint8_t, 4> head{};
        file.read(head.data(), head.size());
        const uint32_t length = qFromLittleEndian<uint32_t>(head.data());
        // Tested before the array is allocated, so a damaged length cannot ask for a huge one.
        // With an offset of 1000 in a file of 1100 bytes, the length may be at most 96.
        if (length > maxBytes || int64_t(length) > file.size() - entry.BlockOffset - 4)
            throw rt::IoError(rt::ReadBeyondEndText);
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        file.read(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
        blocks.push_back(std::move(bytes));
    }
    file.close();
    return blocks;
}

void SaveSizedBlock(const std::string& path, uint8_t kind, const QByteArray& bytes, int32_t& position)
{
    std::array<char, 4> length{};
    qToLittleEndian(static_cast<uint32_t>(bytes.size()), length.data());
    // The stored length leaves out its own four bytes: 10 bytes make a block of 14, and position
    // advances by 14.
    SaveBytesBlock(path, kind, QByteArray(length.data(), length.size()) + bytes, position);
}
