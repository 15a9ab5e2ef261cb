#include "model/Wall.h"

#include "model/ElementKinds.h"

void TWall1::UpdateDescription()
{
    SetDescription("Стена: " + ChoiceItem(WallMaterialItems, Data.Material) + ". Прочность: " +
                   std::to_string(Data.Strength) + "% ");
}
