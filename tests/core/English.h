#pragma once
// Part of a test run with the English catalogues installed, as the program installs them for an
// English interface; the texts are Russian again (no translator) once it goes out of scope.
#include "core/Cyrillic.h"
#include "detectors/Catalogue.h"
#include "shell/InterfaceLanguage.h"

#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// The application object that translators (and the PDF's fonts) need; one serves the whole
// program, made on first use.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

class TEnglish {
public:
    TEnglish()
    {
        EnsureApplication();
        EXPECT_TRUE(translation_.Install(LanguageEnglish));
    }

private:
    TInterfaceTranslation translation_;
};

// The text without the catalogue's model names: they are data, shown as the catalogue gives them.
inline QString WithoutModelNames(QString text)
{
    for (const TCatalogueFamily& family : CatalogueFamilies())
        for (const TCatalogueModel& m : family.Models)
            text.remove(QString::fromStdString(m.Name));
    return text;
}
