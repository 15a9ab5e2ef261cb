/*
 * Spreads the targets of a run over worker threads and hands their outcomes back in the order the
 * caller asks for them. The constructor first finds where each target parts from the shared run,
 * then starts the threads. Each thread claims blocks of targets from an atomic counter and stores
 * the outcomes in slots guarded by one mutex, where Take waits for them. The built network, the
 * end points, the targets and the parting scans are only read once the threads run, so they need
 * no lock.
 */
#include "analysis/TargetWorkers.h"

#include "analysis/Contours.h"
#include "analysis/FastNetwork.h"
#include "analysis/SharedRun.h"

#include <algorithm>
#include <chrono>
#include <numeric>

// hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
int32_t DefaultAnalysisThreads() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

TAnalys WorkerState(const TAnalys& built, const std::atomic<bool>* stop)
{
    TAnalys s;
    s.BarrierHigh = built.BarrierHigh;
    s.ReductionWorkLimit = built.ReductionWorkLimit;
    s.Stop = stop;
    return s;
}

TTargetOutcome TargetOutcome(const TAnalys& built, int64_t work, const std::atomic<bool>* stop,
                             const std::function<void(TAnalys&)>& reduce)
{
    TAnalys s = WorkerState(built, stop);
    // A target that goes on from a shared run starts with the work already spent there, so its
    // outcome reports the sum.
    s.ReductionWork = work;
    TTargetOutcome out;
    // An exception leaving a thread's function would end the program, so each error becomes the
    // Failed flag here.
    try {
        reduce(s);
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

TTargetOutcome AnalyseTarget(const TAnalys& built, const TEndPoints& points, TPlanPoint t,
                             const std::atomic<bool>* stop)
{
    return TargetOutcome(built, 0, stop, [&](TAnalys& s) {
        s.Elements = built.Elements;
        SeriesParallelFast(s, t, true, &points);
    });
}

TTargetWorkers::TTargetWorkers(const TAnalys& built, int32_t first, int32_t last, int32_t threads,
                               const std::function<void()>& whileParting)
    : built_(built), points_(built.Elements), first_(first), last_(last), next_(first),
      outcomes_(static_cast<std::size_t>(std::max(0, last - first + 1)))
{
    // An empty range, such as first 5 and last 4, still gets one worker, which finds nothing to
    // claim and returns.
    const int32_t count = std::clamp(threads, 1, std::max(1, last - first + 1));
    for (int32_t t = first; t <= last; ++t)
        targets_.push_back(built.Targets[t].P1());
    // Sharing costs one shared pass more than it saves on a single target.
    if (targets_.size() > 1)
        parting_ = PartingScans(built, points_, targets_, whileParting);
    // Started last, because Work reads targets_ and parting_ without a lock.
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
    // Shared runs take blocks of targets in target order, so that the outcomes come about in the
    // order the caller takes them; each block costs one shared pass.
    constexpr int32_t SharedBlock = 16;
    // With targets 0 to 39 the shared blocks are 0–15, 16–31 and 32–39. Without parting scans each
    // target is claimed singly and reduced from the start.
    const int32_t block = parting_.empty() ? 1 : SharedBlock;
    for (;;) {
        const int32_t from = next_.fetch_add(block);
        if (from > last_ || stop_)
            return;
        if (parting_.empty()) {
            Store(from, AnalyseTarget(built_, points_, built_.Targets[from].P1(), &stop_));
            continue;
        }
        std::vector<int32_t> order(static_cast<std::size_t>(std::min(last_, from + block - 1) - from + 1));
        // These are indices into targets_ and parting_, counted from first_; Store gets first_
        // added back.
        std::iota(order.begin(), order.end(), from - first_);
        std::ranges::stable_sort(order, {}, [&](int32_t k) { return parting_[static_cast<std::size_t>(k)]; });
        AnalyseAlongSharedRun(built_, points_, targets_, parting_, order, &stop_,
                              [this](int32_t k, TTargetOutcome out) { Store(first_ + k, std::move(out)); });
    }
}

void TTargetWorkers::Store(int32_t t, TTargetOutcome out)
{
    // Only the last target's network stays in the state; the others' would only be held while
    // the caller takes the targets before them.
    if (t != last_)
        out.Elements.Clear();
    {
        const std::lock_guard lock(mutex_);
        outcomes_[static_cast<std::size_t>(t - first_)] = std::move(out);
    }
    done_.notify_all();
}

TTargetOutcome TTargetWorkers::Take(int32_t t, const std::function<void()>& whileWaiting)
{
    std::unique_lock lock(mutex_);
    // The slot is emptied once taken and no worker fills it again, so each target can be taken
    // only once.
    std::optional<TTargetOutcome>& slot = outcomes_.at(static_cast<std::size_t>(t - first_));
    while (!done_.wait_for(lock, std::chrono::milliseconds(20), [&] { return slot.has_value(); })) {
        if (!whileWaiting)
            continue;
        // Released during the callback so that workers can store outcomes meanwhile.
        lock.unlock();
        whileWaiting();
        lock.lock();
    }
    TTargetOutcome out = std::move(*slot);
    slot.reset();
    return out;
}
