// Saves the two killed-save plans over the target in turn until it is killed. It writes one
// byte to standard output once it is about to start, so the parent can time its kill.
#include "KilledSavePlans.h"

#include <unistd.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string target = argv[1];
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 1;
    for (int version = 1;; version = 1 - version)
        SaveKilledSavePlan(target, version);
}
