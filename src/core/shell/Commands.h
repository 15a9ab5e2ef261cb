#pragma once
// Commands of the main window's menu and tool bars. Each runs inside RunUserAction.

// Project parameters: the dialog over Editor.Project, shown modally.
void ProjectParametersCommand();
// About: the about window, shown modally.
void AboutCommand();
