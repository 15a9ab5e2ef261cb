/*
 * Turns the list of floor names, and the contents of one floor, into byte blocks and back. Each
 * decoder reads the fields in the very order its encoder put them, so a change on one side needs
 * the same change on the other. A wrong version, count or flag, or bytes left over, ends in
 * RefuseDamagedFloors, which is also given to the byte reader.
 */
#include "project/FloorBlocks.h"

#include "document/PlanLists.h"
#include "project/BlockIO.h"
#include "underlay/UnderlayBlock.h"

#include "platform/ByteStream.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

namespace {

// Shared by both block formats: a new number makes both decoders refuse blocks stored with the old
// one.
constexpr uint16_t BlockVersion = 1;

} // namespace

void RefuseDamagedFloors()
{
    throw rt::RunError(Translate("Floors", "Этажи в файле повреждены"));
}

QByteArray EncodeFloorNames(const std::vector<std::string>& names)
{
    TByteWriter out;
    out.put(BlockVersion);
    out.put(uint16_t(names.size()));
    for (const std::string& name : names) {
        RequireFloorName(name);
        // The length counts bytes, not characters, and the decoder takes exactly that many.
        out.put(uint16_t(name.size()));
        out.Out.append(name.data(), qsizetype(name.size()));
    }
    return out.Out;
}

std::vector<std::string> DecodeFloorNames(const QByteArray& block)
{
    TByteReader in(block, &RefuseDamagedFloors);
    if (in.get<uint16_t>() != BlockVersion)
        RefuseDamagedFloors();
    const uint16_t count = in.get<uint16_t>();
    // A valid block holds at least one name, so a count of 0 is refused like one above MaxFloors.
    if (count < 1 || count > MaxFloors)
        RefuseDamagedFloors();
    std::vector<std::string> names;
    for (uint16_t i = 0; i < count; ++i) {
        const QByteArray name = in.take(in.get<uint16_t>());
        if (!IsFloorName(name.toStdString()))
            RefuseDamagedFloors();
        names.push_back(name.toStdString());
    }
    if (!in.atEnd())
        RefuseDamagedFloors();
    return names;
}

QByteArray EncodeFloor(const TFloorRecords& floor)
{
    TByteWriter out;
    out.put(BlockVersion);
    // All counts go before the first record, so the decoder knows the size of every list before it
    // reads any.
    for (const auto& records : floor.Lists)
        out.put(uint16_t(records.size()));
    for (const auto& records : floor.Lists)
        for (const TElementData& record : records) {
            const TElementData::Bytes b = record.toBytes();
            out.Out.append(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
        }
    out.put(uint8_t(floor.Underlay ? 1 : 0));
    if (floor.Underlay) {
        const QByteArray underlay = EncodeUnderlayBlock(*floor.Underlay);
        out.put(uint32_t(underlay.size()));
        out.Out.append(underlay);
    }
    return out.Out;
}

TFloorRecords DecodeFloor(const QByteArray& block, const std::string& name)
{
    TByteReader in(block, &RefuseDamagedFloors);
    if (in.get<uint16_t>() != BlockVersion)
        RefuseDamagedFloors();
    // The eight counts follow the order of floor.Lists, and FloorListKinds is indexed the same way
    // below; the three must stay in step.
    std::array<uint16_t, 8> counts{};
    for (uint16_t& n : counts)
        n = in.get<uint16_t>();
    TFloorRecords floor(name);
    for (std::size_t list = 0; list < counts.size(); ++list) {
        floor.Lists[list].reserve(counts[list]);
        for (std::size_t i = 0; i < counts[list]; ++i) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(in.pass(TElementData::Size));
            const TElementData record = TElementData::fromBytes(bytes);
            // Numbers restart at 1 in each list, so the message needs the kind as well to point at
            // one record.
            RequireInsideExtent(record, FloorListKinds()[list], i + 1);
            floor.Lists[list].push_back(record);
        }
    }
    const uint8_t hasUnderlay = in.get<uint8_t>();
    // The flag is written only as 0 or 1, so any other value means damage.
    if (hasUnderlay > 1)
        RefuseDamagedFloors();
    if (hasUnderlay)
        floor.Underlay = DecodeUnderlayBlock(in.take(qsizetype(in.get<uint32_t>())));
    if (!in.atEnd())
        RefuseDamagedFloors();
    // Each record must make an element, as the first floor's do when they are loaded: a floor
    // that cannot be shown is refused with the file.
    TPlanLists elements;
    // Both are scratch targets dropped on return. PutFloor is called for the error it may raise;
    // the caller gets the decoded records.
    std::optional<TUnderlay> underlay;
    PutFloor(floor, elements, underlay);
    return floor;
}
