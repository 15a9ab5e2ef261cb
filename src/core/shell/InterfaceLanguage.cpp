/*
 * Chooses the interface language and puts its translators into the application. A setting is first
 * resolved to one of two languages, and Install then loads that language's catalogues. The menu
 * command only saves the choice and does not touch the installed translators. The object owns its
 * translators, so they work only as long as it lives.
 */
#include "shell/InterfaceLanguage.h"

#include "platform/Translate.h"
#include "platform/UiServices.h"
#include "shell/MainForm.h"
#include "shell/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The program's own catalogues, built from translations/*.ts into the resources.
const char* const ProgramCatalogues[] = {"window", "plan"};

} // namespace

QString InterfaceLanguageFor(const QString& setting, const QLocale& system)
{
    if (setting == LanguageRussian || setting == LanguageEnglish)
        return setting;
    // With an empty setting, a British English system gives "en" and a German one gives "ru".
    return system.language() == QLocale::English ? LanguageEnglish : LanguageRussian;
}

void InterfaceLanguageCommand(const QString& language)
{
    SaveInterfaceLanguageSetting(MainForm1.SettingsFile, language);
    Ui().ShowInfo(Translate("InterfaceLanguage", "Язык интерфейса сменится при следующем запуске программы."),
                  Translate("InterfaceLanguage", "Язык интерфейса"));
}

TInterfaceTranslation::~TInterfaceTranslation()
{
    Remove();
}

void TInterfaceTranslation::Remove()
{
    // Translators are taken out of the application before clear() destroys them.
    for (auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    translators_.clear();
}

bool TInterfaceTranslation::Install(const QString& language)
{
    Remove();
    bool complete = true;
    auto add = [&](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load or install is destroyed when the lambda ends; the
        // remaining catalogues are still tried.
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
        else
            complete = false;
    };
    if (language == LanguageEnglish) {
        // For English the names are "window_en" and "plan_en".
        for (const char* catalogue : ProgramCatalogues)
            add(QString("%1_%2").arg(catalogue, language), ":/i18n");
    } else {
        add("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return complete;
}
