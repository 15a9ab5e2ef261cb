/*
 * Keeps the recent-files list as numbered keys in one section of the settings file. Adding a file
 * reads the whole list, reorders it in memory and rewrites the section.
 */
#include "shell/RecentFiles.h"

#include "shell/MainForm.h"

#include <QSettings>
#include <algorithm>

namespace {
constexpr const char* Section = "RecentFiles";

QString Key(int i) { return QString("%1/File%2").arg(Section).arg(i + 1); }
} // namespace

std::vector<std::string> RecentFiles()
{
    std::vector<std::string> files;
    if (MainForm1.SettingsFile.isEmpty())
        return files;
    const QSettings settings(MainForm1.SettingsFile, QSettings::IniFormat);
    for (int i = 0; i < RecentFilesKept; ++i) {
        // Keys run from File1 to File8; an absent one reads as empty and is skipped, so gaps close
        // up.
        const QString file = settings.value(Key(i)).toString();
        if (!file.isEmpty())
            files.push_back(file.toStdString());
    }
    return files;
}

void AddRecentFile(const std::string& fileName)
{
    if (MainForm1.SettingsFile.isEmpty())
        return;
    std::vector<std::string> files = RecentFiles();
    // Matches the exact string: another spelling of the same path stays as a separate entry.
    std::erase(files, fileName);
    files.insert(files.begin(), fileName);
    files.resize(std::min<std::size_t>(files.size(), RecentFilesKept));
    QSettings settings(MainForm1.SettingsFile, QSettings::IniFormat);
    // Clears the section first, so a shorter list leaves no stale keys behind.
    settings.remove(Section);
    for (std::size_t i = 0; i < files.size(); ++i)
        settings.setValue(Key(static_cast<int>(i)), QString::fromStdString(files[i]));
}
