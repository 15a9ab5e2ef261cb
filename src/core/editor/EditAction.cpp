// The one entry through which every user action changes the plan.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "platform/Translate.h"

#include <utility>

namespace {

void EndAction()
{
    // Inner entries only lower the depth, and a held button puts recording off until the release,
    // so a whole drag becomes one step.
    if (--Editor.ActionDepth == 0 && !Session().Press.ButtonHeld)
        RecordPendingChange();
}

} // namespace

void EditAction(const std::function<void()>& action)
{
    ++Editor.ActionDepth;
    try {
        action();
    } catch (...) {
        // The state reached stays, and so does its step.
        EndAction();
        throw;
    }
    EndAction();
}

void NameStep(const char* text) { NameStep(Translate("UndoStep", text)); }

void NameStep(const std::string& text)
{
    // The first name given stays until the step is recorded; later ones are dropped.
    if (Session().PendingStep.empty())
        Session().PendingStep = text;
}

void RecordPendingChange()
{
    TEditSession& s = Session();
    if (s.PendingStep.empty())
        return;
    const std::string step = std::exchange(s.PendingStep, {});
    const int run = std::exchange(s.PendingRun, 0);
    // A step outside a run closes it, so the next JoinRun takes a new number.
    if (run == 0)
        s.RunOpen = false;
    if (s.Document->RecordStep(step, run))
        ++s.Revision;
}

void JoinRun()
{
    TEditSession& s = Session();
    if (!s.RunOpen) {
        // Counting starts at 1, leaving 0 to mean no run.
        ++s.LastRun;
        s.RunOpen = true;
    }
    s.PendingRun = s.LastRun;
}

void EndRun() { Session().RunOpen = false; }

void PlanTouched() { ++Session().Revision; }
