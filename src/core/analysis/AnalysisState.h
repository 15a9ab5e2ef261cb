#pragma once
// The analysis state: the targets, the network of the target being analysed and the weak
// elements collected over a run. Every stage takes the state as a parameter.
#include "analysis/Geometry.h"
#include "platform/Errors.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// One analysis element; targets use the same record (strength 0, the target point in X1, Y1).
struct TElRecord {
    uint8_t Kind = 0;
    int32_t Number = 0;
    uint8_t Strength = 0;
    uint8_t Detection = 0;
    uint8_t FalseRate = 0;
    int32_t Cost = 0;
    int32_t X1 = 0, Y1 = 0;
    int32_t X2 = 0, Y2 = 0;
    uint8_t Contour = 0;

    TPlanPoint P1() const { return {X1, Y1}; }
    TPlanPoint P2() const { return {X2, Y2}; }
    void SetP1(TPlanPoint p) { X1 = p.X, Y1 = p.Y; }
    void SetP2(TPlanPoint p) { X2 = p.X, Y2 = p.Y; }
    // End 1 is P1, end 2 is P2.
    TPlanPoint End(int n) const { return n == 1 ? P1() : P2(); }
    TPlanPoint OtherEnd(int n) const { return n == 1 ? P2() : P1(); }
    void SetEnd(int n, TPlanPoint p) { n == 1 ? SetP1(p) : SetP2(p); }
    bool SharesEndWith(const TElRecord& o) const
    {
        return P1() == o.P1() || P1() == o.P2() || P2() == o.P1() || P2() == o.P2();
    }
};

// A growable array of records. Indexing is range-checked; High() is always Count() - 1.
class TElDb {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    int32_t High() const { return Count() - 1; }
    bool ValidIndex(int32_t i) const { return i >= 0 && i < Count(); }

    TElRecord& operator[](int32_t i);
    const TElRecord& operator[](int32_t i) const;

    void Append(const TElRecord& r) { items_.push_back(r); }
    // Removes the record at i; the ones behind it move up in unchanged order.
    void Delete(int32_t i);
    void Clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<TElRecord> items_;
};

// The analysis takes time and memory that grow faster than the plan: a few hundred crossing
// walls split into tens of thousands of pieces. Beyond these limits a run is refused, so that no
// plan holds the program for long. An office floor needs about 24 pieces a room, and about 28
// while its touching elements are split (34,000 at 1,225 rooms); its scans, one transformation
// per room, grow as the square of its rooms (5.6 million at 220 rooms).
inline constexpr int32_t MaxNetworkElements = 40000;
// Pairs of imported elements near enough to touch or cross, each a test of the splitting.
inline constexpr int64_t MaxNearPairs = 100'000;
// Pair tests of the fast splitting over both its stages. An office floor needs about 7 a piece
// (380,000 at 1,225 rooms); walls reshaped into slivers can split into pieces that pile up at
// one spot and cross again without end, each piece adding tests with all the others.
inline constexpr int64_t MaxSplitTests = 1'000'000;
// Scans of one element in the series-parallel transformation, over all targets of a run, counted
// as the plain engine makes them.
inline constexpr int64_t MaxReductionWork = 500'000'000;

class TAnalysisLimitError : public rt::RunError {
public:
    using rt::RunError::RunError;
};

// A worker's transformation given up because the run no longer needs it.
struct TAnalysisStoppedError {};

struct TAnalys {
    TElDb Targets;
    TElDb Elements;
    // Elements 0..BarrierHigh are the ones imported before the detector zones.
    int32_t BarrierHigh = 0;
    TElDb WeakElements;
    uint8_t ContourCount = 0;
    uint8_t SystemStrength = 0;
    // The limits of a run, and the work spent since the state was last cleared.
    int32_t ElementLimit = MaxNetworkElements;
    int64_t NearPairLimit = MaxNearPairs;
    int64_t SplitTestLimit = MaxSplitTests;
    int64_t SplitTests = 0;
    int64_t ReductionWorkLimit = MaxReductionWork;
    int64_t ReductionWork = 0;
    // Called at every element scan of the transformation while set, so that a caller may keep
    // its windows answering during a long stage; it may throw to end the run.
    std::function<void()> OnWork;
    // Threads that analyse targets side by side; 0 for one per core.
    int32_t Threads = 0;
    // Whether a run finding no target tells the user so. A building's floor without one is no
    // news: its report says it.
    bool TellNoTarget = true;
    // Set from another thread to stop the transformation at its next step.
    const std::atomic<bool>* Stop = nullptr;

    int32_t TargetHigh() const { return Targets.High(); }
    int32_t ElementHigh() const { return Elements.High(); }
    int32_t WeakHigh() const { return WeakElements.High(); }
};

// The analysis state of the program.
extern TAnalys Analysis;

// Empties the targets, the elements and the weak elements.
void ClearAnalysisState(TAnalys& s);
void ClearElements(TAnalys& s);
// Sets Contour to 0 in rec itself, then appends a copy. The network may not grow beyond
// ElementLimit (TAnalysisLimitError).
void AddElement(TAnalys& s, TElRecord& rec);
// Counts element scans of the transformation; beyond ReductionWorkLimit, TAnalysisLimitError with
// the count one beyond the limit, as scanning one by one leaves it. When Stop is set,
// TAnalysisStoppedError.
void SpendReductionWork(TAnalys& s, int64_t scans = 1);
void AddTarget(TAnalys& s, const TElRecord& rec);
void AddWeakElement(TAnalys& s, const TElRecord& rec);
// The index must lie in 0..ElementHigh; anything else is a programming fault that ends the program.
void DeleteElement(TAnalys& s, int32_t index);
