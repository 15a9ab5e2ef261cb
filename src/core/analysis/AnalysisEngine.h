#pragma once
// The two implementations of the network stages: the plain one, kept as the reference, and the
// fast one, which gives the same networks, figures and errors.
#include "analysis/AnalysisState.h"

enum class TAnalysisEngine { Plain, Fast };

struct TNetworkStages {
    void (*Touching)(TAnalys&);
    void (*Crossing)(TAnalys&);
    void (*Join)(TAnalys&);
    // The series-parallel transformation around a target point; draws the steps when asked to.
    void (*Reduce)(TAnalys&, TPlanPoint, bool draw);
};

const TNetworkStages& NetworkStagesOf(TAnalysisEngine engine);
