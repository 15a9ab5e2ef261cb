#pragma once
// The wave display's ticks, shared by the main window's timer and the command-line tool, with
// what the display keeps besides the wave list: the obstacles of the plan it runs on, and an
// emission that is still being built.
#include "document/PlanLists.h"
#include "waves/Emission.h"
#include "waves/WaveObstacles.h"

#include <chrono>
#include <cstdint>
#include <optional>

class TWaveAnimation {
public:
    using TClock = std::chrono::steady_clock;

    // One tick: the still plan from the back bitmap, every wave point two units on, the picture
    // presented; when the counter passes 100 it restarts at 0 and every detector emits a new
    // wave. An emission unfinished at `until` goes on at the next tick, and until it is finished
    // the waves stand still and nothing is presented: the frames are those of one uninterrupted
    // run. False while the emission is unfinished.
    bool Tick(int32_t& tickCounter, const TPlanLists& plan, std::optional<TClock::time_point> until = std::nullopt);

    // An emission is due or being built.
    bool Emitting() const { return owed_; }
    // How far the emission being built is, from 0 to 1, and since when it runs.
    double EmissionDone() const { return emission_ ? emission_->Done() : 0.0; }
    std::optional<TClock::time_point> EmissionStarted() const;
    // The waves an unfinished emission has built are dropped; it starts again at the next tick.
    void Interrupt() { emission_.reset(); }

    // The wave query on the plan's obstacles, whose index is built at the first use and again
    // whenever the plan's obstacles have changed.
    TWaveQuery Query(const TPlanLists& plan);

private:
    bool buildEmission(const TPlanLists& plan, const TWaveQuery& query, std::optional<TClock::time_point> until);
    void deliver();

    std::optional<TWaveObstacles> obstacles_;
    bool owed_ = false;
    std::optional<TEmission> emission_;
};

// The display run without a window, as the command-line tool runs it: the surface sized as the
// canvas would size it for a visible area of width × height at 1:1, the plan unselected and drawn
// as the still picture, then `ticks` ticks of a fresh display.
void RunWithoutWindow(TPlanLists& plan, int32_t width, int32_t height, int32_t ticks);

// The reference the display's ticks are checked and measured against: the same tick with the
// query given (the plain scan), and every emission built whole in one tick.
void ReferenceTick(int32_t& tickCounter, const TPlanLists& plan, const TWaveQuery& query);
