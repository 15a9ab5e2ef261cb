/*
 * Sets and collects warning marks by walking the plan's lists in order B, leaving out at compile
 * time the lists that have no MarkElement.
 */
#include "document/Marking.h"

#include <type_traits>

namespace {

template <class List>
concept MarkableList = requires(std::remove_cvref_t<List>& list) { list.MarkElement(int32_t{}, bool{}); };

} // namespace

void MarkElementOfKind(TPlanLists& plan, uint8_t kind, int32_t number, bool clear)
{
    ForEachListOrderB(plan, [&](auto& list) {
        // With clear set the kind is not compared, so the call reaches each list that can be
        // marked.
        if constexpr (MarkableList<decltype(list)>)
            if (clear || list.KindCode == kind)
                list.MarkElement(number, clear);
    });
}

std::vector<TMarkedElement> MarkedElements(const TPlanLists& plan)
{
    std::vector<TMarkedElement> marked;
    ForEachListOrderB(plan, [&](auto& list) {
        if constexpr (MarkableList<decltype(list)>)
            list.ForEach([&](const auto& e) {
                if (e.Marked)
                    marked.push_back({list.KindCode, e.Number});
            });
    });
    return marked;
}
