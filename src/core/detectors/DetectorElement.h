#pragma once
// What both detector kinds share: a strip whose parameters come from the catalogue, red, with
// small grips and a warning mark, that does not obstruct waves.
#include "model/QuadElement.h"
#include "platform/Checked.h"

template <class Kind>
class TDetectorElement : public TQuadElement<Kind, TFamily::Strip> {
public:
    static constexpr int32_t GripReach = 4;
    static constexpr bool ColourFromRecord = false;
    static constexpr TColor FixedColour = RGB(255, 0, 0);
    static constexpr bool AnswersWaves = false;

    bool Marked = false;
    int32_t Ver_I = 0;  // detection probability of the model
    int32_t Ver_N = 0;  // false-triggering probability of the model
    int32_t Price = 0;
    uint8_t CatalogueByte = 0;

    // The catalogue identifier of the record, which must fit 16 bits.
    uint16_t ModelID() const { return rt::toU16(this->Data.DetectorModel); }
};
