#pragma once
// Reads a DXF file into plain geometry per layer: units from the header, blocks expanded with
// their insert transforms, arcs and bulges as chords. A file it cannot read raises TDxfError
// with a message for the user; nothing is half read.
#include "dxf/DxfDrawing.h"

#include <string>
#include <string_view>

TDxfDrawing ReadDxf(std::string_view bytes);

// Reads the file; a file that cannot be opened raises the platform's file error.
TDxfDrawing ReadDxfFile(const std::string& path);
// The file's bytes as they are, for a reader that keeps them too.
std::string ReadDxfBytes(const std::string& path);
