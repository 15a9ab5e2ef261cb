#pragma once
// The palette's controls of each kind's page and the record fields they stand for. One table
// serves placing a new element, showing the selected element and applying the page to it.
#include "model/ElementData.h"

#include <cstdint>

// Reads the controls of the kind's page into the record, in the order of the page. One-byte
// fields are range-checked; a kind without a page reads nothing.
void ReadPageControls(uint8_t kind, TElementData& record);

// Sets the controls of the kind's page from the record, in the order of the page (setting a
// check box runs its handler); for a detector then shows its catalogue model.
void ShowPageControls(uint8_t kind, const TElementData& record);

// Shows the notebook pages of the kind, the outer notebook first; a kind outside 1..8 shows
// page 0 of the outer and the room notebook.
void ShowKindPages(uint8_t kind);
