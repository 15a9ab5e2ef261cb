#pragma once
// A motion detector's zone as a closed fan of pieces, its rays cut short at the barriers.
#include "analysis/AnalysisState.h"
#include "analysis/BoxGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

// Appends the fan S, Q0, Q1, …, Qm, S of the detector at s looking towards e: rays 20 × the
// model's view radius long, about 6.3° apart across its view angle. Every piece carries the
// model's device values, kind 6 and the detector's number.
void AddDetectorZone(TAnalys& s, TPlanPoint start, TPlanPoint axis, uint16_t id, int32_t number,
                     const class TBarrierIndex* barriers = nullptr);

// The end of the ray of length l from start through aim, shortened to every crossing with
// elements 0..BarrierHigh in turn. barriers, when given, spares the tests of the barriers too
// far from the ray to cross it.
TPlanPoint CastRay(const TAnalys& s, TPlanPoint start, double aimX, double aimY, int32_t l,
                   const TBarrierIndex* barriers = nullptr);

// Elements 0..BarrierHigh of a state filed by where they reach, for casting many rays.
class TBarrierIndex {
public:
    explicit TBarrierIndex(const TAnalys& s);
    // The end CastRay gives, found by testing only the barriers that reach near the ray; none
    // when the ray or its crossings may leave that neighbourhood, or when coordinates are large
    // enough for a skipped test to have overflowed.
    std::optional<TPlanPoint> Cast(TPlanPoint start, TPlanPoint end) const;

private:
    const TAnalys& s_;
    std::vector<TBox> reach_;
    bool safe_;
    mutable TBoxGrid grid_;
    mutable std::vector<int32_t> near_;
};
