/*
 * Decides when editing commands may run and what the windows show for them. Undo, redo and the
 * clipboard commands pass through one test of the mode and the mouse button, and so do the menu
 * texts. Undo and redo share a single path that settles pending changes before it moves through
 * the history. Escape works outside that test, because it must also end the wave display.
 */
#include "shell/EditCommands.h"

#include "editor/Editor.h"
#include "editor/Drawing.h"
#include "editor/EditorActions.h"
#include "editor/ClipboardEdit.h"
#include "editor/SForm.h"
#include "editor/SelectionEdit.h"
#include "editor/UnderlayClicks.h"
#include "platform/Translate.h"
#include "shell/DisplayModes.h"
#include "shell/MainForm.h"
#include "shell/ProjectCommands.h"

bool EditModeIdle()
{
    return MainForm1.ModeButtonDown == TModeButton::StopButton && !Session().Press.ButtonHeld;
}

namespace {

std::string MenuText(const char* verb, const std::string& step)
{
    return step.empty() ? verb : std::string(verb) + ": " + step;
}

// Pending page values become a step of their own first, so that they are not lost or applied
// to an element the step brings back.
void HistoryStep(bool undo)
{
    if (!EditModeIdle())
        return;
    // The order matters: page values reach the plan first, then they are recorded as a step.
    // CanUndo is asked only afterwards, so a step recorded just now can itself be the one undone.
    ApplyPages();
    RecordPendingChange();
    EndRun();
    if (!(undo ? Plan().CanUndo() : Plan().CanRedo()))
        return;
    undo ? Plan().Undo() : Plan().Redo();
    AfterHistoryStep();
}

} // namespace

bool UndoAvailable() { return EditModeIdle() && Plan().CanUndo(); }
bool RedoAvailable() { return EditModeIdle() && Plan().CanRedo(); }

std::string UndoMenuText()
{
    // The step's name is asked for only when undo is open. During the wave display the menu shows
    // the bare verb, even with steps in the history.
    return MenuText(Translate("EditCommands", "Отменить").c_str(), UndoAvailable() ? Plan().UndoText() : std::string());
}
std::string RedoMenuText()
{
    return MenuText(Translate("EditCommands", "Повторить").c_str(),
                    RedoAvailable() ? Plan().RedoText() : std::string());
}

void UndoCommand() { HistoryStep(true); }
void RedoCommand() { HistoryStep(false); }

namespace {

void InEditMode(void (*action)())
{
    if (EditModeIdle())
        action();
}

} // namespace

void CopyCommand() { InEditMode(CopySelection); }
void CutCommand() { InEditMode(CutSelection); }
void PasteCommand() { InEditMode(PasteClipboard); }
void DuplicateCommand() { InEditMode(DuplicateSelection); }
void SelectAllCommand() { InEditMode(SelectAll); }

// Each press ends one thing, and the first that applies wins: the wave display, an underlay step,
// an outline in progress, then the chosen tool. Escape during an outline therefore keeps the
// outline tool, and a second press leaves it.
void EscapeCommand()
{
    if (WaveDisplayRunning(MainForm1)) {
        EditModeCommand();
        return;
    }
    if (UnderlayStepInProgress() != TUnderlayStepKind::None) {
        CancelUnderlayStep();
        return;
    }
    if (CancelOutline()) {
        RedrawAll();
        return;
    }
    if (SelectForm.DownPlacingKind() != 0 || SelectForm.RoomOutlineButton.Down || SelectForm.RulerButton.Down) {
        // As a click on the edit tool would.
        SelectForm.MouseButton1.SetDown();
        SelectForm.MouseButton1Click();
    }
}

bool CloseQueryCommand() { return OfferToSave(); }

// Project "House" with several floors, "Floor 2" shown and a file displayed as "h1" gives "House —
// Floor 2 — h1". With one floor and no file it is just "House".
std::string CanvasCaption()
{
    const TPlanDocument& plan = Plan();
    std::string caption = ShownProjectName(plan.Project);
    if (plan.Floors.Several())
        caption += " — " + plan.Floors.List[plan.Floors.Shown].Name;
    if (!plan.FileName.empty())
        caption += " — " + plan.DisplayName();
    return caption;
}

bool PlanModified() { return Plan().IsModified(); }
