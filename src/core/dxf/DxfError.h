#pragma once
// A DXF file the program cannot read; the text tells the user why.
#include "platform/Errors.h"

class TDxfError : public rt::RunError {
public:
    using rt::RunError::RunError;
};

// The most entities a drawing may hold, counting each use of a block's contents.
inline constexpr long MaxDxfEntities = 1'000'000;

// The message for a drawing with more than MaxDxfEntities.
std::string TooManyEntitiesText();
// The message for a DWG file: the user converts it to DXF first.
std::string DwgRefusalText();
