#include "analysis/AnalysisEngine.h"

#include "analysis/FastNetwork.h"
#include "analysis/FastSplitting.h"
#include "analysis/SeriesParallel.h"
#include "analysis/Splitting.h"

namespace {

// Drawing shows the network after every step, so a drawn run takes the plain transformation.
void ReduceFast(TAnalys& s, TPlanPoint t, bool draw)
{
    if (draw)
        SeriesParallel(s, t, draw);
    else
        SeriesParallelFast(s, t);
}

constexpr TNetworkStages PlainStages{SplitTouching, SplitCrossing, JoinPoints, SeriesParallel};
constexpr TNetworkStages FastStages{SplitTouchingFast, SplitCrossingFast, JoinPointsFast, ReduceFast};

} // namespace

const TNetworkStages& NetworkStagesOf(TAnalysisEngine engine)
{
    return engine == TAnalysisEngine::Fast ? FastStages : PlainStages;
}
