#pragma once
// Panel 0 of the main window's status bar, as state the desktop program shows.
#include <string>

// The text panel 0 shows now.
const std::string& StateLineText();

// The editor's hover text: shown with the next repaint.
void SetStateLineText(const std::string& text);

// A progress message: shown at once, even while a long computation blocks the loop.
void PutMessageOnStateline(const std::string& text);

// The second panel: where the point in hand lands and the measures under the mouse, in metres.
// Shown with the next change of the first.
const std::string& MeasureLineText();
void SetMeasureLineText(const std::string& text);
