// libFuzzer entry: arbitrary bytes loaded as a project, analysed and run through the waves.
#include "FuzzActions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    AnalyseAndTick(data, size);
    return 0;
}
