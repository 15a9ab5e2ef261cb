#pragma once
// A door or window placed on a wall is cut into it, as the plan check's fix does.
#include "check/Finding.h"

// Cuts every wall that runs on under the opening out from under it. The pieces left are not
// selected.
void CutWallsUnder(TPlanLists& plan, TElementRef opening);
