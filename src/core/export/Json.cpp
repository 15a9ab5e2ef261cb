/*
 * Prints JSON objects to a stream and turns UTF-8 strings into Qt text.
 */
#include "export/Json.h"

#include <QJsonDocument>

#include <ostream>

void WriteJson(std::ostream& out, const QJsonObject& object)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    out.write(bytes.constData(), bytes.size());
}

// The explicit length keeps text after an embedded zero character.
QString JsonText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
