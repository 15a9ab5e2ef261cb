// Two elements of one kind on the same corners, in whatever order: one hides the other, and the
// analysis counts both. The fix removes the later one.
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

template <class E>
std::array<std::pair<int32_t, int32_t>, 4> CornerSet(const E& e)
{
    std::array<std::pair<int32_t, int32_t>, 4> set;
    for (int i = 0; i < 4; ++i)
        set[i] = {e.Corners[i].X, e.Corners[i].Y};
    std::ranges::sort(set);
    return set;
}

} // namespace

void FindDuplicates(const TPlanLists& plan, TFindings& out)
{
    ForEachListOrderB(plan, [&](const auto& list) {
        using List = std::decay_t<decltype(list)>;
        const auto elements = list.Elements();
        // Each corner set with the first element on it: a floor has thousands of walls.
        std::map<std::array<std::pair<int32_t, int32_t>, 4>, std::size_t> firstOn;
        for (std::size_t j = 0; j < list.Size(); ++j) {
            const auto [at, isNew] = firstOn.try_emplace(CornerSet(elements[j]), j);
            if (isNew)
                continue;
            const TElementRef later{List::KindCode, elements[j].Number},
                first{List::KindCode, elements[at->second].Number};
            out.push_back({TFindingKind::Duplicate,
                           WithArgs(Translate("PlanCheck", "%1 лежит на тех же углах, что и %2"), ElementName(later),
                                    ElementName(first)),
                           {later, first},
                           TFix{Translate("PlanCheck", "удаление дубликата"), [later](TPlanLists& p) {
                                    ForListOfKind(p, later.Kind, [&](auto& l) { l.Remove(later.Number); });
                                }}});
        }
    });
}
