#include "analysis/TargetWorkers.h"

#include "analysis/Contours.h"
#include "analysis/FastNetwork.h"

#include <algorithm>
#include <chrono>

int32_t DefaultAnalysisThreads() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

TTargetOutcome AnalyseTarget(const TAnalys& built, const TEndPoints& points, TPlanPoint t,
                             const std::atomic<bool>* stop)
{
    TAnalys s;
    TTargetOutcome out;
    try {
        s.Elements = built.Elements;
        s.BarrierHigh = built.BarrierHigh;
        s.ReductionWorkLimit = built.ReductionWorkLimit;
        s.Stop = stop;
        SeriesParallelFast(s, t, true, &points);
        ClearContours(s);
        FindContours(s);
        out.Strength = ContourStrength(s);
    } catch (...) {
        out.Failed = true;
    }
    out.Elements = std::move(s.Elements);
    out.ContourCount = s.ContourCount;
    out.WeakElements = std::move(s.WeakElements);
    out.Work = s.ReductionWork;
    return out;
}

TTargetWorkers::TTargetWorkers(const TAnalys& built, int32_t first, int32_t last, int32_t threads)
    : built_(built), points_(built.Elements), first_(first), last_(last), next_(first),
      outcomes_(static_cast<std::size_t>(std::max(0, last - first + 1)))
{
    const int32_t count = std::clamp(threads, 1, std::max(1, last - first + 1));
    for (int32_t i = 0; i < count; ++i)
        threads_.emplace_back([this] { Work(); });
}

TTargetWorkers::~TTargetWorkers()
{
    stop_ = true;
    for (std::thread& t : threads_)
        t.join();
}

void TTargetWorkers::Work()
{
    for (;;) {
        const int32_t t = next_++;
        if (t > last_ || stop_)
            return;
        TTargetOutcome out = AnalyseTarget(built_, points_, built_.Targets[t].P1(), &stop_);
        {
            const std::lock_guard lock(mutex_);
            outcomes_[static_cast<std::size_t>(t - first_)] = std::move(out);
        }
        done_.notify_all();
    }
}

TTargetOutcome TTargetWorkers::Take(int32_t t, const std::function<void()>& whileWaiting)
{
    std::unique_lock lock(mutex_);
    std::optional<TTargetOutcome>& slot = outcomes_.at(static_cast<std::size_t>(t - first_));
    while (!done_.wait_for(lock, std::chrono::milliseconds(20), [&] { return slot.has_value(); })) {
        if (!whileWaiting)
            continue;
        lock.unlock();
        whileWaiting();
        lock.lock();
    }
    TTargetOutcome out = std::move(*slot);
    slot.reset();
    return out;
}
