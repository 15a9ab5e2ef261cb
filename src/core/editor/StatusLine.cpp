#include "editor/StatusLine.h"

#include "platform/UiServices.h"

namespace {
std::string stateLine;
std::string measureLine;
} // namespace

const std::string& StateLineText() { return stateLine; }

void SetStateLineText(const std::string& text)
{
    stateLine = text;
    Ui().StatusLineChanged(false);
}

void PutMessageOnStateline(const std::string& text)
{
    stateLine = text;
    Ui().StatusLineChanged(true);
}

const std::string& MeasureLineText() { return measureLine; }

void SetMeasureLineText(const std::string& text) { measureLine = text; }
