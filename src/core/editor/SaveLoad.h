#pragma once
// Saving and loading a whole project: the header with the project record, then every list's block.
#include <string>

// Writes the project to the file. A failed save leaves an existing file as it was.
void SaveProject(const std::string& fileName);

// Reads the project record and every list's block; the caller has emptied the lists. Redraws.
void LoadProject(const std::string& fileName);
