#include "analysis/SharedRun.h"

#include "analysis/FastNetwork.h"
#include "analysis/ReductionPasses.h"
#include "analysis/SeriesParallelSteps.h"
#include "analysis/TargetWorkers.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <optional>

namespace {

// Cuts nothing off, and notes the triangles it was asked about with the scan that asked.
struct TTriangleLog {
    struct TEntry {
        int32_t Scan;
        TPlanPoint A, B, C;
    };
    std::vector<TEntry> Entries;
    int32_t Scan = -1;
};
struct TLoggingTarget {
    TTriangleLog* Log;
};
bool Inside(const TLoggingTarget& t, TPlanPoint a, TPlanPoint b, TPlanPoint c)
{
    t.Log->Entries.push_back({t.Log->Scan, a, b, c});
    return false;
}

TAnalys SharedState(const TAnalys& built, const std::atomic<bool>* stop)
{
    TAnalys s = WorkerState(built, stop);
    s.Elements = built.Elements;
    return s;
}

} // namespace

std::vector<int32_t> PartingScans(const TAnalys& built, const TEndPoints& points,
                                  const std::vector<TPlanPoint>& targets,
                                  const std::function<void()>& whileScanning)
{
    TAnalys s = SharedState(built, nullptr);
    // The caller's own errors end the scans; only the shared run's errors mean it fails.
    std::exception_ptr fromCaller;
    if (whileScanning)
        s.OnWork = [&] {
            try {
                whileScanning();
            } catch (...) {
                fromCaller = std::current_exception();
                throw;
            }
        };
    TTriangleLog log;
    try {
        TFastNetwork n(s, true, points);
        reduction::PruneAllDangling(n);
        reduction::ReductionPass(n, TLoggingTarget{&log}, false, {}, [&](int32_t, int32_t) { ++log.Scan; });
    } catch (...) {
        if (fromCaller)
            std::rethrow_exception(fromCaller);
        return {};
    }
    std::vector<int32_t> parting(targets.size(), log.Scan + 1);
    // A thin triangle's inner point may lie outside it, and then so do points that count as
    // inside: every target still open is tested.
    std::vector<int32_t> open(targets.size());
    std::iota(open.begin(), open.end(), 0);
    for (const TTriangleLog::TEntry& e : log.Entries) {
        if (open.empty())
            break;
        std::optional<TTriangleTest> triangle;
        try {
            triangle.emplace(e.A, e.B, e.C);
        } catch (...) {
            // Every target's own run stops at this test with the error.
        }
        std::erase_if(open, [&](int32_t k) {
            if (triangle && !triangle->Holds(targets[static_cast<std::size_t>(k)]))
                return false;
            parting[static_cast<std::size_t>(k)] = e.Scan;
            return true;
        });
    }
    return parting;
}

void AnalyseAlongSharedRun(const TAnalys& built, const TEndPoints& points, const std::vector<TPlanPoint>& targets,
                           const std::vector<int32_t>& parting, const std::vector<int32_t>& order,
                           const std::atomic<bool>* stop, const std::function<void(int32_t, TTargetOutcome)>& done)
{
    TAnalys s = SharedState(built, stop);
    std::size_t next = 0;
    auto partAt = [&](const TFastNetwork& n, int32_t scan, reduction::TPassStart start) {
        for (; next < order.size() && parting[static_cast<std::size_t>(order[next])] == scan; ++next) {
            const int32_t k = order[next];
            const TPlanPoint t = targets[static_cast<std::size_t>(k)];
            // The target goes on from a copy of the shared run taken before the scan where they part.
            done(k, TargetOutcome(built, s.ReductionWork, stop, [&](TAnalys& own) {
                     TFastNetwork copy(n, own);
                     reduction::SeriesParallelFrom(copy, t, false, start);
                     copy.CopyTo(own.Elements);
                 }));
        }
    };
    // Thrown to end the shared run once every target has gone on alone.
    struct TAllParted {};
    try {
        TFastNetwork n(s, true, points);
        reduction::PruneAllDangling(n);
        int32_t scan = -1;
        const int32_t changes =
            reduction::ReductionPass(n, reduction::TNoTarget{}, false, {}, [&](int32_t i, int32_t changes) {
                partAt(n, ++scan, {i, changes});
                if (next == order.size())
                    throw TAllParted{};
            });
        partAt(n, scan + 1, {n.High() + 1, changes});
    } catch (...) {
        // A failed shared run leaves the targets still waiting to their callers.
    }
    for (; next < order.size(); ++next) {
        TTargetOutcome failed;
        failed.Failed = true;
        done(order[next], std::move(failed));
    }
}
