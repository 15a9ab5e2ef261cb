#pragma once
// UiServices for tests: records what the core shows instead of opening message boxes.
#include "platform/UiServices.h"

#include <string>
#include <vector>

class ScriptedUi : public UiServices {
public:
    ScriptedUi() { previous_ = SetUiServices(this); }
    ~ScriptedUi() override { SetUiServices(previous_); }

    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void CaptionChanged(const std::string& caption) override { Captions.push_back(caption); }

    std::vector<std::string> Errors;
    std::vector<std::string> Captions;

private:
    UiServices* previous_ = nullptr;
};
