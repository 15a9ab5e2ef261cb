#pragma once
// The targets of a run analysed side by side on worker threads, each on its own copy of the
// built network; the caller takes the outcomes in target order, so the run's figures are those
// of one thread. The workers never touch the user interface.
#include "analysis/AnalysisState.h"
#include "analysis/EndPoints.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One target's analysis: the reduced network with its contours, the weak elements it adds, its
// strength and the work it spent. Failed when it stopped with an error; the caller then runs the
// target again itself, so that the error comes with the state and status texts of one thread.
struct TTargetOutcome {
    TElDb Elements;
    uint8_t ContourCount = 0;
    TElDb WeakElements;
    uint8_t Strength = 0;
    int64_t Work = 0;
    bool Failed = false;
};

// The number of threads a run uses when the state does not say: one per core.
int32_t DefaultAnalysisThreads();

// A worker's state for the built network: its limits and the stop, without the elements.
TAnalys WorkerState(const TAnalys& built, const std::atomic<bool>* stop);

// One target's outcome: reduce(s) leaves the reduced network in s, a worker's state that has
// spent `work` so far; then the contours are found.
TTargetOutcome TargetOutcome(const TAnalys& built, int64_t work, const std::atomic<bool>* stop,
                             const std::function<void(TAnalys&)>& reduce);

// Reduces a copy of the network around target t and finds its contours, without drawing; points
// numbers the network's ends.
TTargetOutcome AnalyseTarget(const TAnalys& built, const TEndPoints& points, TPlanPoint t,
                             const std::atomic<bool>* stop = nullptr);

class TTargetWorkers {
public:
    // Starts `threads` workers on targets first..last of the network in `built`, which must
    // outlive them. The scans that find where the targets part from their shared run come first,
    // on the caller's thread; whileParting, when set, is called at each of them (it may throw to
    // give the run up).
    TTargetWorkers(const TAnalys& built, int32_t first, int32_t last, int32_t threads,
                   const std::function<void()>& whileParting = {});
    // Stops the workers at their next step and waits for them.
    ~TTargetWorkers();
    TTargetWorkers(const TTargetWorkers&) = delete;
    TTargetWorkers& operator=(const TTargetWorkers&) = delete;

    // Waits for target t's outcome and hands it over; whileWaiting, when set, is called every
    // few milliseconds meanwhile (it may throw to give the run up).
    TTargetOutcome Take(int32_t t, const std::function<void()>& whileWaiting = {});

private:
    void Work();
    void Store(int32_t t, TTargetOutcome out);

    const TAnalys& built_;
    const TEndPoints points_;
    const int32_t first_, last_;
    std::atomic<int32_t> next_;
    std::vector<TPlanPoint> targets_; // first_..last_
    std::vector<int32_t> parting_;    // the scan where each parts from the shared run, if shared
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::optional<TTargetOutcome>> outcomes_;
    std::vector<std::thread> threads_;
};
