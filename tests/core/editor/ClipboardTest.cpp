// Copy and paste of elements: the records travel whole between two plans, land at the mouse on
// the grid or one grid step beside the originals, and damaged clipboard data is refused.
#include "core/editor/EditorTestSupport.h"
#include "core/project/Buildings.h"

#include "document/ElementClipboard.h"
#include "editor/ClipboardEdit.h"
#include "editor/SelectionEdit.h"
#include "platform/Errors.h"
#include "shell/EditCommands.h"

#include <QMimeData>

#include <functional>
#include <memory>

namespace {

class ClipboardTest : public EditorTest {
protected:
    static std::vector<TElementData::Bytes> Stored()
    {
        std::vector<TElementData::Bytes> records;
        ForEachListOrderB(Plan(), [&](const auto& list) {
            list.ForEach([&](const auto& e) { records.push_back(e.StoredRecord().toBytes()); });
        });
        return records;
    }
    static std::vector<TElementData> AllRecords()
    {
        SelectAll();
        return SelectedRecords(Plan());
    }
    static TElementData Moved(TElementData r, int32_t dx, int32_t dy)
    {
        for (int c = 1; c <= 4; ++c)
            r.setCorner(c, r.cornerX(c) + dx, r.cornerY(c) + dy);
        return r;
    }
};

class PasteKindTest : public ClipboardTest, public testing::WithParamInterface<uint8_t> {};

// Copied in one plan and pasted into another at the mouse (305, 207), which snaps to (300, 200):
// the record is the original's, moved by that offset.
TEST_P(PasteKindTest, PastedRecordIsTheOriginalMoved)
{
    TElementData original = PaletteRecord(GetParam());
    original.Strength = 37;
    original.Cost = 4321;
    const TElementData placed = PlacedRecord(GetParam(), 110, 120);
    for (int c = 1; c <= 4; ++c)
        original.setCorner(c, placed.cornerX(c), placed.cornerY(c));
    Build(original);
    SelectAll();
    CopySelection();
    ASSERT_NE(ui.Clipboard(), nullptr);
    EXPECT_TRUE(ui.Clipboard()->hasImage()) << "a picture for other programs";

    ReplacePlan(std::make_unique<TPlanDocument>());
    MouseMove(305, 207);
    PasteClipboard();
    ASSERT_EQ(Selection(), std::string(KindNames[GetParam()]) + "1 ") << "pasted and selected";
    EXPECT_EQ(Plan().UndoText(), StepPaste);
    EXPECT_EQ(Stored(), std::vector<TElementData::Bytes>{Moved(original, 190, 80).toBytes()});
}

INSTANTIATE_TEST_SUITE_P(Kinds, PasteKindTest, testing::Range<uint8_t>(1, 9),
                         [](const auto& info) { return std::string(KindNames[info.param]); });

// With the mouse off the plan the copy lands one grid step down and right of the originals.
TEST_F(ClipboardTest, PasteWithTheMouseElsewhereLandsBesideTheOriginals)
{
    Build(kindWall, 100, 100);
    Build(kindMotionDetector, 200, 150);
    const std::vector<TElementData> originals = AllRecords();
    CopySelection();
    MouseMove(500, 500);
    MouseLeave();
    PasteClipboard();
    EXPECT_EQ(Selection(), "wall2 motion2 ");
    const std::vector<TElementData> all = AllRecords();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].toBytes(), Moved(originals[0], 10, 10).toBytes()); // order B: walls, then detectors
    EXPECT_EQ(all[3].toBytes(), Moved(originals[1], 10, 10).toBytes());
}

