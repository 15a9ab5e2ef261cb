/*
 * Runs the plan check and lets the user act on its findings. The findings live in the edit session
 * together with the plan revision they were made for, and commands address them by index.
 * Selecting a finding marks its elements, and fixing one edits the plan and checks it again. The
 * check before the analysis replaces the shown list only when the user decides to stop.
 */
#include "shell/PlanCheckCommands.h"

#include "check/PlanCheck.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"

#include <algorithm>
#include <limits>

namespace {

void Show(std::vector<TFinding> findings)
{
    TEditSession& s = Session();
    s.Findings = std::move(findings);
    // Stamped together with the list; comparing it with the current revision later tells whether
    // the findings still fit the plan.
    s.FindingsRevision = s.Revision;
    Ui().ShowPlanCheck();
}

void Refresh() { Show(CheckPlan(Plan())); }

bool FindingsStale() { return Session().FindingsRevision != Session().Revision; }

} // namespace

const std::vector<TFinding>& PlanCheckFindings() { return Session().Findings; }

void PlanCheckCommand() { Refresh(); }

void SelectFindingCommand(std::size_t index)
{
    const std::vector<TFinding>& shown = Session().Findings;
    if (index >= shown.size())
        return;
    // Pending page values belong to the elements selected until now, so they are applied before
    // the selection changes.
    ApplyPages();
    ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
    // The box starts inside out, so the first corner sets all four sides. Corners (10, 20) and
    // (50, 5) give 10, 5, 50, 20.
    int32_t x1 = std::numeric_limits<int32_t>::max(), y1 = x1;
    int32_t x2 = std::numeric_limits<int32_t>::min(), y2 = x2;
    for (const TElementRef& ref : shown[index].Elements)
        ForListOfKind(Plan(), ref.Kind, [&](auto& list) {
            // An element no longer in the plan is passed over.
            if (auto* e = list.Find(ref.Number)) {
                e->Selected = true;
                for (const TCornerEdge& c : e->Corners)
                    x1 = std::min(x1, c.X), y1 = std::min(y1, c.Y), x2 = std::max(x2, c.X), y2 = std::max(y2, c.Y);
            }
        });
    // Filled only now, from the new selection.
    FillPages();
    RedrawAll();
    // Without a single corner found x1 stays above x2, and the view does not move.
    if (x1 <= x2)
        Ui().ScrollToPlanArea(x1, y1, x2, y2);
}

void FixFindingCommand(std::size_t index)
{
    if (index >= Session().Findings.size())
        return;
    // Applied before the staleness test, because it can itself change the plan.
    ApplyPages();
    // A finding says which elements by their numbers; once the plan changed, those may be other
    // elements or none. The list is checked afresh and the user chooses again.
    if (FindingsStale()) {
        Refresh();
        Ui().ShowError(Translate("PlanCheckCommands",
                                 "План изменился после проверки. Список замечаний обновлён: выберите исправление ещё раз."));
        return;
    }
    // A copy, so that the fix does not depend on the session's list while it changes the plan.
    const TFinding finding = Session().Findings[index];
    if (!finding.Fix)
        return;
    const uint64_t revision = Session().Revision;
    EditAction([&] {
        finding.Fix->Apply(Plan());
        NameStep(finding.Fix->Name);
    });
    // A fix that changed nothing needs no refresh of the views.
    if (Session().Revision != revision)
        AfterHistoryStep();
    Refresh();
}

bool CheckBeforeAnalysis()
{
    std::vector<TFinding> findings = CheckPlan(Plan());
    if (findings.empty())
        return true;
    const std::string text = WithArgs(
        Translate("PlanCheckCommands",
                  "Проверка плана нашла замечаний: %1. Результаты анализа могут не отвечать замыслу."),
        std::to_string(findings.size()));
    if (Ui().GoOnDespiteFindings(text))
        return true;
    // Going on returns above, which leaves the earlier list and its revision as they were.
    Show(std::move(findings));
    return false;
}
