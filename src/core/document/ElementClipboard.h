#pragma once
// Elements on the clipboard: their records as a save writes them, under a MIME type of our own,
// so that a paste works between two plans and between two running programs.
//
// Payload: "KVEL", the count as a little-endian uint32, then count 92-byte records.
#include "document/PlanLists.h"
#include "model/ElementData.h"

#include <QByteArray>

#include <vector>

inline constexpr const char* ElementsMimeType = "application/x-kvarsel-elements";

// The records of the selected elements, lists in order B, each in list order.
std::vector<TElementData> SelectedRecords(const TPlanLists& plan);

QByteArray EncodeElements(const std::vector<TElementData>& records);

// The records of a payload. Anything that is not a whole payload of ours (a wrong length or
// mark, no records, a kind outside 1..8, a corner outside the plan's extent) raises InputError
// with a message for the user, and nothing is returned.
std::vector<TElementData> DecodeElements(const QByteArray& payload);
