/*
 * Builds a wall's description from its material name and strength, then stores it with
 * SetDescription.
 */
#include "model/Wall.h"

#include "model/ElementKinds.h"
#include "platform/TextArgs.h"

void TWall1::UpdateDescription()
{
    SetDescription(WithArgs(Translate("Wall", "Стена: %1. Прочность: %2% "),
                            ChoiceItem(WallMaterialItems, Data.Material), std::to_string(Data.Strength)));
}
