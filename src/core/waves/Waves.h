#pragma once
// All waves in flight. Stopping the wave display leaves them here; the next start goes on.
#include "waves/Wave.h"

#include <vector>

struct TWaveList {
    std::vector<TWave1> Waves; // in the order they were emitted

    // A fan wave around c aiming at t (quarter view angle q).
    void AddFanWave(TPlanPoint c, TPlanPoint t, int32_t q, int32_t maxDistance, uint8_t maxReflections,
                    int32_t colour, const TWaveQuery& query);
    // A line wave: a front 2·halfLength long, centred on c, perpendicular to c→t, running toward t.
    void AddLineWave(TPlanPoint c, int32_t halfLength, TPlanPoint t, int32_t maxDistance, uint8_t maxReflections,
                     int32_t colour, const TWaveQuery& query);
    void StepAll(uint8_t s, const TWaveQuery& query);
    void RemoveDead();

    std::size_t PointCount() const;
};

extern TWaveList WaveList;
