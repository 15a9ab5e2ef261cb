#pragma once
// A door or gate: a strip drawn as three sides and a diagonal.
#include "model/QuadElement.h"

class TDoor1 : public TQuadElement<TDoor1, TFamily::Strip> {
public:
    static constexpr uint8_t KindCode = kindDoor;

    bool Marked = false;

    void UpdateDescription();
    void DrawPicture() const;
};
