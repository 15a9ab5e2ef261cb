/*
 * Builds the report's row for each analysed target by joining the analysis results with the plan's
 * descriptions and the coverage figures. The inputs are matched in two ways: strengths and split
 * by the target's index, descriptions and coverage by kind and number.
 */
#include "export/TargetRows.h"

std::string DescriptionOf(const TPlanLists& plan, uint8_t kind, int32_t number)
{
    std::string text;
    // The walk does not stop at a match; the empty test keeps the first description that is not
    // empty.
    ForListOfKind(plan, kind, [&](const auto& list) {
        list.ForEach([&](const auto& e) {
            if (e.Number == number && text.empty())
                text = e.Description;
        });
    });
    return text;
}

std::vector<TTargetRow> TargetRows(const TAnalys& s, const TPlanLists& plan, const std::vector<uint8_t>& strengths,
                                   const TWeakSplit& split, const std::vector<TTargetCoverage>& coverage,
                                   const std::string& decimalSeparator)
{
    std::vector<TTargetRow> rows;
    for (int32_t t = 0; t <= s.TargetHigh(); ++t) {
        const TElRecord& target = s.Targets[t];
        TTargetRow row;
        row.Target = {target.Kind, target.Number, DescriptionOf(plan, target.Kind, target.Number),
                      strengths.at(static_cast<std::size_t>(t))};
        // The first of the weakest, among the weak elements of this target's contours.
        const std::size_t i = static_cast<std::size_t>(t);
        // With split {0, 3, 3, 5}, target 0 looks at elements 0 to 2, target 1 at none and so
        // keeps no Weakest, and target 2 at 3 and 4.
        for (int32_t w = split.at(i); w < split.at(i + 1); ++w) {
            const TElRecord& e = s.WeakElements[w];
            if (!row.Weakest || e.Strength < row.Weakest->Strength)
                row.Weakest = TReportElement{e.Kind, e.Number, DescriptionOf(plan, e.Kind, e.Number), e.Strength};
        }
        // No match leaves Coverage empty.
        for (const TTargetCoverage& c : coverage)
            if (c.Target.Kind == target.Kind && c.Target.Number == target.Number)
                row.Coverage = PercentText(c, decimalSeparator);
        rows.push_back(std::move(row));
    }
    return rows;
}
