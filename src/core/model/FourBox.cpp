#include "model/FourBox.h"

#include "model/ElementKinds.h"

void TFourBox1::UpdateDescription()
{
    std::string text = "Прочий объект: " + ChoiceItem(ObjectTypeItems, Data.ObjectType) + " ";
    // Only a wall column states its strength.
    if (Data.ObjectType == 1)
        text += "Прочность: " + std::to_string(Data.Strength) + "%";
    SetDescription(text);
}
