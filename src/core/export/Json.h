#pragma once
// JSON output: indented UTF-8, as the command-line tool prints it.
#include <QJsonObject>

#include <iosfwd>
#include <string>

// Writes the object as indented UTF-8 JSON followed by a line break.
void WriteJson(std::ostream& out, const QJsonObject& object);

// A UTF-8 text as a JSON string value.
QString JsonText(const std::string& utf8);
