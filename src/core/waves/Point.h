#pragma once
// One wave point: runs straight, is mirrored at the edge its query found, dies at its limits.
#include <cstdint>
#include <functional>

class TPixelRun;

// What a point asks of the plan at its start and after each reflection: the nearest edge the ray
// from (px, py) along (dx, dy) crosses, its distance and its end points ordered by coordinate sum.
// Without a crossing: false, distance 0 and zero end points.
using TWaveQuery = std::function<bool(double px, double py, double dx, double dy, double& distance, int32_t& x1,
                                      int32_t& y1, int32_t& x2, int32_t& y2)>;

struct TPoint1 {
    double X = 0, Y = 0;
    double DX = 0, DY = 0;
    uint8_t Reflections = 0;
    uint8_t MaxReflections = 0;
    double HitDistance = 0; // remaining distance to the next edge; 0 means none ahead
    int32_t EdgeX1 = 0, EdgeX2 = 0, EdgeY1 = 0, EdgeY2 = 0;
    int32_t StartX = 0, StartY = 0;
    int32_t MaxDistance = 0; // 0 means no limit
    int32_t Colour = 0;
    // Dead at its start, it has not asked for its obstacle: it asks at its first step if it lives
    // after all (the surface grew meanwhile), and costs nothing otherwise.
    bool QueryPending = false;

    void Start(int32_t maxDistance, uint8_t maxReflections, double x, double y, double dx, double dy, int32_t colour,
               const TWaveQuery& query);
    void SetDirection(double dx, double dy);
    // Moves by s and draws the point; false (and nothing moves) when the point is dead.
    bool Step(uint8_t s, const TWaveQuery& query, TPixelRun& pixels);
    bool Step(uint8_t s, const TWaveQuery& query); // drawn on the surface on its own
    bool IsDead() const;
    void Reflect(const TWaveQuery& query);

private:
    void queryObstacle(const TWaveQuery& query);
    bool reachedMaxDistance() const;
};
