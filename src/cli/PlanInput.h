#pragma once
// The plan a command works on: a document of its own, loaded from the file named on the command
// line and drawn once, as opening it on the canvas would.
#include "document/PlanDocument.h"

#include <memory>
#include <string>

std::unique_ptr<TPlanDocument> LoadPlanInput(const std::string& fileName);
