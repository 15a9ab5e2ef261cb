#include "waves/Animation.h"

#include "editor/WaveQuery.h"
#include "platform/Checked.h"
#include "surface/DrawSurface.h"
#include "waves/Waves.h"

void WaveAnimationStep(int32_t& tickCounter)
{
    DrawSurface.RestoreFromBack();
    WaveList.StepAll(2);
    DrawSurface.Present();
    tickCounter = rt::add(tickCounter, 1);
    if (tickCounter > 100) {
        tickCounter = 0;
        EmitWaves();
    }
}