// Copied on one floor and pasted on the next: the records arrive whole beside where they were,
// the floor they came from keeps its own, they stay through a change of floor, and undo takes
// the paste back on the floor it was made on.
TEST_F(ClipboardTest, PasteOnAnotherFloorKeepsTheRecords)
{
    ReplacePlan(Building({40, 600}));
    Plan().StartHistory();
    const std::vector<TFloorRecords> before = AllFloors(Plan());
    const std::vector<TElementData> originals = AllRecords();
    CopySelection();
    UnselectAllAndRedraw();

    Plan().ShowFloor(1);
    MouseLeave();
    PasteClipboard();
    std::vector<TElementData::Bytes> pasted, expected;
    for (const TElementData& r : SelectedRecords(Plan()))
        pasted.push_back(r.toBytes());
    for (const TElementData& r : originals)
        expected.push_back(Moved(r, 10, 10).toBytes());
    EXPECT_EQ(pasted, expected);
    const std::vector<TFloorRecords> after = AllFloors(Plan());
    EXPECT_EQ(after[0], before[0]) << "the floor copied from";

    Plan().ShowFloor(0);
    Plan().ShowFloor(1);
    EXPECT_EQ(AllFloors(Plan())[1].Lists, after[1].Lists);

    Plan().ShowFloor(0);
    UndoCommand();
    EXPECT_EQ(Plan().Floors.Shown, 1u) << "the floor the paste was made on";
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(AllFloors(Plan())[k].Lists, before[k].Lists) << k;
}

struct DamageCase {
    const char* Name;
    std::function<void(QMimeData&)> Fill;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

QByteArray Payload(const std::function<void(TElementData&)>& change = {})
{
    TElementData r = PlacedRecord(kindWall, 100, 100);
    if (change)
        change(r);
    return EncodeElements({r});
}

void Put(QMimeData& data, const QByteArray& payload) { data.setData(ElementsMimeType, payload); }

const DamageCase Damages[] = {
    {"NotOurs", [](QMimeData& d) { d.setText("стена"); }},
    {"Empty", [](QMimeData& d) { Put(d, {}); }},
    {"OneByteShort", [](QMimeData& d) { Put(d, Payload().chopped(1)); }},
    {"OneByteOver", [](QMimeData& d) { Put(d, Payload() + 'x'); }},
    {"WrongMark", [](QMimeData& d) { Put(d, "XVEL" + Payload().mid(4)); }},
    {"CountTooHigh", [](QMimeData& d) { Put(d, Payload().replace(4, 1, "\x02")); }},
    {"NoRecords", [](QMimeData& d) { Put(d, EncodeElements({})); }},
    {"KindZero", [](QMimeData& d) { Put(d, Payload([](TElementData& r) { r.Kind = 0; })); }},
    {"KindNine", [](QMimeData& d) { Put(d, Payload([](TElementData& r) { r.Kind = 9; })); }},
    {"CornerBelowZero", [](QMimeData& d) { Put(d, Payload([](TElementData& r) { r.setCorner(1, -10, 100); })); }},
    {"CornerBeyondThePlan",
     [](QMimeData& d) { Put(d, Payload([](TElementData& r) { r.setCorner(3, 100, EditorPlanLimit + 1); })); }},
};

class DamagedPasteTest : public ClipboardTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPasteTest, IsRefusedWithAMessageAndChangesNothing)
{
    Build(kindDoor, 300, 300);
    Plan().StartHistory();
    const auto before = Stored();
    auto data = std::make_unique<QMimeData>();
    GetParam().Fill(*data);
    ui.SetClipboard(std::move(data));
    MouseMove(50, 50);
    try {
        PasteClipboard();
        FAIL() << "pasted";
    } catch (const rt::InputError& e) {
        EXPECT_NE(std::string(e.what()).find("буфере обмена"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(Plan().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPasteTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.Name); });

// A paste that would reach past the plan's extent is refused the same way.
TEST_F(ClipboardTest, PasteBeyondThePlanIsRefused)
{
    Build(kindWall, 100, 100);
    SelectAll();
    CopySelection();
    MouseMove(EditorPlanLimit - 5, 100);
    EXPECT_THROW(PasteClipboard(), rt::InputError);
    EXPECT_EQ(Plan().WallList.Size(), 1u);
    EXPECT_FALSE(Plan().CanUndo());
}

} // namespace
