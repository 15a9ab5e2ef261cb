/*
 * Groups the elements of the network by shared end points and combines the groups into one
 * strength. FindContours writes the group numbers and their count, and ContourStrength reads both,
 * so it has to run afterwards on the same elements. Elements that already carry a number are
 * skipped, so renumbering needs ClearContours first.
 */
#include "analysis/Contours.h"

#include "analysis/EndPoints.h"
#include "platform/Checked.h"

#include <vector>

void ClearContours(TAnalys& s)
{
    for (TElRecord& e : s.Elements)
        e.Contour = 0;
}

void FindContours(TAnalys& s)
{
    // The element ends at each point, so that a group is flooded through its points instead of
    // testing every element against each of its members.
    const TEndPoints points(s.Elements);
    const int32_t ends = s.Elements.Count() * 2;
    std::vector<int32_t> first(static_cast<std::size_t>(points.Count()), -1), next(static_cast<std::size_t>(ends), -1);
    // Entry e stands for end e % 2 + 1 of element e / 2, so entry 7 is end 2 of element 3. Going
    // backwards leaves each point's list in ascending order.
    for (int32_t entry = ends - 1; entry >= 0; --entry) {
        int32_t& head = first[static_cast<std::size_t>(points.Of(entry / 2, entry % 2 + 1))];
        next[static_cast<std::size_t>(entry)] = head;
        head = entry;
    }
    uint8_t count = 0;
    std::vector<int32_t> open;
    for (int32_t j = 0; j <= s.ElementHigh(); ++j) {
        if (s.Elements[j].Contour != 0)
            continue;
        count = rt::toU8(count + 1);
        // Numbered before it is pushed, so that no element enters the open list twice.
        s.Elements[j].Contour = count;
        open.push_back(j);
        while (!open.empty()) {
            const int32_t a = open.back();
            open.pop_back();
            for (const int end : {1, 2})
                for (int32_t e = first[static_cast<std::size_t>(points.Of(a, end))]; e >= 0;
                     e = next[static_cast<std::size_t>(e)])
                    if (TElRecord& r = s.Elements[e / 2]; r.Contour == 0) {
                        r.Contour = count;
                        open.push_back(e / 2);
                    }
        }
    }
    s.ContourCount = count;
}

uint8_t ContourStrength(TAnalys& s)
{
    int32_t q = 100;
    for (int32_t c = 1; c <= s.ContourCount; ++c) {
        int32_t best = -1;
        uint8_t bs = 100;
        // Strengths above 100 are never chosen; the last of equal weakest ones wins.
        for (int32_t j = 0; j <= s.ElementHigh(); ++j)
            if (s.Elements[j].Contour == c && s.Elements[j].Strength <= bs) {
                best = j;
                bs = s.Elements[j].Strength;
            }
        if (best >= 0) {
            AddWeakElement(s, s.Elements[best]);
            // Weakest strengths 40 and 50 take q from 100 to 60 to 30, a result of 70.
            q = rt::div(rt::mul(q, 100 - bs), 100);
        }
    }
    return rt::toU8(100 - q);
}
