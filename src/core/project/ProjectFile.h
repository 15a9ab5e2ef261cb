#pragma once
// Writing a whole project file and reading its project record.
#include "document/ProjectInfo.h"

#include <cstdint>
#include <functional>
#include <string>

// Writes a project file: the header with the project record and 100 free entries, then the blocks
// that writeBlocks appends (it runs each list's SaveBlock on filePath, starting at position 864).
// The file is built whole under a temporary name beside the target and only then renamed over it,
// so a save that fails part-way leaves the old file as it was. An existing target that may not
// be written, or a directory that may not be written, raises "File access denied".
void WriteProjectFile(const std::string& path, const TProjectInfo& info,
                      const std::function<void(const std::string& filePath, int32_t& position)>& writeBlocks);

// Reads the project record from a project file's header. A file shorter than the header raises
// "Read beyond end of file"; a name longer than 44 raises RangeError.
TProjectInfo ReadProjectHeader(const std::string& path);
