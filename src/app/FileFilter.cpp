/*
 * Works on filters of the form "label|patterns|label|patterns", with patterns split by semicolons:
 * one function turns them into Qt's form, the others find the extension a chosen entry gives a
 * file name.
 */
#include "FileFilter.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList out;
    // "Plan|*.Pln" becomes "Plan (*.Pln *.PLN *.pln)", so both cases match where file names are
    // case-sensitive. A last label without patterns is dropped.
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

namespace {

// The patterns of entry, or none for an entry the filter does not have.
QStringList Patterns(const QString& filter, int entry)
{
    const QStringList parts = filter.split('|');
    // Entries count from 0, so entry 1 has its patterns in part 3.
    const qsizetype at = 2 * qsizetype(entry) + 1;
    return entry >= 0 && at < parts.size() ? parts[at].split(';', Qt::SkipEmptyParts) : QStringList();
}

bool Takes(const QStringList& patterns, const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& p : patterns)
        if (QRegularExpression::fromWildcard(p, Qt::CaseInsensitive).match(name).hasMatch())
            return true;
    return false;
}

} // namespace

QString FilterExtension(const QString& filter, int entry, const QString& defaultExt)
{
    const QStringList patterns = Patterns(filter, entry);
    // With "*.jpg;*.jpeg" a default of "jpeg" is kept, while "png" does not fit and the first
    // pattern gives "jpg".
    if (!defaultExt.isEmpty() && Takes(patterns, "name." + defaultExt))
        return defaultExt;
    const QString ext = patterns.isEmpty() || !patterns.first().startsWith("*.") ? QString() : patterns.first().mid(2);
    // "*.*" leaves "*", which is no extension, so the result is empty.
    return ext.contains('*') || ext.contains('?') ? QString() : ext.toLower();
}

QString NameForFilter(const QString& fileName, const QString& filter, int entry, const QString& defaultExt)
{
    const QString ext = FilterExtension(filter, entry, defaultExt);
    // A dot in the name does not count as an extension: "plan.v2" under "*.pln" becomes
    // "plan.v2.pln".
    if (fileName.isEmpty() || ext.isEmpty() || Takes(Patterns(filter, entry), fileName))
        return fileName;
    return fileName + "." + ext;
}
