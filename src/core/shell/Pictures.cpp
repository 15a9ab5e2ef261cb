/*
 * Loads a picture, testing for the file first so that a missing one and an unreadable one give
 * different errors.
 */
#include "shell/Pictures.h"

#include "platform/Errors.h"

#include <QFileInfo>

QImage LoadPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw rt::IoError(std::string(rt::FileNotFoundText) + ": " + path.toStdString());
    QImage image(path);
    if (image.isNull())
        throw rt::IoError("Bitmap image is not valid: " + path.toStdString());
    return image;
}
