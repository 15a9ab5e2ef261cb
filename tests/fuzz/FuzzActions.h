#pragma once
// What the fuzz targets and their replay test do with one input: the program's own operations
// on arbitrary bytes taken as a project file. A run-time error of the program (with its text)
// is an expected result and is swallowed; anything else escapes as a finding.
#include <cstddef>
#include <cstdint>

// Loads the bytes as a project, saves it, loads that back and saves again: both saves must give
// the same bytes.
void LoadSaveLoad(const uint8_t* data, std::size_t size);

// Loads the bytes as a project, runs the strength analysis and the report figures, then a few
// ticks of the wave display.
void AnalyseAndTick(const uint8_t* data, std::size_t size);

// Puts the bytes on the clipboard as elements of ours and pastes them into an empty plan on the
// canvas; what was pasted must save and load back.
void PasteAndSave(const uint8_t* data, std::size_t size);

// Reads the bytes as a DXF drawing and imports every layer into an empty plan, the layers taking
// the roles walls, doors, windows, other objects and only underlay in turn; then runs the plan
// check.
void ReadAndImportDxf(const uint8_t* data, std::size_t size);
