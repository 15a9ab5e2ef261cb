#pragma once
// The words of one command split into positional arguments and options with a value ("-o OUT").
#include "Cli.h"

#include <map>
#include <optional>
#include <set>
#include <string>

struct TCliOptions {
    TCliArgs Positional;
    std::map<std::string, std::string> Values;

    std::optional<std::string> Value(const std::string& name) const;
    // The option's value; a missing option raises UsageError.
    std::string Required(const std::string& name) const;
};

// Every word in names takes the next word as its value. An unknown option, an option without
// its value or an option given twice raises UsageError.
TCliOptions ParseOptions(const TCliArgs& args, const std::set<std::string>& names);

// Takes a flag (an option without a value) out of the words; true when it was there.
bool TakeFlag(TCliArgs& args, const std::string& name);
// Takes an option and its value out of the words; no value when it was not there. An option
// without its value raises UsageError.
std::optional<std::string> TakeValue(TCliArgs& args, const std::string& name);
