#pragma once
// A perimeter protection system: transmitter at S = mid(1, 4), receiver at T = mid(2, 3), a strip
// 20 thick whose length the model's maximum distance bounds.
#include "detectors/DetectorElement.h"

class TPerimDet1 : public TDetectorElement<TPerimDet1> {
public:
    static constexpr uint8_t KindCode = kindPerimeterDetector;
    static constexpr int32_t DragThickness = 20;

    int32_t Distance = 0;  // maximum distance between the sensors of the model

    void UpdateDescription();
    // The dragged end may lie at most 20 * Distance + 5 from the other end's corner.
    bool DragAllowed(int32_t x, int32_t y, int grip) const;
    void Draw() const;
};
