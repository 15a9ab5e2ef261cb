#pragma once
// The symbols a plan on paper uses, each drawn by the same code as the plan itself, with its name
// in the interface language.
#include <QPicture>

#include <string>
#include <vector>

struct TLegendEntry {
    std::string Label;
    QPicture Symbol; // in plan units
};

// Wall, door, window, motion detector, perimeter detector, protected object, control unit and the
// warning mark of a weak element.
std::vector<TLegendEntry> PlanLegend();
