#pragma once
// The 92-byte persistent record of one element of any kind.
#include <array>
#include <cstdint>

enum TElementKind : uint8_t {
    kindWall = 1,
    kindDoor = 2,
    kindWindow = 3,
    kindOtherObject = 4,
    kindProtectedObject = 5,
    kindMotionDetector = 6,
    kindPerimeterDetector = 7,
    kindControlUnit = 8,
};

struct TElementData {
    static constexpr std::size_t Size = 92;
    using Bytes = std::array<uint8_t, Size>;

    uint8_t Kind = 0;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
    uint8_t ObjectType = 0;
    uint8_t Strength = 0;
    int32_t Colour = 0;
    uint8_t FrameMaterial = 0;
    int32_t FrameDistance = 0;
    bool HasGlassSensor = false;
    int32_t GlassSensorModel = 0;
    bool HasCodeLock = false;
    uint8_t CodeAttempts = 0;
    uint8_t CodeSymbols = 0;
    uint8_t CodeLength = 0;
    uint8_t LockStrength = 0;
    uint8_t Material = 0;
    int32_t Thickness = 0;
    int32_t Cost = 0;
    bool CostExcessive = false;
    int32_t DetectorModel = 0;
    int32_t FailureProbability = 0;
    bool HasBattery = false;

    // Reserved bytes are kept as read so a record goes back to the file unchanged.
    Bytes Raw{};

    Bytes toBytes() const;
    static TElementData fromBytes(const Bytes& bytes);
    static TElementData fromBytes(const uint8_t* bytes);

    // Corner i (1..4) as stored in the record.
    int32_t cornerX(int i) const;
    int32_t cornerY(int i) const;
    void setCorner(int i, int32_t x, int32_t y);

    bool operator==(const TElementData& other) const { return toBytes() == other.toBytes(); }
};
