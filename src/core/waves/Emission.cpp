/*
 * Turns detectors into waves in two stages: the constructor copies what each detector sends into
 * emitters_, then Continue builds the waves into built_, resuming at next_. Deliver moves them to
 * the caller's list. Because the values are copied, a detector edited between two calls does not
 * alter an emission under way.
 */
#include "waves/Emission.h"

#include "platform/Checked.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {
constexpr uint8_t MaxReflections = 2;
constexpr int32_t WaveColour = 0; // black
constexpr int32_t FrontHalfLength = 10;
} // namespace

TEmission::TEmission(const TPlanLists& plan)
{
    try {
        plan.MotionDetectorList.ForEach([&](const TMoveDet1& d) {
            // A fan across the view angle, as far as 20 × the view radius.
            emitters_.push_back({true, d.End1(), d.End2(), d.Corn_rev / 4, rt::mul(20, d.Rad_Rev)});
        });
        plan.PerimeterDetectorList.ForEach([&](const TPerimDet1& d) {
            // A front toward the receiving end, as far as 20 × the distance, at most the length of side 1-2.
            const TPlanPoint c1 = d.Corner(1), c2 = d.Corner(2);
            const int32_t ex = rt::sub(c2.X, c1.X), ey = rt::sub(c2.Y, c1.Y);
            const int32_t length =
                rt::roundEven(std::sqrt(static_cast<double>(rt::add(rt::mul(ex, ex), rt::mul(ey, ey)))));
            // With a distance of 10 and a side of 150 the front runs min(200, 150) = 150.
            emitters_.push_back({false, d.End1(), d.End2(), 0, std::min(rt::mul(20, d.Distance), length)});
        });
    } catch (const rt::RunError&) {
        // The first overflow ends the collecting, so no detector after it is listed, and the error
        // waits for Continue.
        failure_ = std::current_exception();
    }
}

bool TEmission::Continue(const TWaveQuery& query, const std::function<bool()>& timeUp)
{
    while (next_ < emitters_.size()) {
        const TEmitter& e = emitters_[next_++];
        if (e.Fan)
            built_.AddFanWave(e.From, e.To, e.QuarterAngle, e.MaxDistance, MaxReflections, WaveColour, query);
        else
            built_.AddLineWave(e.From, FrontHalfLength, e.To, e.MaxDistance, MaxReflections, WaveColour, query);
        // Asked only after a wave is built, so each call makes progress even when the time is
        // already up, and not after the last one, where nothing is left to postpone.
        if (next_ < emitters_.size() && timeUp && timeUp())
            return false;
    }
    // The exchange empties failure_, so the error is raised once.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    return true;
}

double TEmission::Done() const
{
    return emitters_.empty() ? 1.0 : static_cast<double>(next_) / static_cast<double>(emitters_.size());
}

void TEmission::Deliver(TWaveList& into)
{
    std::ranges::move(built_.Waves, std::back_inserter(into.Waves));
    // Moving leaves the emptied waves in the vector; without the clear a second Deliver would
    // append them.
    built_.Waves.clear();
}

void EmitWaves(const TPlanLists& plan, const TWaveQuery& query)
{
    TEmission emission(plan);
    struct TDeliver {
        TEmission& e;
        // Runs during unwinding too, so the waves built before a failing detector still reach
        // WaveList.
        ~TDeliver() { e.Deliver(WaveList); }
    } deliver{emission};
    emission.Continue(query);
}
