#pragma once
// A wall: a strip filled in its colour.
#include "model/QuadElement.h"

class TWall1 : public TQuadElement<TWall1, TFamily::Strip> {
public:
    static constexpr uint8_t KindCode = kindWall;

    bool Marked = false;

    void UpdateDescription();
};
