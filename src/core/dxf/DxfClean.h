#pragma once
// The guard in front of the DXF parser: the file's group pairs are checked and only the groups
// the reader uses are passed on, re-written in one plain form. A DWG, a binary DXF, a broken or
// truncated file and one with too many entities are refused here with their own messages, so the
// parser only ever sees well-formed text.
#include <string>
#include <string_view>

// The clean DXF text; raises TDxfError.
std::string CleanDxf(std::string_view bytes);
