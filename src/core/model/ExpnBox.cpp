#include "model/ExpnBox.h"

void TExpenBox1::UpdateDescription()
{
    SetDescription("Охраняемый объект: Стоимость: " +
                   (Data.CostExcessive ? std::string("черезмерно высокая ") : std::to_string(Data.Cost)));
}
