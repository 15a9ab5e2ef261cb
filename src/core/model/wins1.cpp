/*
 * Provides the window list's code that its header's extern declaration relies on.
 */
#include "model/wins1.h"

template class TElementList<Twindow1>;
