/*
 * Encodes the picture as PNG in memory before the file is created, so a failed encoding leaves
 * whatever is at the path untouched.
 */
#include "Png.h"

#include "platform/BinaryFile.h"

#include <QBuffer>

#include <stdexcept>

void WritePng(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The picture could not be encoded as PNG");
    rt::BinaryFile file(path, rt::BinaryFile::Mode::Create);
    file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    file.close();
}
