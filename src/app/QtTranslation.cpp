/*
 * Loads Qt's Russian texts and installs them only if loading succeeded.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The application keeps a pointer to translator, so it must outlive its use.
bool InstallQtTranslation(QTranslator& translator)
{
    return translator.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}
