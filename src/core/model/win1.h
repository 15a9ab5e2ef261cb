#pragma once
// A window: a strip outline, with a red dot when a glass-break sensor is fitted.
#include "model/QuadElement.h"

class Twindow1 : public TQuadElement<Twindow1, TFamily::Strip> {
public:
    static constexpr uint8_t KindCode = kindWindow;

    bool Marked = false;

    void UpdateDescription();
    void DrawPicture() const;
    // Where the sensor dot sits: a quarter of the way from corner 4 to corner 3.
    TPlanPoint SensorPoint() const;
};
