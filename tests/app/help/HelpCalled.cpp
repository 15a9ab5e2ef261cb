// A help library whose Help export leaves a mark the test can read. Plain C calls only, so the
// library can really be unloaded again.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void Help()
{
    const char* before = std::getenv("KVARSEL_HELP_CALLS");
    char calls[16];
    std::snprintf(calls, sizeof calls, "%d", (before ? std::atoi(before) : 0) + 1);
    setenv("KVARSEL_HELP_CALLS", calls, 1);
}
