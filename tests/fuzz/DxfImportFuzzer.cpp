// libFuzzer entry: arbitrary bytes read as a DXF drawing and imported into a plan.
#include "FuzzActions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    ReadAndImportDxf(data, size);
    return 0;
}
