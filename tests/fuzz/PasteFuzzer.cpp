// libFuzzer entry: arbitrary bytes pasted from the clipboard as elements of ours.
#include "FuzzActions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    PasteAndSave(data, size);
    return 0;
}
