/*
 * Builds an other object's description from its type, whose name comes out empty when the stored
 * index lies outside the list.
 */
#include "model/FourBox.h"

#include "model/ElementKinds.h"
#include "platform/TextArgs.h"

void TFourBox1::UpdateDescription()
{
    std::string text =
        WithArgs(Translate("OtherObject", "Прочий объект: %1 "), ChoiceItem(ObjectTypeItems, Data.ObjectType));
    // Only a wall column states its strength.
    if (Data.ObjectType == 1)
        text += WithArgs(Translate("OtherObject", "Прочность: %1%"), std::to_string(Data.Strength));
    SetDescription(text);
}
