/*
 * Builds the door's description from its two strengths and draws its picture as plain lines in its
 * own colour.
 */
#include "model/Door.h"

#include "platform/TextArgs.h"
#include "platform/Translate.h"

void TDoor1::UpdateDescription()
{
    SetDescription(WithArgs(Translate("Door", "Дверь (ворота). Прочность: %1%. Прочность замка: %2 %"),
                            std::to_string(Data.Strength), std::to_string(Data.LockStrength)));
}

// Draw comes here just for an unselected door; a selected one gets grips and a dotted outline
// instead.
void TDoor1::DrawPicture() const
{
    // Side 1-2 stays open.
    DrawLineBetween(1, 4, psSolid, Colour);
    DrawLineBetween(3, 2, psSolid, Colour);
    DrawLineBetween(1, 3, psSolid, Colour);
    DrawLineBetween(4, 3, psSolid, Colour);
}
