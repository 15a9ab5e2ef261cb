/*
 * Writes an underlay to a block of bytes and reads it back. The block holds a version, a header
 * with its own length, the source's original bytes raw or compressed, and for DXF the names of
 * hidden layers. The decoded picture or lines are not stored: reading decodes the bytes again
 * through DecodeUnderlaySource, under the same limits as a fresh file. The two functions must
 * handle fields in the same order, and a damaged block raises rt::RunError rather than the
 * InputError of a file the user picked.
 */
#include "underlay/UnderlayBlock.h"

#include "underlay/SourceReader.h"

#include "platform/ByteStream.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr uint16_t BlockVersion = 1;
constexpr uint8_t StoredRaw = 0, StoredCompressed = 1;
constexpr uint8_t FlagShown = 1, FlagLocked = 2;
// Only a source whose first bytes shrink this much is compressed (pictures and PDFs rarely do;
// DXF text does).
constexpr double WorthCompressing = 0.9;
constexpr qsizetype SampleBytes = 64 * 1024;
constexpr qsizetype MaxNameCharacters = 255;
// A DXF layer's name is at most 255 characters; its bytes in UTF-8 fit this.
constexpr qsizetype MaxLayerNameBytes = 1024;

[[noreturn]] void Damaged()
{
    throw rt::RunError(Translate("Underlay", "Подложка в файле повреждена"));
}

using TWriter = TByteWriter;

class TReader : public TByteReader {
public:
    explicit TReader(const QByteArray& in) : TByteReader(in, &Damaged) {}
    [[noreturn]] static void damaged() { Damaged(); }
};

// At most MaxNameCharacters characters, never cut inside one: a name read back saves the same.
QByteArray storedName(const std::string& fileName)
{
    // The limit counts UTF-16 units, so it can split a pair. After 254 letters, a character of two
    // units would leave its first half as the 255th; that half is dropped and 254 remain.
    QString name = QString::fromStdString(fileName).left(MaxNameCharacters);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    return name.toUtf8();
}

bool worthCompressing(const QByteArray& bytes)
{
    const QByteArray sample = bytes.left(SampleBytes);
    // Only the sample is compressed for the test, which spares a large picture a wasted full pass.
    // A full sample of 65536 bytes must shrink below about 58982. Empty input stays raw.
    return !sample.isEmpty() && qCompress(sample).size() < sample.size() * WorthCompressing;
}

// qCompress puts the length it was given, big-endian, ahead of the stream.
QByteArray uncompressBounded(const QByteArray& stored, uint32_t length)
{
    // qUncompress sizes its output from this prefix, so the prefix is matched to the block's own
    // length and bounded before the call.
    if (stored.size() < 4 || qFromBigEndian<uint32_t>(stored.constData()) != length ||
        length > MaxUnderlayFileBytes)
        TReader::damaged();
    const QByteArray bytes = qUncompress(stored);
    // A broken stream makes qUncompress return an empty array, which shows up here as a wrong
    // size.
    if (bytes.size() != qsizetype(length))
        TReader::damaged();
    return bytes;
}

} // namespace

QByteArray EncodeUnderlayBlock(const TUnderlay& underlay)
{
    const TUnderlaySource& source = *underlay.Source;
    TWriter header;
    header.put(uint8_t(source.Kind));
    header.put(uint8_t((underlay.Shown ? FlagShown : 0) | (underlay.Locked ? FlagLocked : 0)));
    header.put(uint8_t(underlay.Opacity));
    // A spare byte, which the reader takes and ignores.
    header.put(uint8_t(0));
    header.put(uint16_t(source.Page));
    const QTransform& m = underlay.ToPlan;
    // The third column is left out because the map is affine; the reader rebuilds it from these
    // six values in the same order.
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        header.put(v);
    const QByteArray name = storedName(source.FileName);
    header.put(uint16_t(name.size()));
    header.Out.append(name);

    const bool compress = worthCompressing(source.Bytes);
    const QByteArray stored = compress ? qCompress(source.Bytes) : source.Bytes;
    TWriter block;
    block.put(BlockVersion);
    // The reader jumps to the header's end by this length, so extra fields at the end of the
    // header would be passed over.
    block.put(uint16_t(header.Out.size()));
    block.Out.append(header.Out);
    block.put(uint8_t(compress ? StoredCompressed : StoredRaw));
    // The unpacked length is written for both methods; for raw bytes the reader requires it to
    // equal the stored length.
    block.put(uint32_t(source.Bytes.size()));
    block.put(uint32_t(stored.size()));
    block.Out.append(stored);
    // Other kinds write no layer list, not even a zero count, and the reader expects none for
    // them.
    if (source.Kind == TUnderlayKind::DxfLines) {
        block.put(uint32_t(underlay.HiddenLayers.size()));
        for (const std::string& layer : underlay.HiddenLayers) {
            const QByteArray name = QByteArray::fromStdString(layer).left(MaxLayerNameBytes);
            block.put(uint16_t(name.size()));
            block.Out.append(name);
        }
    }
    return block.Out;
}

