#pragma once
// An other object (furniture, wall column): a filled box.
#include "model/QuadElement.h"

class TFourBox1 : public TQuadElement<TFourBox1, TFamily::Box> {
public:
    static constexpr uint8_t KindCode = kindOtherObject;

    bool Marked = false;

    void UpdateDescription();
};
