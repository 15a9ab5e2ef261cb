/*
 * Keeps a building's floors as stored records, with one of them unpacked into the live element
 * lists. FloorOf packs the lists into records and PutFloor unpacks them; ShowFloor uses both to
 * switch floors. The entry of the shown floor keeps only its name, so its contents must be read
 * through RecordsOfFloor. Packing and unpacking match lists to array slots by the order of
 * ForEachListOrderB alone.
 */
#include "document/Floors.h"

#include "document/PlanLists.h"

#include <QString>
#include "platform/Errors.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

std::string DefaultFloorName(std::size_t n)
{
    return WithArgs(Translate("Floors", "%1 этаж"), std::to_string(n));
}

// Converting back to UTF-8 must give the same bytes, which rejects malformed input that the
// decoder would replace. The length counts UTF-16 units, not bytes, so a Cyrillic letter counts as
// one.
bool IsFloorName(const std::string& name)
{
    const QByteArray bytes = QByteArray::fromStdString(name);
    const QString text = QString::fromUtf8(bytes);
    return !text.trimmed().isEmpty() && text.size() <= qsizetype(MaxFloorNameCharacters) && text.toUtf8() == bytes;
}

void RequireFloorName(const std::string& name)
{
    if (!IsFloorName(name))
        throw rt::RunError(WithArgs(Translate("Floors", "Имя этажа не может быть пустым и длиннее %1 знаков"),
                                    std::to_string(MaxFloorNameCharacters)));
}

TFloors::TFloors() : List{TFloorRecords(DefaultFloorName(1))} {}

// The default name is made in the current interface language, so the comparison depends on it.
bool TFloors::Plain() const
{
    return !Several() && List[0].Name == DefaultFloorName(1);
}

// Names go before numbers: a floor named "3" is found by that name even if it stands first.
// Otherwise "2" gives index 1.
std::optional<std::size_t> TFloors::Find(const std::string& numberOrName) const
{
    for (std::size_t i = 0; i < List.size(); ++i)
        if (List[i].Name == numberOrName)
            return i;
    std::size_t parsed = 0;
    std::size_t number = 0;
    try {
        number = std::stoul(numberOrName, &parsed);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Requiring the whole text to be parsed refuses "2a". A "-1" is accepted by stoul but wraps to
    // a huge number, which the upper bound refuses.
    if (parsed != numberOrName.size() || number < 1 || number > List.size())
        return std::nullopt;
    return number - 1;
}

TFloorRecords FloorOf(TPlanLists& lists, const std::optional<TUnderlay>& underlay, const std::string& name)
{
    TFloorRecords floor(name);
    floor.Underlay = underlay;
    std::size_t i = 0;
    ForEachListOrderB(lists, [&](auto& list) {
        auto& records = floor.Lists[i];
        auto& numbers = floor.Numbers[i];
        records.reserve(list.Size());
        numbers.reserve(list.Size());
        for (auto& e : list.Elements()) {
            // The element's geometry has to be written into Data before Data is copied, which is
            // why the lists aren't const.
            e.StoreGeometry();
            records.push_back(e.Data);
            numbers.push_back(e.Number);
        }
        floor.Counts[i++] = list.Count;
    });
    return floor;
}

// Clears the lists before filling them, so a record that throws leaves them partly filled;
// ShowFloor handles that.
void PutFloor(const TFloorRecords& floor, TPlanLists& lists, std::optional<TUnderlay>& underlay)
{
    ClearLists(lists);
    std::size_t i = 0;
    ForEachListOrderB(lists, [&](auto& list) {
        const auto& records = floor.Lists[i];
        const auto& numbers = floor.Numbers[i];
        // A floor shown before comes back exactly; one read from a file is added as a load adds.
        const bool shownBefore = numbers.size() == records.size();
        for (const TElementData& record : records)
            list.Add(record, shownBefore ? TSnap::Free : TSnap::Grid);
        // Numbers are matched by position, so they are restored only if every record produced an
        // element. Otherwise those given by Add stay.
        if (shownBefore && list.Size() == records.size()) {
            std::size_t n = 0;
            for (auto& e : list.Elements())
                e.Number = numbers[n++];
            list.Count = floor.Counts[i];
        }
        ++i;
    });
    underlay = floor.Underlay;
}

// Read once from an empty set of lists, so that index i names the same list as in Lists, Numbers
// and Counts.
const std::array<uint8_t, 8>& FloorListKinds()
{
    static const std::array<uint8_t, 8> kinds = [] {
        TPlanLists lists;
        std::array<uint8_t, 8> k{};
        std::size_t i = 0;
        ForEachListOrderB(lists, [&](auto& list) { k[i++] = list.KindCode; });
        return k;
    }();
    return kinds;
}

void ShowFloor(TFloors& floors, std::size_t k, TPlanLists& lists, std::optional<TUnderlay>& underlay)
{
    // Showing the current floor again must stop here, as the steps below would empty its entry
    // after storing it. An index out of range is ignored.
    if (k == floors.Shown || k >= floors.List.size())
        return;
    // Packed before PutFloor clears the lists, both to store the floor and to restore it on
    // failure.
    TFloorRecords leaving = FloorOf(lists, underlay, floors.List[floors.Shown].Name);
    try {
        PutFloor(floors.List[k], lists, underlay);
    } catch (...) {
        // A record that makes no element stops the switch: the shown floor stays, whole.
        PutFloor(leaving, lists, underlay);
        throw;
    }
    floors.List[floors.Shown] = std::move(leaving);
    ForEachListOrderB(lists, [](auto& list) { list.UnselectAll(); });
    // The shown floor's entry keeps only its name: its contents are the lists.
    floors.List[k] = TFloorRecords(floors.List[k].Name);
    floors.Shown = k;
}

// The lists and underlay must belong to the same project as floors. The result is a copy, so the
// caller can rename or move it freely.
TFloorRecords RecordsOfFloor(const TFloors& floors, std::size_t k, TPlanLists& lists,
                             const std::optional<TUnderlay>& underlay)
{
    return k == floors.Shown ? FloorOf(lists, underlay, floors.List[k].Name) : floors.List[k];
}
