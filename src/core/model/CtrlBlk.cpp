/*
 * Builds the control unit's description by putting the stored failure probability into a
 * translated text.
 */
#include "model/CtrlBlk.h"

#include "platform/TextArgs.h"
#include "platform/Translate.h"

void TCtrlBox1::UpdateDescription()
{
    SetDescription(WithArgs(Translate("ControlUnit", "Блок управления: Вероятность отказа: %1"),
                            std::to_string(Data.FailureProbability)));
}
