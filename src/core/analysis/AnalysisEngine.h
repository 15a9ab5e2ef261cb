#pragma once
// The implementations of the network stages: the plain one, kept as the reference, and the fast
// ones, which give the same networks, figures and errors.
#include "analysis/AnalysisState.h"

// Indexed scans every element in every pass of the transformation and analyses one target after
// another; Fast scans only where the last pass changed something, and analyses the targets side
// by side. Indexed is kept to compare Fast with on floors too large for Plain.
enum class TAnalysisEngine { Plain, Indexed, Fast };

struct TNetworkStages {
    void (*Touching)(TAnalys&);
    void (*Crossing)(TAnalys&);
    void (*Join)(TAnalys&);
    // The series-parallel transformation around a target point; draws the steps when asked to.
    void (*Reduce)(TAnalys&, TPlanPoint, bool draw);
};

const TNetworkStages& NetworkStagesOf(TAnalysisEngine engine);
