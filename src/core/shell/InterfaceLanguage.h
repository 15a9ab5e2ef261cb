#pragma once
// The language the program speaks: Russian (the source texts, with Qt's own dialogs translated
// to match) or English (the program's catalogues; Qt's dialogs are English already).
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

inline constexpr const char* LanguageRussian = "ru";
inline constexpr const char* LanguageEnglish = "en";

// The language for a setting "ru", "en" or anything else (follow the system): English when
// asked for or when the system's language is English, Russian otherwise.
QString InterfaceLanguageFor(const QString& setting, const QLocale& system);

// "Язык интерфейса": keeps the choice ("ru", "en", or empty to follow the system) in the settings
// file. The translators are installed once at start, so the user is told the change comes then.
void InterfaceLanguageCommand(const QString& language);

// Installs the translators of one language for the application's lifetime (or its own).
class TInterfaceTranslation {
public:
    TInterfaceTranslation() = default;
    TInterfaceTranslation(const TInterfaceTranslation&) = delete;
    TInterfaceTranslation& operator=(const TInterfaceTranslation&) = delete;
    ~TInterfaceTranslation();

    // Replaces what was installed. False when a catalogue of the language could not be loaded;
    // the texts that could not be translated then stay Russian.
    bool Install(const QString& language);

private:
    void Remove();
    std::vector<std::unique_ptr<QTranslator>> translators_;
};
