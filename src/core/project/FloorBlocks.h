#pragma once
// The blocks of a building's project file beyond the first floor's: one with every floor's name,
// and one per further floor with its records and underlay. Each begins with its length, is read
// as untrusted input, and has a directory kind that no element uses, so a reader that knows only
// the element blocks opens the first floor and nothing else.
#include "document/Floors.h"
#include "underlay/UnderlayBlock.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint8_t FloorNamesBlockKind = 0x4E;
inline constexpr uint8_t FloorBlockKind = 0x46;
// The largest floor block a reader takes: full lists and the largest underlay.
inline constexpr qint64 MaxFloorBlockBytes = 8LL * 65535 * 92 + MaxUnderlayBlockBytes + 64;
inline constexpr qint64 MaxFloorNamesBlockBytes = 64LL * 1024;

[[noreturn]] void RefuseDamagedFloors();

QByteArray EncodeFloorNames(const std::vector<std::string>& names);
// Raises rt::RunError with a message in the interface language when the block is damaged.
std::vector<std::string> DecodeFloorNames(const QByteArray& block);

// The floor's records and underlay; its name lives in the names block.
QByteArray EncodeFloor(const TFloorRecords& floor);
// Refuses a damaged block, and records outside the plan, as a damaged file is refused.
TFloorRecords DecodeFloor(const QByteArray& block, const std::string& name);
