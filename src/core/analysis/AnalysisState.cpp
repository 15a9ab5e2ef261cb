/*
 * Holds the program's analysis state and the small operations that change it: range-checked record
 * access, appending, deleting and clearing. The limits are enforced where an element is added or
 * work is counted, and exceeding one throws.
 */
#include "analysis/AnalysisState.h"

#include <algorithm>
#include <string>

#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <QtGlobal>

TAnalys Analysis;

TElRecord& TElDb::operator[](int32_t i)
{
    if (!ValidIndex(i))
        throw rt::RangeError();
    return items_[static_cast<std::size_t>(i)];
}

const TElRecord& TElDb::operator[](int32_t i) const
{
    if (!ValidIndex(i))
        throw rt::RangeError();
    return items_[static_cast<std::size_t>(i)];
}

void TElDb::Delete(int32_t i)
{
    if (!ValidIndex(i))
        throw rt::RangeError();
    items_.erase(items_.begin() + i);
}

void ClearAnalysisState(TAnalys& s)
{
    ClearElements(s);
    s.Targets.Clear();
    s.WeakElements.Clear();
    // ClearElements leaves this count alone: its limit covers all targets of a run, so emptying
    // the network must not restart it.
    s.ReductionWork = 0;
}

void ClearElements(TAnalys& s)
{
    s.Elements.Clear();
    s.SplitTests = 0;
}

void AddElement(TAnalys& s, TElRecord& rec)
{
    // Tested before anything changes: exactly ElementLimit elements are allowed, and a refused one
    // leaves rec and the network as they were.
    if (s.Elements.Count() >= s.ElementLimit)
        throw TAnalysisLimitError(
            WithArgs(Translate("Analysis", "План слишком сложен для анализа: сеть превысила %1 элементов"),
                     std::to_string(s.ElementLimit)));
    rec.Contour = 0;
    s.Elements.Append(rec);
}

void SpendReductionWork(TAnalys& s, int64_t scans)
{
    if (s.Stop && s.Stop->load(std::memory_order_relaxed))
        throw TAnalysisStoppedError{};
    // Scan by scan, the limit stops the count one beyond it.
    s.ReductionWork = std::min(s.ReductionWork + scans, std::max(s.ReductionWork, s.ReductionWorkLimit + 1));
    if (s.ReductionWork > s.ReductionWorkLimit)
        throw TAnalysisLimitError(
            Translate("Analysis", "План слишком сложен для анализа: превышен предел шагов преобразования"));
    if (s.OnWork)
        s.OnWork();
}

void AddTarget(TAnalys& s, const TElRecord& rec) { s.Targets.Append(rec); }

void AddWeakElement(TAnalys& s, const TElRecord& rec) { s.WeakElements.Append(rec); }

void DeleteElement(TAnalys& s, int32_t index)
{
    // Every caller checks the index first; reaching here with a bad one is a bug, not a user error.
    if (!s.Elements.ValidIndex(index))
        qFatal("DeleteElement: index %d outside 0..%d", index, s.ElementHigh());
    s.Elements.Delete(index);
}
