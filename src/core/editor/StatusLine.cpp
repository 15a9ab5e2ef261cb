/*
 * Keeps both status texts in Editor; a new first text also notifies the interface, with true for a
 * progress message, while the measure text is stored without notice.
 */
#include "editor/StatusLine.h"

#include "editor/Editor.h"
#include "platform/UiServices.h"

const std::string& StateLineText() { return Editor.StatusText; }

void SetStateLineText(const std::string& text)
{
    Editor.StatusText = text;
    Ui().StatusLineChanged(false);
}

void PutMessageOnStateline(const std::string& text)
{
    Editor.StatusText = text;
    Ui().StatusLineChanged(true);
}

const std::string& MeasureLineText() { return Editor.MeasureText; }

void SetMeasureLineText(const std::string& text) { Editor.MeasureText = text; }
