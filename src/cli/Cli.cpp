/*
 * Looks up the first word in a command table, runs the matching function with the remaining words,
 * and maps its outcome to an exit status. Commands report failure by throwing, and RunCli() is
 * where those exceptions become text on the error stream.
 */
#include "Cli.h"

#include "Commands.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

constexpr const char* ProgramName = "kvarsel-cli";

void printUsage(const std::vector<TCliCommand>& commands, std::ostream& os)
{
    os << "Usage: " << ProgramName << " <command> [arguments]\n"
       << "Commands:\n";
    for (const TCliCommand& c : commands) {
        std::string call = std::string(c.Name) + (*c.Arguments ? " " : "") + c.Arguments;
        os << "  " << call << std::string(call.size() < 28 ? 28 - call.size() : 1, ' ') << c.Summary << '\n';
    }
}

} // namespace

const std::vector<TCliCommand>& CliCommands()
{
// The row order differs from the struct's: the function comes second in a row but is the last
// member, so the macro reorders them.
#define KVARSEL_CLI_ROW(name, run, arguments, summary) TCliCommand{name, arguments, summary, &run},
    static const std::vector<TCliCommand> table = {KVARSEL_CLI_COMMANDS(KVARSEL_CLI_ROW)};
#undef KVARSEL_CLI_ROW
    return table;
}

void RequireArgCount(const TCliArgs& args, std::size_t min, std::size_t max)
{
    if (args.size() < min)
        throw UsageError("too few arguments");
    if (args.size() > max)
        throw UsageError("too many arguments");
}

int RunCli(const std::vector<TCliCommand>& commands, const std::vector<std::string>& argv, std::ostream& out,
           std::ostream& err)
{
    if (argv.size() >= 2 && (argv[1] == "--help" || argv[1] == "-h" || argv[1] == "help")) {
        printUsage(commands, out);
        return 0;
    }
    // With no command word the search is skipped, since argv[1] would not exist; both cases then
    // end in the usage text and status 2.
    const auto it = argv.size() < 2 ? commands.end()
                                     : std::find_if(commands.begin(), commands.end(), [&argv](const TCliCommand& c) {
                                           return argv[1] == c.Name;
                                       });
    if (it == commands.end()) {
        if (argv.size() >= 2)
            err << ProgramName << ": unknown command '" << argv[1] << "'\n";
        printUsage(commands, err);
        return 2;
    }
    // UsageError derives from std::exception, so its handler must come before the general one, or
    // wrong arguments would exit with 1 and no usage line.
    try {
        return it->Run(TCliArgs(argv.begin() + 2, argv.end()), out);
    } catch (const UsageError& e) {
        if (*e.what())
            err << ProgramName << ' ' << it->Name << ": " << e.what() << '\n';
        err << "Usage: " << ProgramName << ' ' << it->Name << (*it->Arguments ? " " : "") << it->Arguments << '\n';
        return 2;
    } catch (const rt::RunError& e) {
        err << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}
