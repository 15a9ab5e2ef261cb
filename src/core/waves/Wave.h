#pragma once
// One wave: the points a detector sent out at one emission.
#include "model/PlanPoint.h"
#include "waves/Point.h"

#include <cstdint>
#include <vector>

struct TWave1 {
    std::vector<TPoint1> Points; // in the order they were built
    bool Built = false;
    bool Dead = false;

    // A fan of points on a small arc around C, running outwards within about 4.8·q degrees of C→T.
    void InitFan(TPlanPoint c, TPlanPoint t, int32_t q, int32_t maxDistance, uint8_t maxReflections,
                 int32_t colour, const TWaveQuery& query);
    // A straight front of points one plan unit apart from p1 to p2, all running in (dx, dy).
    void InitLine(TPlanPoint p1, TPlanPoint p2, double dx, double dy, int32_t maxDistance, uint8_t maxReflections,
                  int32_t colour, const TWaveQuery& query);
    // Steps every point; dead points are removed. Dead when no point survived.
    void Step(uint8_t s, const TWaveQuery& query, TPixelRun& pixels);
};
