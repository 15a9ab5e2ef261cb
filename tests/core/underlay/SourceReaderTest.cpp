// Source files that cannot serve as an underlay are refused with a message, whatever they claim.
#include "UnderlayFixtures.h"

#include "platform/Errors.h"
#include "underlay/SourceReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A BMP header for a picture of width x height pixels at 24 bits, without its pixels.
QByteArray BmpHeaderClaiming(int32_t width, int32_t height)
{
    // 14 bytes of file header and 40 of picture header. What is not set below stays zero,
    // including the compression field, which means plain pixels.
    QByteArray b(54, '\0');
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    // The claimed file size matches the bytes really returned, 54 + 3000, so only the picture's
    // dimensions are out of proportion: 100000 x 100000 pixels at 3 bytes would need 30 GB.
    put32(2, 54 + 3u * 1000);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    qToLittleEndian(uint16_t(1), b.data() + 26);
    qToLittleEndian(uint16_t(24), b.data() + 28);
    return b + QByteArray(3000, '\x7f');
}

struct BrokenSource {
    const char* Name;
    // A function and not the bytes, so that pictures are drawn and encoded when the test runs and
    // not while the cases are being registered.
    QByteArray (*Bytes)();
};

class BrokenSourceFile : public testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenSourceFile, IsRefusedWithAMessage)
{
    QTemporaryDir dir;
    // No extension, so the name gives no hint of the kind.
    const QString path = dir.filePath("source");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().Bytes());
    file.close();
    try {
        // The chooser always picks the first page. A cancelled choice would return nothing instead
        // of throwing.
        ReadUnderlaySource(path.toStdString(), [](int) { return std::optional<int>(0); });
        FAIL() << "accepted";
    } catch (const rt::InputError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSourceFile,
    testing::Values(
        BrokenSource{"TruncatedPng", [] { const QByteArray png = Encoded(MarkedPicture(), "PNG"); return png.left(png.size() / 2); }},
        BrokenSource{"TextCalledPdf", [] { return QByteArray("this is not a document\n"); }},
        BrokenSource{"PdfHeadOnly", [] { return QByteArray("%PDF-1.4\nnothing follows\n"); }},
        BrokenSource{"HugeClaimedPicture", [] { return BmpHeaderClaiming(100000, 100000); }},
        BrokenSource{"Empty", [] { return QByteArray(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SourceFile, AboveTheSizeLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Encoded(MarkedPicture(), "PNG"));
    // The file still begins with a valid PNG, so its size, one byte over the limit, is the only
    // ground for refusal.
    ASSERT_TRUE(file.resize(MaxUnderlayFileBytes + 1)); // sparse: costs no disk
    file.close();
    EXPECT_THROW(ReadUnderlaySource(path.toStdString(), {}), rt::InputError);
}

TEST(SourceFile, CancelledPageChoiceGivesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("three.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MarkedPdf());
    file.close();
    // Cancelling is not an error and gives an empty result. Page 3 is one, since indices count
    // from 0 and the three pages are 0 to 2.
    EXPECT_FALSE(ReadUnderlaySource(path.toStdString(), [](int) { return std::optional<int>(); }).has_value());
    EXPECT_THROW(ReadUnderlaySource(path.toStdString(), [](int) { return std::optional<int>(3); }), rt::InputError);
}

} // namespace
