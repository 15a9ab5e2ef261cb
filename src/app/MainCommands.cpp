#include "MainCommands.h"

#include "shell/Commands.h"
#include "shell/Help.h"

TMainCommands ProgramCommands()
{
    TMainCommands c;
    c.ProjectParameters = ProjectParametersCommand;
    c.Help = HelpCommand;
    c.About = AboutCommand;
    return c;
}
