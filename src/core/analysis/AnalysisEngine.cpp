/*
 * Maps an engine choice to a constant table of four stage functions, so that a caller runs the
 * stages without knowing which implementation it has. The indexed and fast tables differ only in
 * the flag that lets the transformation skip quiet elements.
 */
#include "analysis/AnalysisEngine.h"

#include "analysis/FastNetwork.h"
#include "analysis/FastSplitting.h"
#include "analysis/SeriesParallel.h"
#include "analysis/Splitting.h"

namespace {

// Drawing shows the network after every step, so a drawn run takes the plain transformation.
template <bool SkipQuiet>
void ReduceFast(TAnalys& s, TPlanPoint t, bool draw)
{
    if (draw)
        SeriesParallel(s, t, draw);
    else
        SeriesParallelFast(s, t, SkipQuiet);
}

constexpr TNetworkStages PlainStages{SplitTouching, SplitCrossing, JoinPoints, SeriesParallel};
constexpr TNetworkStages IndexedStages{SplitTouchingFast, SplitCrossingFast, JoinPointsFast, ReduceFast<false>};
constexpr TNetworkStages FastStages{SplitTouchingFast, SplitCrossingFast, JoinPointsFast, ReduceFast<true>};

} // namespace

const TNetworkStages& NetworkStagesOf(TAnalysisEngine engine)
{
    switch (engine) {
    case TAnalysisEngine::Plain:
        return PlainStages;
    case TAnalysisEngine::Indexed:
        return IndexedStages;
    case TAnalysisEngine::Fast:
        // Leaves the switch, so that a value outside the enumeration gets a table too.
        break;
    }
    return FastStages;
}
