#include "editor/StatusLine.h"

#include "platform/UiServices.h"

namespace {
std::string stateLine;
}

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
