#pragma once
// The files opened or saved last, newest first, kept in the settings file.
#include <string>
#include <vector>

inline constexpr int RecentFilesKept = 8;

// The list as the settings file holds it; empty without a settings file.
std::vector<std::string> RecentFiles();
// Puts the file at the head of the list, once, and keeps the newest RecentFilesKept.
void AddRecentFile(const std::string& fileName);
