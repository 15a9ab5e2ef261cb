#pragma once
// One step of the wave animation, shared by the main window's timer and the command-line tool.
#include "document/PlanLists.h"

#include <cstdint>

// The still plan from the back bitmap, every wave point two units on, the picture presented;
// when the counter passes 100 it restarts at 0 and every detector emits a new wave.
void WaveAnimationStep(int32_t& tickCounter, const TPlanLists& plan);
