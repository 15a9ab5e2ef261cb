/*
 * Converts the project parameters to and from a fixed 62-byte record and supplies a new project's
 * defaults. fromBytes keeps the whole record in Raw, and toBytes starts from Raw and overwrites
 * just the known fields, so a record read and written again keeps its unassigned bytes. Numbers
 * and name pass through the small helpers here, so both directions must agree on the same offsets.
 */
#include "document/ProjectInfo.h"

#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/Translate.h"

#include <cstring>

namespace {

// Low byte first whatever the machine's own order: -20 is 0xFFEC and is stored as EC FF.
void putI16(TProjectInfo::Bytes& b, std::size_t at, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    b[at] = static_cast<uint8_t>(u & 0xFF);
    b[at + 1] = static_cast<uint8_t>(u >> 8);
}

int16_t getI16(const uint8_t* b, std::size_t at)
{
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

} // namespace

std::string CutProjectName(const std::string& name) { return rt::utf8Left(name, TProjectInfo::NameCapacity); }

TProjectInfo::Bytes TProjectInfo::toBytes() const
{
    Bytes b = Raw;
    // Cutting before encoding bounds the copy: Windows-1251 takes one byte per character, so at
    // most 44 bytes land in 1 to 44, clear of FloorDurab at 45.
    const std::string encoded = rt::utf8ToCp1251(CutProjectName(Name));
    b[0] = static_cast<uint8_t>(encoded.size());
    std::memcpy(&b[1], encoded.data(), encoded.size());
    b[45] = FloorDurab;
    b[46] = CeilDurab;
    putI16(b, 48, ATempMin);
    putI16(b, 50, ATempMax);
    putI16(b, 52, BTempMin);
    putI16(b, 54, BTempMax);
    putI16(b, 56, HidMin);
    putI16(b, 58, HidMax);
    b[60] = Fog ? 1 : 0;
    b[61] = Vibro ? 1 : 0;
    return b;
}

TProjectInfo TProjectInfo::fromBytes(const uint8_t* b)
{
    // Checked before the name is read, since a longer one would run into the fields from byte 45
    // on. The caller must supply 62 readable bytes.
    if (b[0] > NameCapacity)
        throw rt::RangeError();
    TProjectInfo info;
    std::memcpy(info.Raw.data(), b, Size);
    info.Name = rt::cp1251ToUtf8(std::string(reinterpret_cast<const char*>(b + 1), b[0]));
    info.FloorDurab = b[45];
    info.CeilDurab = b[46];
    info.ATempMin = getI16(b, 48);
    info.ATempMax = getI16(b, 50);
    info.BTempMin = getI16(b, 52);
    info.BTempMax = getI16(b, 54);
    info.HidMin = getI16(b, 56);
    info.HidMax = getI16(b, 58);
    info.Fog = b[60] != 0;
    info.Vibro = b[61] != 0;
    return info;
}

void InitProject(TProjectInfo& info)
{
    info.Name = DefaultProjectName;
    info.FloorDurab = 90;
    info.CeilDurab = 90;
    info.ATempMin = -20;
    info.ATempMax = 40;
    info.BTempMin = 8;
    info.BTempMax = 40;
    info.HidMin = 25;
    info.HidMax = 90;
    info.Fog = false;
    info.Vibro = false;
}

std::string ShownProjectName(const TProjectInfo& info)
{
    return info.Name == DefaultProjectName ? Translate("ProjectInfo", DefaultProjectName) : info.Name;
}
