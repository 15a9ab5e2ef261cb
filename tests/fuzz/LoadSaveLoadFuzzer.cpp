// libFuzzer entry: arbitrary bytes loaded as a project, saved and loaded back.
#include "FuzzActions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LoadSaveLoad(data, size);
    return 0;
}
