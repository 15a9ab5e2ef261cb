#pragma once
// The waves detectors send out during the wave display: every motion detector's fan, then every
// perimeter system's front, in list order. An emission is built a detector at a time, so that a
// tick of the display may stop between two detectors and go on at the next tick.
#include "document/PlanLists.h"
#include "waves/Point.h"
#include "waves/Waves.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

class TEmission {
public:
    using TClock = std::chrono::steady_clock;

    // Takes what every detector of the plan sends as it is now.
    explicit TEmission(const TPlanLists& plan);

    // Builds waves until every detector has sent its own, or timeUp (asked after each detector)
    // answers true; true when all are built. A detector whose values overflow raises the error
    // when its turn comes, as it would have in one pass; the waves before it are kept.
    bool Continue(const TWaveQuery& query, const std::function<bool()>& timeUp = {});
    // The share of the detectors done, from 0 to 1.
    double Done() const;
    TClock::time_point Started() const { return started_; }
    // The waves built so far, moved to the end of the list.
    void Deliver(TWaveList& into);

private:
    // What one detector sends: a fan (motion detector) or a front (perimeter system).
    struct TEmitter {
        bool Fan;
        TPlanPoint From, To;
        int32_t QuarterAngle; // fans only
        int32_t MaxDistance;
    };

    std::vector<TEmitter> emitters_;
    std::exception_ptr failure_; // raised when the detector after the last emitter has its turn
    std::size_t next_ = 0;
    TWaveList built_;
    TClock::time_point started_ = TClock::now();
};

// Every detector sends a new wave into WaveList at once.
void EmitWaves(const TPlanLists& plan, const TWaveQuery& query);
