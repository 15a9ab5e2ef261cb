#pragma once
// The central control unit: a filled box that neither carries a mark nor obstructs waves.
#include "model/QuadElement.h"

class TCtrlBox1 : public TQuadElement<TCtrlBox1, TFamily::Box> {
public:
    static constexpr uint8_t KindCode = kindControlUnit;
    static constexpr bool AnswersWaves = false;

    void UpdateDescription();
};
