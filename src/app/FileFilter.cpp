#include "FileFilter.h"

#include <QFileInfo>
#include <QStringList>

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            for (const QString& v : {p, p.toUpper(), p.toLower()})
                if (!patterns.contains(v))
                    patterns << v;
        }
        out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return out.join(";;");
}

QString WithDefaultExtension(const QString& fileName, const QString& ext)
{
    if (fileName.isEmpty() || ext.isEmpty() || QFileInfo(fileName).fileName().contains('.'))
        return fileName;
    return fileName + "." + ext;
}
