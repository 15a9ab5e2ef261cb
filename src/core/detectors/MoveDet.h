#pragma once
// A motion detector: sits at S = mid(1, 4), looks towards T = mid(2, 3), drawn as a dot with a
// band of ticks around the view direction.
#include "detectors/DetectorElement.h"

#include <vector>

struct TViewTick {
    TPlanPoint From, To;
};

class TMoveDet1 : public TDetectorElement<TMoveDet1> {
public:
    static constexpr uint8_t KindCode = kindMotionDetector;

    int32_t Corn_rev = 0;  // maximum view angle of the model
    int32_t Rad_Rev = 0;   // maximum view radius of the model

    void UpdateDescription();
    void Draw() const;
    static void DrawViewArc(TPlanPoint s, TPlanPoint t, int32_t h, TColor colour);
};

// The ticks of the view arc around S towards T for the half angle h: 2h ticks (2 for h = 0),
// each from radius 20 outwards by 4 plan units, stepping clockwise on the screen.
std::vector<TViewTick> ViewArcTicks(TPlanPoint s, TPlanPoint t, int32_t h);
