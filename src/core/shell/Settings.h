#pragma once
// The settings file "vornak.ini" and the window-placement stores kept in it. The folder is
// always passed in: the program uses DefaultSettingsDirectory(), tests a folder of their own.
#include <QString>

#include <optional>

inline constexpr const char* SettingsFileName = "vornak.ini";

// $XDG_CONFIG_HOME/kvarsel, or ~/.config/kvarsel when the variable is not set.
QString DefaultSettingsDirectory();

// The default settings shipped beside the executable, named like it: ".../kvarsel" -> ".../kvarsel.ini".
QString SettingsSourceFor(const QString& executable);

// Creates the folder, copies source to folder/vornak.ini unless that file exists, then makes the
// file writable (a read-only source gives a read-only copy). A failing copy is not reported: the
// placement stores then start empty. Returns the settings file's path.
QString InstallSettingsFile(const QString& source, const QString& folder);

// The interface language kept in the settings file ([Interface] Language): "ru", "en", or empty
// to follow the system. An absent file or key reads as empty; saving empty removes the key.
QString InterfaceLanguageSetting(const QString& settingsFile);
void SaveInterfaceLanguageSetting(const QString& settingsFile, const QString& language);

struct TWindowRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TWindowRect&) const = default;
};

// A window's position and size in one section of the settings file. An inactive store (no
// file) restores nothing and saves nothing.
class TFormPlacement {
public:
    TFormPlacement() = default;
    TFormPlacement(QString settingsFile, QString section);

    bool Active() const { return !file_.isEmpty(); }
    // The stored placement, if the section holds a complete one with a positive size.
    std::optional<TWindowRect> Restore() const;
    void Save(const TWindowRect& rect) const;

private:
    QString file_;
    QString section_;
};
