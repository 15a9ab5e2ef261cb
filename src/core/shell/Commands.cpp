/*
 * Forwards the two menu commands to the UI service's dialogs.
 */
#include "shell/Commands.h"

#include "platform/UiServices.h"

void ProjectParametersCommand() { Ui().RunProjectParametersDialog(); }

void AboutCommand() { Ui().ShowAbout(); }
