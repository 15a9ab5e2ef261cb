#include "model/CtrlBlk.h"

void TCtrlBox1::UpdateDescription()
{
    SetDescription("Блок управления: Вероятность отказа: " + std::to_string(Data.FailureProbability));
}
