#pragma once
// A protected object: a filled box without a warning mark.
#include "model/QuadElement.h"

class TExpenBox1 : public TQuadElement<TExpenBox1, TFamily::Box> {
public:
    static constexpr uint8_t KindCode = kindProtectedObject;

    void UpdateDescription();
};
