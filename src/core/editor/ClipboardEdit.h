#pragma once
// Copy, cut, paste and duplicate of the selected elements. The clipboard holds their records
// (document/ElementClipboard.h) and a PNG picture of them for other programs.
#include "model/ElementData.h"

#include <vector>

class QMimeData;

void CopySelection();
// Copies, then deletes the selection as one undo step.
void CutSelection();
// Pastes the elements on the clipboard at the mouse, snapped to the grid, or one grid step
// down and right of where they were when the mouse is not over the plan. The pasted elements
// are selected. Data that is not ours or is damaged is refused with a message.
void PasteClipboard();
// Pastes a copy of the selection one grid step down and right; the clipboard stays as it was.
void DuplicateSelection();

// What Copy puts on the clipboard for the records.
QMimeData* ElementsMimeData(const std::vector<TElementData>& records);
