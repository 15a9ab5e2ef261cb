#pragma once
// The barriers of a plan as the analysis connects them: their pieces after the splitting and
// joining stages, without the detector zones. Two barriers are connected exactly when their
// pieces share an end point here.
#include "analysis/AnalysisState.h"
#include "document/PlanLists.h"

#include <vector>

TAnalys BarrierNetwork(const TPlanLists& plan);

// The point of segment a–b nearest to p, and its distance.
struct TNearest {
    TPlanPoint Point;
    double Distance = 0;
};
TNearest NearestOnSegment(TPlanPoint p, TPlanPoint a, TPlanPoint b);

// A piece end that no other piece shares: the barrier stops there without meeting another.
struct TLooseEnd {
    int32_t Piece = 0; // index in the network
    TPlanPoint Point;
};
std::vector<TLooseEnd> LooseEnds(const TAnalys& network);
