#pragma once
// Panel 0 of the main window's status bar, as state the desktop program shows.
#include <string>

// The text panel 0 shows now.
const std::string& StateLineText();

// The editor's hover text: shown with the next repaint.
void SetStateLineText(const std::string& text);

// A progress message: shown at once, even while a long computation blocks the loop.
void PutMessageOnStateline(const std::string& text);
