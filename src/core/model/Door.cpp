#include "model/Door.h"

void TDoor1::UpdateDescription()
{
    SetDescription("Дверь (ворота). Прочность: " + std::to_string(Data.Strength) +
                   "%. Прочность замка: " + std::to_string(Data.LockStrength) + " %");
}

void TDoor1::DrawPicture() const
{
    // Side 1-2 stays open.
    DrawLineBetween(1, 4, psSolid, Colour);
    DrawLineBetween(3, 2, psSolid, Colour);
    DrawLineBetween(1, 3, psSolid, Colour);
    DrawLineBetween(4, 3, psSolid, Colour);
}
