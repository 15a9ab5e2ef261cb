// A library named like the help library but without its export.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void Guide()
{
    setenv("KVARSEL_HELP_CALLS", "wrong export", 1);
}
