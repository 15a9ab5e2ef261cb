#pragma once
// Seeded random plans for comparing the engines: walls, doors, windows, other objects, targets
// and detectors at grid positions, with walls that cross, end on other walls or end just short
// of them, and motion detectors whose zones cut walls.
#include "project/PlanBuilder.h"

#include <cstdint>
#include <random>
#include <vector>

class TRandomPlan {
public:
    explicit TRandomPlan(uint32_t seed) : rng_(seed) {}

    TPlan Build()
    {
        TPlan p;
        std::vector<std::pair<TPlanPoint, TPlanPoint>> walls;
        const int wallCount = Pick(2, 9);
        for (int i = 0; i < wallCount; ++i) {
            TPlanPoint a = GridPoint();
            // Half of the walls start on an earlier wall, some a few units off it.
            if (!walls.empty() && Pick(0, 1) == 0) {
                const auto& [u, v] = walls[static_cast<std::size_t>(Pick(0, static_cast<int>(walls.size()) - 1))];
                const int k = Pick(0, 4);
                a = {u.X + (v.X - u.X) * k / 4 + Pick(-1, 1) * Pick(0, 7), u.Y + (v.Y - u.Y) * k / 4 + Pick(0, 6)};
            }
            const TPlanPoint b = OtherPoint(a);
            walls.push_back({a, b});
            p.Strip(kindWall, a, b).Strength = static_cast<uint8_t>(Pick(40, 95));
        }
        for (const uint8_t kind : {kindDoor, kindWindow, kindPerimeterDetector}) {
            for (int i = Pick(0, 2); i > 0; --i) {
                const TPlanPoint a = GridPoint();
                TElementData& r = p.Strip(kind, a, OtherPoint(a));
                r.HasGlassSensor = Pick(0, 1) == 1;
            }
        }
        for (int i = Pick(0, 2); i > 0; --i)
            p.Box(kindOtherObject, GridPoint(), Pick(1, 8) * 20, Pick(1, 8) * 20).Strength =
                static_cast<uint8_t>(Pick(30, 99));
        for (int i = Pick(1, 3); i > 0; --i)
            p.Box(kindProtectedObject, GridPoint());
        if (Pick(0, 2) == 0)
            p.Box(kindControlUnit, GridPoint());
        for (int i = Pick(0, 2); i > 0; --i) {
            const TPlanPoint a = GridPoint();
            const TPlanPoint dir[] = {{40, 0}, {0, 40}, {-40, 0}, {0, -40}, {28, 28}, {-28, 28}};
            const TPlanPoint d = dir[Pick(0, 5)];
            p.Strip(kindMotionDetector, a, {a.X + d.X, a.Y + d.Y}).DetectorModel = Pick(1, 2);
        }
        return p;
    }

private:
    int Pick(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<uint32_t>(hi - lo + 1)); }
    TPlanPoint GridPoint() { return {Pick(1, 30) * 20, Pick(1, 30) * 20}; }
    // Horizontal, vertical or slanting, never of length 0.
    TPlanPoint OtherPoint(TPlanPoint a)
    {
        const int length = Pick(2, 20) * 20;
        switch (Pick(0, 3)) {
        case 0: return {a.X + length, a.Y};
        case 1: return {a.X, a.Y + length};
        case 2: return {a.X + length, a.Y + Pick(1, 10) * 20};
        default: return {a.X - Pick(1, 10) * 20, a.Y + length};
        }
    }

    std::mt19937 rng_;
};