TUnderlay DecodeUnderlayBlock(const QByteArray& block)
{
    TReader in(block);
    const uint16_t version = in.get<uint16_t>();
    if (version != BlockVersion)
        throw rt::RunError(WithArgs(Translate("Underlay", "Подложка записана в версии %1, которую эта программа "
                                                          "не читает"),
                                    std::to_string(version)));
    const uint16_t headerLength = in.get<uint16_t>();
    // Counted from just after the length field, where the header's first byte lies.
    const qsizetype headerEnd = in.at() + headerLength;
    const auto kind = TUnderlayKind(in.get<uint8_t>());
    const uint8_t flags = in.get<uint8_t>();
    const uint8_t opacity = in.get<uint8_t>();
    in.get<uint8_t>();
    const uint16_t page = in.get<uint16_t>();
    std::array<double, 6> m{};
    for (double& v : m)
        v = in.getDouble();
    const QByteArray name = in.take(in.get<uint16_t>());
    in.skipTo(headerEnd);
    // The kind was cast from a raw byte, so it is checked before use. The name's size is bounded
    // first, at four UTF-8 bytes a character, and then the name must survive storedName unchanged,
    // which rules out broken UTF-8 and names that saving would cut.
    if ((kind != TUnderlayKind::Image && kind != TUnderlayKind::PdfPage && kind != TUnderlayKind::DxfLines) ||
        opacity > 100 ||
        (kind != TUnderlayKind::PdfPage && page != 0) || name.size() > MaxNameCharacters * 4 ||
        storedName(name.toStdString()) != name)
        TReader::damaged();
    for (double v : m)
        if (!std::isfinite(v))
            TReader::damaged();

    const uint8_t method = in.get<uint8_t>();
    const uint32_t length = in.get<uint32_t>();
    const uint32_t storedLength = in.get<uint32_t>();
    // Both lengths come from the file and are bounded before any bytes are taken by them.
    if (length > MaxUnderlayFileBytes || storedLength > MaxUnderlayBlockBytes)
        TReader::damaged();
    const QByteArray stored = in.take(qsizetype(storedLength));
    QByteArray bytes;
    if (method == StoredCompressed)
        bytes = uncompressBounded(stored, length);
    else if (method == StoredRaw && storedLength == length)
        bytes = stored;
    else
        TReader::damaged();

    TUnderlay underlay;
    if (kind == TUnderlayKind::DxfLines) {
        // The hidden layers' names follow the source; each takes at least its length's two bytes.
        const uint32_t hidden = in.get<uint32_t>();
        // A cheap ceiling on the loop: a block of 1000 bytes cannot hold more than 500 names.
        if (hidden > uint32_t(block.size() / 2))
            TReader::damaged();
        for (uint32_t i = 0; i < hidden; ++i) {
            const uint16_t length = in.get<uint16_t>();
            if (length > MaxLayerNameBytes)
                TReader::damaged();
            underlay.HiddenLayers.insert(in.take(length).toStdString());
        }
    }
    // The bytes may be intact in the block and still not decode; the reason is kept inside the
    // message about the damaged block.
    try {
        underlay.Source = std::make_shared<const TUnderlaySource>(
            DecodeUnderlaySource(bytes, kind, name.toStdString(), page));
    } catch (const rt::InputError& e) {
        throw rt::RunError(WithArgs(Translate("Underlay", "Подложка в файле повреждена: %1"), std::string(e.what())));
    }
    underlay.ToPlan = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    underlay.Opacity = opacity;
    // Only the two known bits are read; others are ignored and are not kept on the next save.
    underlay.Shown = flags & FlagShown;
    underlay.Locked = flags & FlagLocked;
    return underlay;
}
