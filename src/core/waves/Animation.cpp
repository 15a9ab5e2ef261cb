/*
 * Runs the wave display tick by tick: the still picture is restored, WaveList stepped and the
 * result presented, until the counter makes an emission due. From then on Tick only goes on
 * building that emission, over as many calls as the time limit needs, and deliver hands its waves
 * to WaveList.
 */
#include "waves/Animation.h"

#include "document/PlanPicture.h"
#include "platform/Checked.h"
#include "surface/DrawSurface.h"
#include "waves/Waves.h"

bool TWaveAnimation::Tick(int32_t& tickCounter, const TPlanLists& plan, std::optional<TClock::time_point> until)
{
    // Asked first on purpose: on a changed plan this drops the half-built emission, so
    // buildEmission below starts a new one from the present plan.
    const TWaveQuery query = Query(plan);
    if (!owed_) {
        DrawSurface.RestoreFromBack();
        WaveList.StepAll(2, query);
        DrawSurface.Present();
        tickCounter = rt::add(tickCounter, 1);
        if (tickCounter <= 100)
            return true;
        tickCounter = 0;
        owed_ = true;
    }
    return buildEmission(plan, query, until);
}

bool TWaveAnimation::buildEmission(const TPlanLists& plan, const TWaveQuery& query,
                                   std::optional<TClock::time_point> until)
{
    if (!emission_)
        emission_.emplace(plan);
    bool done = false;
    try {
        done = emission_->Continue(query, [&] { return until && TClock::now() >= *until; });
    } catch (...) {
        // This also clears owed_, so the failed emission is not tried again at the next tick.
        deliver(); // as one pass would have failed: the waves before the failing detector stay
        throw;
    }
    if (done)
        deliver();
    return done;
}

void TWaveAnimation::deliver()
{
    emission_->Deliver(WaveList);
    emission_.reset();
    owed_ = false;
}

std::optional<TWaveAnimation::TClock::time_point> TWaveAnimation::EmissionStarted() const
{
    if (!emission_)
        return std::nullopt;
    return emission_->Started();
}

TWaveQuery TWaveAnimation::Query(const TPlanLists& plan)
{
    if (!obstacles_ || !obstacles_->Matches(plan)) {
        obstacles_.emplace(plan);
        // Waves of one emission meet one plan.
        emission_.reset();
    }
    // The query points to the index held in obstacles_, so it must not be used after the next
    // rebuild or after this object is gone.
    return obstacles_->Bound();
}

void RunWithoutWindow(TPlanLists& plan, int32_t width, int32_t height, int32_t ticks)
{
    DrawSurface.Extend(width, height);
    ForEachListOrderB(plan, [](auto& list) { list.UnselectAll(); });
    RedrawPlan(plan);
    // Every tick begins with RestoreFromBack, so the still picture must be saved before the first
    // one.
    DrawSurface.SaveToBack();
    // Past the limit at once: the first tick makes it 10001, which is over 100, so that tick
    // emits.
    int32_t counter = 10000;
    TWaveAnimation animation;
    for (int32_t i = 0; i < ticks; ++i)
        animation.Tick(counter, plan);
}

void ReferenceTick(int32_t& tickCounter, const TPlanLists& plan, const TWaveQuery& query)
{
    DrawSurface.RestoreFromBack();
    WaveList.StepAll(2, query);
    DrawSurface.Present();
    if (++tickCounter > 100) {
        tickCounter = 0;
        EmitWaves(plan, query);
    }
}
