#pragma once
// Saving and loading a whole plan: the header with the project record, then every list's block.
#include "document/PlanDocument.h"

#include <string>

// Writes the plan to the file, its underlay (if any) in a block after the elements' blocks. A failed save leaves an existing file as it was. The document's
// file name and saved state are the caller's to update.
void SaveProject(TPlanDocument& plan, const std::string& fileName);

// Reads the project record, every list's block and the underlay's block, if there is one, into
// a plan whose lists are empty. What was read before an error stays in the plan; a damaged
// underlay block is never taken in part.
void LoadProject(TPlanDocument& plan, const std::string& fileName);
