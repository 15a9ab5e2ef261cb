/*
 * Delegates the lookup to Qt and converts its result to UTF-8.
 */
#include "platform/Translate.h"

#include <QCoreApplication>

std::string Translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}
