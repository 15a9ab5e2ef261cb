// kvarsel-cli: headless commands on project files.
#include "Cli.h"
#include "Commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    const int status = RunCli(CliCommands(), args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout.good() ? status : 1;
}
