/*
 * Sets and collects the marks on plan elements, walking the lists in ForEachListOrderB's order;
 * lists without MarkElement drop out at compile time.
 */
#include "editor/Marking.h"

#include "editor/ListOrders.h"

namespace {

template <class List>
concept MarkableList = requires(List& list) { list.MarkElement(int32_t{}, bool{}); };

} // namespace

// With clear set, kind is ignored and each markable list gets the call; otherwise only a list
// whose KindCode equals kind.
void MarkElementOfKind(uint8_t kind, int32_t number, bool clear)
{
    ForEachListOrderB([&](auto& list) {
        if constexpr (MarkableList<decltype(list)>)
            if (clear || list.KindCode == kind)
                list.MarkElement(number, clear);
    });
}

std::vector<TMarkedElement> MarkedElements()
{
    std::vector<TMarkedElement> marked;
    ForEachListOrderB([&](auto& list) {
        if constexpr (MarkableList<decltype(list)>)
            list.ForEach([&](const auto& e) {
                if (e.Marked)
                    marked.push_back({list.KindCode, e.Number});
            });
    });
    return marked;
}
