/*
 * Splits a command's words in two ways that work together. TakeFlag and TakeValue cut single
 * options out of the caller's list, and ParseOptions then sorts what is left into positional words
 * and options with values. The cutting has to come first, since ParseOptions refuses options it
 * was not told of; that also catches a repeated flag, of which only the first is cut out.
 */
#include "Options.h"

#include <algorithm>

std::optional<std::string> TCliOptions::Value(const std::string& name) const
{
    const auto it = Values.find(name);
    return it == Values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string TCliOptions::Required(const std::string& name) const
{
    if (auto v = Value(name))
        return *v;
    throw UsageError("missing " + name);
}

TCliOptions ParseOptions(const TCliArgs& args, const std::set<std::string>& names)
{
    TCliOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // A lone "-" is too short to be an option and counts as positional.
        if (word.size() < 2 || word[0] != '-') {
            options.Positional.push_back(word);
            continue;
        }
        if (!names.contains(word))
            throw UsageError("unknown option " + word);
        if (i + 1 == args.size())
            throw UsageError(word + " needs a value");
        // The next word is taken whatever it looks like, so a value may begin with a dash.
        if (!options.Values.emplace(word, args[++i]).second)
            throw UsageError(word + " given twice");
    }
    return options;
}

bool TakeFlag(TCliArgs& args, const std::string& name)
{
    const auto flag = std::ranges::find(args, name);
    if (flag == args.end())
        return false;
    args.erase(flag);
    return true;
}

std::optional<std::string> TakeValue(TCliArgs& args, const std::string& name)
{
    const auto option = std::ranges::find(args, name);
    if (option == args.end())
        return std::nullopt;
    if (option + 1 == args.end())
        throw UsageError(name + " needs a value");
    std::string value = *(option + 1);
    args.erase(option, option + 2);
    return value;
}
