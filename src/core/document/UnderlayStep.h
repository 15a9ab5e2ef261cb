#pragma once
// A change of a plan's underlay (set, calibrated, moved, shown, locked, removed) as one step of
// the plan's undo history.
#include "document/PlanDocument.h"

#include <QUndoCommand>

#include <optional>
#include <string>

class TUnderlayStep : public QUndoCommand {
public:
    TUnderlayStep(TPlanDocument& document, std::optional<TUnderlay> after, const std::string& text);
    void undo() override;
    void redo() override;

private:
    TPlanDocument& Document;
    std::optional<TUnderlay> Before, After;
};

// Puts after in the place of the plan's underlay as one undo step named text; nothing happens
// when it is the same. Returns whether a step was made.
bool ChangeUnderlay(TPlanDocument& document, std::optional<TUnderlay> after, const std::string& text);
