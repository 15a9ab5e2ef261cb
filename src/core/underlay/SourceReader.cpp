/*
 * Turns a file or bytes already in memory into a decoded underlay source. ReadUnderlaySource
 * checks the size, settles the kind from the name or the content, asks for a page if a PDF has
 * several, and hands over to DecodeUnderlaySource, which saved blocks also go through. Images and
 * PDF pages end up as an opaque picture of bounded size with a map from its pixels back to source
 * units; DXF drawings become lines instead. The original bytes stay in the source, so it can be
 * saved and decoded again.
 */
#include "underlay/SourceReader.h"

#include "underlay/DxfLines.h"

#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Pixels of a decoded image at most (four bytes each): a header claiming more is refused unread.
constexpr qint64 MaxDecodedPixels = 64LL * 1024 * 1024;
// Pixels of the picture kept for drawing: a larger one is scaled down to this.
constexpr double MaxKeptPixels = 24.0 * 1024 * 1024;
// A PDF page is rendered at this resolution unless its long side would pass the bound.
constexpr double PdfPixelsPerPoint = 150.0 / 72.0;

// The macro only marks the text for translation; the lookup happens in refuse, when the message is
// needed.
constexpr const char* NotASource = QT_TRANSLATE_NOOP("Underlay",
                                                     "Формат файла не поддерживается: подложкой может быть "
                                                     "изображение PNG, JPEG, BMP, GIF, TIFF, страница PDF или чертёж DXF");
constexpr const char* NotAPdf = QT_TRANSLATE_NOOP("Underlay", "Файл не является документом PDF или повреждён");

[[noreturn]] void refuse(const char* text) { throw rt::InputError(Translate("Underlay", text)); }

// Drawn over white: the picture is always shown over a white sheet.
QImage opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter p(&white);
    p.drawImage(0, 0, image);
    return white;
}

// Keeps the long side and the pixels within their bounds; returns the factor from the kept
// pixels to the original ones.
double fitLongSide(QImage& picture)
{
    const int longSide = std::max(picture.width(), picture.height());
    const double pixels = double(picture.width()) * picture.height();
    // The stricter bound wins. A 10000 by 1000 picture is limited by its side: 10000 / 8000 =
    // 1.25, giving 8000 by 800. A square of 8000 passes the side bound but not the pixel bound,
    // and comes down to about 5016 a side.
    const double factor = std::max(double(longSide) / MaxUnderlayPictureSide, std::sqrt(pixels / MaxKeptPixels));
    if (factor <= 1.0)
        return 1.0;
    // A thin strip could round down to nothing: 20000 by 1 has the factor 2.5 and a height of 0.4,
    // so each side is held at one pixel or more.
    picture = picture.scaled(QSize(std::max(1, int(picture.width() / factor)), std::max(1, int(picture.height() / factor))),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return factor;
}

void decodeImage(TUnderlaySource& source)
{
    QBuffer buffer(&source.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The limit is in megabytes: 64 Mi pixels of four bytes make 256. It also covers formats whose
    // header gives no size, which the check below cannot judge.
    reader.setAllocationLimit(int(MaxDecodedPixels * 4 / (1024 * 1024)));
    const QSize claimed = reader.size();
    // The product is taken in 64 bits, since two sides of 50000 already overflow an int.
    if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > MaxDecodedPixels)
        throw rt::InputError(WithArgs(Translate("Underlay", "Изображение слишком велико: %1 × %2 пикселей (не более "
                                                            "%3 мегапикселей)"),
                                      std::to_string(claimed.width()), std::to_string(claimed.height()),
                                      std::to_string(MaxDecodedPixels / (1024 * 1024))));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        refuse(QT_TRANSLATE_NOOP("Underlay",
                                 "Не удалось прочитать изображение: файл повреждён или его формат не поддерживается"));
    // Size and Bounds are taken before the picture is shrunk, so source units remain the file's
    // own pixels whatever size is kept for drawing.
    source.Size = image.size();
    source.Bounds = QRectF(QPointF(), source.Size);
    source.Picture = opaque(image);
    const double factor = fitLongSide(source.Picture);
    source.PictureToSource = QTransform::fromScale(factor, factor);
}

// QtPdf reads from a file by name synchronously; the bytes go through a private temporary file.
class TPdf {
public:
    explicit TPdf(const QByteArray& bytes)
    {
        // The flush matters because the document opens the file by name and would otherwise miss
        // bytes still in the buffer. Bytes without the PDF mark are refused before a file is
        // created.
        if (!bytes.startsWith("%PDF-") || !file_.open() || file_.write(bytes) != bytes.size() || !file_.flush())
            refuse(NotAPdf);
        if (document_.load(file_.fileName()) != QPdfDocument::Error::None || document_.pageCount() < 1)
            refuse(NotAPdf);
    }
    QPdfDocument& document() { return document_; }

private:
    // Members are destroyed in reverse order, so the document lets go of the file before the file
    // is removed. Keep this order.
    QTemporaryFile file_;
    QPdfDocument document_;
};

void decodePdfPage(TUnderlaySource& source)
{
    TPdf pdf(source.Bytes);
    QPdfDocument& document = pdf.document();
    if (source.Page < 0 || source.Page >= document.pageCount())
        throw rt::InputError(WithArgs(Translate("Underlay", "В документе PDF нет страницы %1: страниц в нём %2"),
                                      std::to_string(source.Page + 1), std::to_string(document.pageCount())));
    const QSizeF points = document.pagePointSize(source.Page);
    // Both sides are divisors below, so an empty or NaN page size has to stop here.
    if (!(points.width() > 0 && points.height() > 0))
        refuse(NotAPdf);
    const double longSide = std::max(points.width(), points.height());
    // The smallest of the wanted resolution, the side bound and the pixel bound. A page of 595 by
    // 842 points keeps 150 / 72 = 2.083 and renders at 1240 by 1754.
    const double perPoint = std::min({PdfPixelsPerPoint, MaxUnderlayPictureSide / longSide,
                                      std::sqrt(MaxKeptPixels / (points.width() * points.height()))});
    const QSize pixels(std::max(1, int(std::lround(points.width() * perPoint))),
                       std::max(1, int(std::lround(points.height() * perPoint))));
    const QImage page = document.render(source.Page, pixels);
    if (page.isNull())
        refuse(NotAPdf);
    // The source unit of a PDF is the point, not the rendered pixel, so calibration does not
    // depend on the rendering resolution.
    source.Size = points;
    source.Bounds = QRectF(QPointF(), source.Size);
    source.Picture = opaque(page);
    // Each axis has its own factor because the pixel counts were rounded separately; this way the
    // picture covers the page exactly.
    source.PictureToSource =
        QTransform::fromScale(points.width() / pixels.width(), points.height() / pixels.height());
}

} // namespace

