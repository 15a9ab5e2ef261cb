#pragma once
// One plan: the project parameters, the eight element lists, the file it belongs to and its
// undo history. Every change a user makes is recorded as one step after it is made
// (RecordStep), by comparing the plan with the state the previous step left.
#include "document/Floors.h"
#include "document/PlanLists.h"
#include "document/ProjectInfo.h"
#include "underlay/Underlay.h"

#include <memory>
#include <optional>
#include <string>

class QUndoStack;

class TPlanDocument : public TPlanLists {
public:
    TProjectInfo Project;  // the defaults of a new project at first
    std::string FileName;  // the file it was loaded from or last saved to; empty for a new plan
    // The drawing under the plan; changed through TUnderlayStep, so each change is an undo step.
    std::optional<TUnderlay> Underlay;
    // The building's floors; the lists and the underlay above are the shown floor's.
    TFloors Floors;

    TPlanDocument();
    ~TPlanDocument();

    // Records what changed since the last step as one step named by text (for example
    // "перемещение"); returns false and records nothing when nothing changed.
    bool RecordStep(const std::string& text);
    // Forgets the history: the plan as it is now is the start, and counts as saved.
    void StartHistory();
    // The plan as it is now counts as saved to the file.
    void MarkSaved(const std::string& fileName);
    // Changed since it was loaded, created or last saved.
    bool IsModified() const;

    bool CanUndo() const;
    bool CanRedo() const;
    // The names of the steps undo and redo would take; empty when there is none.
    std::string UndoText() const;
    std::string RedoText() const;
    void Undo();
    void Redo();

    // The name shown for the plan: the file's name without its folder, or the project's name
    // when it has no file.
    std::string DisplayName() const;

    // The stack behind the history, for views that follow it.
    QUndoStack& UndoStack();

private:
    friend class TPlanStep;
    struct TState;
    struct TChange;
    void Apply(const TChange& change, bool undo);

    std::unique_ptr<TState> State;
    std::unique_ptr<QUndoStack> Stack;
};
