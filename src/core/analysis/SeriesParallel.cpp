/*
 * Wraps the state in a TPlainNetwork for the length of each call and hands it to the reduction
 * pass of the same name.
 */
#include "analysis/SeriesParallel.h"

#include "analysis/PlainNetwork.h"
#include "analysis/ReductionPasses.h"

void FinalCut(TAnalys& s)
{
    TPlainNetwork n(s);
    reduction::FinalCut(n);
}

void BypassPass(TAnalys& s, TPlanPoint t, bool draw, int32_t& changes)
{
    TPlainNetwork n(s);
    reduction::BypassPass(n, t, draw, changes);
}

void SeriesParallel(TAnalys& s, TPlanPoint t, bool draw)
{
    TPlainNetwork n(s);
    reduction::SeriesParallel(n, t, draw);
}
