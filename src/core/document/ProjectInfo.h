#pragma once
// The project parameters: name, environment and the strength of floor and ceiling.
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>

struct TProjectInfo {
    static constexpr std::size_t Size = 62;
    static constexpr std::size_t NameCapacity = 44;
    using Bytes = std::array<uint8_t, Size>;

    std::string Name; // UTF-8 in memory; Windows-1251 with a length byte in the file
    uint8_t FloorDurab = 0;
    uint8_t CeilDurab = 0;
    int16_t ATempMin = 0;
    int16_t ATempMax = 0;
    int16_t BTempMin = 0;
    int16_t BTempMax = 0;
    int16_t HidMin = 0;
    int16_t HidMax = 0;
    bool Fog = false;
    bool Vibro = false;

    // Bytes the layout leaves unspecified, kept as read.
    Bytes Raw{};

    // Raises EncodingError when the name has a character Windows-1251 cannot hold.
    Bytes toBytes() const;
    // Raises RangeError when the name's length byte exceeds 44.
    static TProjectInfo fromBytes(const uint8_t* bytes);

    bool operator==(const TProjectInfo&) const = default;
};

// A new project's name. The file keeps it as it stands; the window and the report show it in the
// interface language (ShownProjectName).
inline constexpr const char* DefaultProjectName = QT_TRANSLATE_NOOP("ProjectInfo", "Без имени");

// The name as the user reads it: the default name translated, any other as entered.
std::string ShownProjectName(const TProjectInfo& info);

// Sets every field to its default.
void InitProject(TProjectInfo& info);

// The name cut to 44 characters, as the record stores it.
std::string CutProjectName(const std::string& name);
