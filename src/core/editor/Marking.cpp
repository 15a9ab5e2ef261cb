#include "editor/Marking.h"

#include "editor/ListOrders.h"

void MarkElementOfKind(uint8_t kind, int32_t number, bool clear)
{
    ForEachListOrderB([&](auto& list) {
        if constexpr (requires { list.MarkElement(number, clear); })
            if (clear || list.KindCode == kind)
                list.MarkElement(number, clear);
    });
}
