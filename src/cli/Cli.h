#pragma once
// The command-line tool's dispatcher: picks a subcommand, runs it, turns failures into exit codes.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// The words after the command's name.
using TCliArgs = std::vector<std::string>;

struct TCliCommand {
    const char* Name;
    const char* Arguments; // shown in the usage line after the name, e.g. "<file.skv>"
    const char* Summary;
    int (*Run)(const TCliArgs& args, std::ostream& out);
};

// Wrong arguments: the dispatcher prints the text (if any) and the command's usage line, exit 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& text = {}) : std::runtime_error(text) {}
};

// Raises UsageError unless the command got between min and max arguments.
void RequireArgCount(const TCliArgs& args, std::size_t min, std::size_t max);

// Runs argv[1] of the table with the words after it. Results go to out; errors go to err as their
// text with exit status 1; usage errors as a usage line with exit status 2.
int RunCli(const std::vector<TCliCommand>& commands, const std::vector<std::string>& argv, std::ostream& out,
           std::ostream& err);
