/*
 * Builds a protected object's description from its cost, or from a translated phrase when the cost
 * is flagged excessive.
 */
#include "model/ExpnBox.h"

#include "platform/TextArgs.h"
#include "platform/Translate.h"

void TExpenBox1::UpdateDescription()
{
    SetDescription(
        WithArgs(Translate("ProtectedObject", "Охраняемый объект: Стоимость: %1"),
                 Data.CostExcessive ? Translate("ProtectedObject", "черезмерно высокая ") : std::to_string(Data.Cost)));
}