TUnderlayKind SourceKindOf(const QByteArray& bytes)
{
    if (bytes.startsWith("%PDF-"))
        return TUnderlayKind::PdfPage;
    if (LooksLikeDxf(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return TUnderlayKind::DxfLines;
    // QBuffer needs a non-const array; the copy shares its data with bytes, so it costs little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::imageFormat(&buffer).isEmpty())
        refuse(NotASource);
    return TUnderlayKind::Image;
}

int PdfPageCount(const QByteArray& bytes)
{
    TPdf pdf(bytes);
    return pdf.document().pageCount();
}

TUnderlaySource DecodeUnderlaySource(const QByteArray& bytes, TUnderlayKind kind, const std::string& fileName,
                                     int page)
{
    // DXF bytes leave here with a source built elsewhere. The parser's own error is turned into an
    // InputError, so callers handle one kind of failure.
    if (kind == TUnderlayKind::DxfLines) {
        try {
            return DxfLinesSource(ReadDxf(std::string_view(bytes.constData(), std::size_t(bytes.size()))), bytes,
                                  fileName);
        } catch (const TDxfError& e) {
            throw rt::InputError(e.what());
        }
    }
    TUnderlaySource source;
    source.Kind = kind;
    source.FileName = fileName;
    // A page means something only for a PDF; DecodeUnderlayBlock refuses a block of another kind
    // whose page is not 0.
    source.Page = kind == TUnderlayKind::PdfPage ? page : 0;
    source.Bytes = bytes;
    switch (kind) {
    case TUnderlayKind::Image:
        decodeImage(source);
        break;
    case TUnderlayKind::PdfPage:
        decodePdfPage(source);
        break;
    default:
        refuse(NotASource);
    }
    return source;
}

std::optional<TUnderlaySource> ReadUnderlaySource(const std::string& path, const TPageChooser& choosePage)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw rt::InputError(WithArgs(Translate("Underlay", "Не удалось открыть файл «%1»"),
                                      QFileInfo(file).fileName().toStdString()));
    if (file.size() > MaxUnderlayFileBytes)
        throw rt::InputError(WithArgs(Translate("Underlay", "Файл подложки больше %1 МБ"),
                                      std::to_string(MaxUnderlayFileBytes / (1024 * 1024))));
    // One byte over the limit is asked for, so a file that grew after the size check, or did not
    // report its size, is still caught.
    const QByteArray bytes = file.read(MaxUnderlayFileBytes + 1);
    if (bytes.size() > MaxUnderlayFileBytes)
        throw rt::InputError(WithArgs(Translate("Underlay", "Файл подложки больше %1 МБ"),
                                      std::to_string(MaxUnderlayFileBytes / (1024 * 1024))));
    // A drawing is told by its name as well as its first bytes, so a damaged one gets the reader's word.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == "dwg")
        throw rt::InputError(DwgRefusalText());
    const TUnderlayKind kind = suffix == "dxf" ? TUnderlayKind::DxfLines : SourceKindOf(bytes);
    int page = 0;
    if (kind == TUnderlayKind::PdfPage) {
        const int pages = PdfPageCount(bytes);
        if (pages > 1) {
            // A missing chooser counts as a cancel. A PDF of one page never asks and uses page 0.
            const std::optional<int> chosen = choosePage ? choosePage(pages) : std::nullopt;
            if (!chosen)
                return std::nullopt;
            page = *chosen;
        }
    }
    return DecodeUnderlaySource(bytes, kind, QFileInfo(file).fileName().toStdString(), page);
}
