/*
 * Stores the underlay whole before and after a change, so undo and redo are plain assignments.
 */
#include "document/UnderlayStep.h"

#include <QUndoStack>

// Before is copied from the document here, so the step must be built while the old underlay is
// still in place.
TUnderlayStep::TUnderlayStep(TPlanDocument& document, std::optional<TUnderlay> after, const std::string& text)
    : QUndoCommand(QString::fromStdString(text)), Document(document), Before(document.Underlay),
      After(std::move(after))
{
}

void TUnderlayStep::undo() { Document.Underlay = Before; }
void TUnderlayStep::redo() { Document.Underlay = After; }

bool ChangeUnderlay(TPlanDocument& document, std::optional<TUnderlay> after, const std::string& text)
{
    if (document.Underlay == after)
        return false;
    // The push itself applies the change by calling redo(), and the stack takes ownership of the
    // step.
    document.UndoStack().push(new TUnderlayStep(document, std::move(after), text));
    return true;
}
