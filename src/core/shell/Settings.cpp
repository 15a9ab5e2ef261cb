/*
 * Seeds the settings file from the shipped defaults, then reads and writes the interface language
 * and window placements in it. Each function opens its own QSettings on the path it is given, so
 * no state is shared but the file itself, and changes are written out at the latest when that
 * object is destroyed.
 */
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Restore and Save both index this array, so its order must match the field order of TWindowRect.
const char* const Keys[] = {"Left", "Top", "Width", "Height"};
const char* const LanguageKey = "Interface/Language";
} // namespace

QString DefaultSettingsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kvarsel";
}

QString SettingsSourceFor(const QString& executable)
{
    const QFileInfo exe(executable);
    // completeBaseName drops just the last suffix: "kvarsel.exe" gives "kvarsel.ini", "a.b.exe"
    // gives "a.b.ini".
    return exe.absoluteDir().filePath(exe.completeBaseName() + ".ini");
}

QString InstallSettingsFile(const QString& source, const QString& folder)
{
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(SettingsFileName);
    if (!QFileInfo::exists(target))
        QFile::copy(source, target); // refuses an existing target, as intended
    // Checked again because the copy may have failed. The owner's bits are added to the existing
    // permissions, not put in their place.
    if (QFileInfo::exists(target))
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString InterfaceLanguageSetting(const QString& settingsFile)
{
    return QSettings(settingsFile, QSettings::IniFormat).value(LanguageKey).toString();
}

void SaveInterfaceLanguageSetting(const QString& settingsFile, const QString& language)
{
    QSettings ini(settingsFile, QSettings::IniFormat);
    if (language.isEmpty())
        ini.remove(LanguageKey);
    else
        ini.setValue(LanguageKey, language);
}

TFormPlacement::TFormPlacement(QString settingsFile, QString section)
    : file_(std::move(settingsFile)), section_(std::move(section))
{
}

std::optional<TWindowRect> TFormPlacement::Restore() const
{
    if (!Active())
        return {};
    QSettings ini(file_, QSettings::IniFormat);
    ini.beginGroup(section_);
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = ini.value(Keys[i]).toInt(&ok);
        // One missing or non-numeric key rejects the whole placement, so a window never gets a mix
        // of stored and default values.
        if (!ok)
            return {};
    }
    // Left and Top are not checked: negative ones are valid on a monitor left of or above the
    // primary.
    if (v[2] <= 0 || v[3] <= 0)
        return {};
    return TWindowRect{v[0], v[1], v[2], v[3]};
}

void TFormPlacement::Save(const TWindowRect& rect) const
{
    if (!Active())
        return;
    QSettings ini(file_, QSettings::IniFormat);
    ini.beginGroup(section_);
    const int v[4] = {rect.Left, rect.Top, rect.Width, rect.Height};
    for (int i = 0; i < 4; ++i)
        ini.setValue(Keys[i], v[i]);
}
