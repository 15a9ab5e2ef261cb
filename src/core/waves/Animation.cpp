#include "waves/Animation.h"

#include "platform/Checked.h"
#include "surface/DrawSurface.h"
#include "waves/WaveQuery.h"
#include "waves/Waves.h"

void WaveAnimationStep(int32_t& tickCounter, const TPlanLists& plan)
{
    DrawSurface.RestoreFromBack();
    WaveList.StepAll(2, PlanWaveQuery(plan));
    DrawSurface.Present();
    tickCounter = rt::add(tickCounter, 1);
    if (tickCounter > 100) {
        tickCounter = 0;
        EmitWaves(plan);
    }
}
