#pragma once
// One plan: the project parameters, the eight element lists, the underlay, the file it belongs
// to and its undo history. Every change a user makes is recorded as one step after it is made
// (RecordStep), by comparing the plan with the state the previous step left.
#include "document/Floors.h"
#include "document/PlanLists.h"
#include "document/ProjectInfo.h"
#include "underlay/Underlay.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUndoStack;

class TPlanDocument : public TPlanLists {
public:
    TProjectInfo Project;  // the defaults of a new project at first
    std::string FileName;  // the file it was loaded from or last saved to; empty for a new plan
    // The drawing under the plan; its changes are steps like those of the elements.
    std::optional<TUnderlay> Underlay;
    // The building's floors; the lists and the underlay above are the shown floor's.
    TFloors Floors;

    TPlanDocument();
    ~TPlanDocument();

    // Records what changed since the last step as one step named by text (for example
    // "перемещение"); returns false and records nothing when nothing changed. Steps of one run
    // (the same run number, not 0) that only change elements in place become one step, which
    // goes away when the run ends where it began.
    bool RecordStep(const std::string& text, int run = 0);
    // Forgets the history: the plan as it is now is the start, and counts as saved.
    void StartHistory();
    // The plan as it is now counts as saved to the file.
    void MarkSaved(const std::string& fileName);
    // Whether a save would now write other records or parameters than the file has: changed
    // since it was loaded, created or last saved, and not changed back since.
    bool IsModified() const;

    bool CanUndo() const;
    bool CanRedo() const;
    // The names of the steps undo and redo would take; empty when there is none.
    std::string UndoText() const;
    std::string RedoText() const;
    void Undo();
    void Redo();

    // Shows floor k of the building. Not a step: the history stays, and undoing or redoing a
    // step made on another floor shows that floor again first. What changed since the last
    // step is recorded before, as a step of its own.
    void ShowFloor(std::size_t k);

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
    // The shown floor's lists and underlay become the state the next step starts from.
    void KeepLists();
    // Shows floor k, the plan being as the last step left it.
    void SwitchFloor(std::size_t k);

    // What the file holds: the parameters and, for each floor in building order, its name, its
    // records in file order and its underlay.
    struct TFloorContents {
        std::string Name;
        std::vector<TElementData::Bytes> Records;
        std::optional<TUnderlay> Underlay;
        bool operator==(const TFloorContents& other) const;
    };
    struct TContents {
        std::vector<TFloorContents> Floors;
        TProjectInfo Project;
        bool operator==(const TContents& other) const;
    };
    TContents Contents() const;
    void KeepSaved();

    std::unique_ptr<TState> State;
    std::unique_ptr<QUndoStack> Stack;
    TContents Saved;
    // Rises with every step, undo, redo and save; IsModified compares again only when it moved.
    uint64_t Changes = 0;
    mutable uint64_t ModifiedAt = ~uint64_t{0};
    mutable bool Modified = false;
};
