// The commands on project files: info, render and new-example, run as the program.
#include "CliRun.h"
#include "core/project/ProjectFiles.h"

#include "platform/Errors.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the program on sample, damaged and freshly generated projects and checks its JSON,
// pictures, messages and exit status. InfoOf is the common way to read a project back: it runs
// info and parses what was printed. Failures and office floors are tables of cases, each run as a
// test of its own in its own scratch directory. The office tests chain commands, since new-example
// must write the file before info and analyze can read it.
const std::string ExamplesDir = KVARSEL_EXAMPLES_DIR;
// Built from the constant above and used again in the Failures table. Objects at namespace scope
// in one file are initialised from top to bottom, so the three must stay in this order.
const QString RoomFile = QString::fromStdString(ExamplesDir + "/room.skv");

// Output that is not JSON fails the expectation and gives an empty object, so the caller's own
// checks then fail as well instead of crashing.
QJsonObject InfoOf(const QString& path)
{
    const CliRun run = RunBinary({"info", path});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(run.Out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    return root;
}

// Returns the five fields common to every kind plus the given ones. QJsonObject::keys() is sorted,
// so the list is sorted too, and callers may name the fields in any order.
QStringList Keys(std::initializer_list<const char*> fields)
{
    QStringList keys{"Kind", "Number", "Corners", "Description", "Selected"};
    for (const char* f : fields)
        keys << f;
    keys.sort();
    return keys;
}

TEST(CliInfo, RoomShowsItsProjectAndEveryElementInFileOrder)
{
    const QJsonObject root = InfoOf(RoomFile);
    const QJsonObject project = root["project"].toObject();
    EXPECT_EQ(project["Name"].toString(), "Комната");
    EXPECT_EQ(project["FloorDurab"].toInt(), 90);
    EXPECT_EQ(project["ATempMin"].toInt(), -20);
    EXPECT_EQ(project["Fog"], QJsonValue(false));
    // Pins the number of project fields, so one added to or dropped from the output fails here
    // even though only some are checked by value.
    EXPECT_EQ(project.size(), 11);

    const QJsonArray elements = root["elements"].toArray();
    QList<int> kinds, numbers;
    for (const QJsonValue& v : elements) {
        kinds << v["Kind"].toInt();
        numbers << v["Number"].toInt();
        EXPECT_TRUE(v["Selected"].toBool());
    }
    // The order is that of the file, not of the kinds: 3 and 2 come before the walls. Numbers
    // count within a kind, so the six elements of kind 1 run from 1 to 6 and the others each start
    // at 1.
    EXPECT_EQ(kinds, (QList<int>{3, 2, 1, 1, 1, 1, 1, 1, 5, 6, 8}));
    EXPECT_EQ(numbers, (QList<int>{1, 1, 1, 2, 3, 4, 5, 6, 1, 1, 1}));

    // Elements are picked by position from here on, so the indexes hold only for the order checked
    // above.
    const QJsonObject window = elements[0].toObject();
    EXPECT_EQ(window.keys(), Keys({"FrameMaterial", "FrameDistance", "HasGlassSensor", "GlassSensorModel", "Colour"}));
    EXPECT_EQ(window["HasGlassSensor"], QJsonValue(true));
    const QJsonObject door = elements[1].toObject();
    EXPECT_EQ(door.keys(), Keys({"Strength", "HasCodeLock", "CodeAttempts", "CodeSymbols", "CodeLength",
                                 "LockStrength", "Colour"}));
    EXPECT_EQ(door["Corners"], (QJsonArray{QJsonArray{280, 340}, QJsonArray{220, 340}, QJsonArray{220, 330},
                                           QJsonArray{280, 330}}));
    EXPECT_EQ(door["Colour"].toInt(), 0x000080);
    // The text is compared exactly, including the space before the second percent sign and its
    // absence before the first.
    EXPECT_EQ(door["Description"].toString(), "Дверь (ворота). Прочность: 80%. Прочность замка: 85 %");
    EXPECT_EQ(elements[2].toObject().keys(), Keys({"Material", "Thickness", "Strength", "Colour"}));
    EXPECT_EQ(elements[2]["Thickness"].toInt(), 200);
    EXPECT_EQ(elements[8].toObject().keys(), Keys({"Cost", "CostExcessive", "Colour"}));
    EXPECT_EQ(elements[8]["Cost"].toInt(), 5000);
    EXPECT_EQ(elements[9].toObject().keys(), Keys({"DetectorModel"}));
    EXPECT_EQ(elements[10].toObject().keys(), Keys({"FailureProbability", "HasBattery", "Cost", "Colour"}));
}

// The corners shown are the element's, snapped, not those the record carries.
TEST(CliInfo, CornersAreTheSnappedOnes)
{
    ScratchDir dir;
    FileBytes file = ReadAll(ExamplesDir + "/room.skv");
    // Element records follow a header of 864 bytes, the whole size of empty.skv, so this is the
    // first record, the window that info lists first.
    TElementData window = TElementData::fromBytes(file.data() + 864);
    // Corners count from 1 here and from 0 in the JSON. Neither coordinate is a multiple of 10, so
    // the stored and the snapped corner are sure to differ.
    window.setCorner(1, 207, 48);
    const TElementData::Bytes b = window.toBytes();
    // The record goes back over its own bytes, so the file keeps its length and the other elements
    // are untouched.
    std::copy(b.begin(), b.end(), file.begin() + 864);
    const std::string path = dir.path("edited.skv");
    WriteAll(path, file);

    const QJsonObject root = InfoOf(QString::fromStdString(path));
    // Snapping goes down to a multiple of 10, not to the nearest: 207 gives 200 and 48 gives 40,
    // where rounding would give 210 and 50.
    EXPECT_EQ(root["elements"][0]["Corners"][0], (QJsonArray{200, 40}));
}

TEST(CliRender, DrawsTheUnselectedPlanOnTheGridAtEachScale)
{
    // Sizes are listed for each scale because they are not plain quotients: 450 / 2 is 225, yet
    // the picture is 230 wide. Divisor turns a full-scale point into a pixel by whole division, so
    // 205 becomes 102 at scale 2 and 51 at scale 4.
    struct Case {
        const char* Scale;
        QSize Size;
        int Divisor;
    };
    for (const Case c : {Case{"1", {450, 350}, 1}, Case{"2", {230, 180}, 2}, Case{"4", {110, 110}, 4}}) {
        ScratchDir dir;
        const QString png = QString::fromStdString(dir.path("room.png"));
        const CliRun run = RunBinary({"render", RoomFile, "-o", png, "--scale", c.Scale});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
        const QImage image(png, "PNG");
        // Fatal, because the size and pixel checks below mean nothing on a picture that did not
        // load.
        ASSERT_FALSE(image.isNull()) << "scale " << c.Scale;
        EXPECT_EQ(image.size(), c.Size) << "scale " << c.Scale;
        // Inside the left wall: filled black, as an unselected wall is drawn.
        EXPECT_EQ(image.pixel(45 / c.Divisor, 150 / c.Divisor), qRgb(0, 0, 0)) << "scale " << c.Scale;
        // Between grid lines inside the room: the background.
        EXPECT_EQ(image.pixel(205 / c.Divisor, 125 / c.Divisor), qRgb(255, 255, 255)) << "scale " << c.Scale;
    }
    // Without --scale the command still succeeds, and the output name needs no picture extension.
    const CliRun plain = RunBinary({"render", RoomFile, "-o", "/dev/null"});
    EXPECT_EQ(plain.Status, 0) << plain.Err.toStdString();
}

// Each sample file is what the program writes today.
TEST(CliNewExample, CheckedInSamplesAreUpToDate)
{
    ScratchDir dir;
    // These are the samples kept in the examples directory. The office floor depends on --rooms
    // and is checked by counts further down instead.
    for (const char* name : {"empty", "room", "two-rooms"}) {
        const std::string path = dir.path((std::string(name) + ".skv").c_str());
        const CliRun run = RunBinary({"new-example", name, "-o", QString::fromStdString(path)});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(ReadAll(path), ReadAll(ExamplesDir + "/" + name + ".skv"))
            << "examples/" << name << ".skv is stale: kvarsel-cli new-example " << name << " -o examples/" << name
            << ".skv";
    }
    // An empty plan is the header alone; the corner test above relies on this size as the offset
    // of the first record.
    EXPECT_EQ(ReadAll(ExamplesDir + "/empty.skv").size(), 864u);
}

// One wrong command line and what must come of it. Name becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct Failure {
    const char* Name;
    QStringList Args; // "@name" is a file in a scratch directory; "@BROKEN" is too short for its header
    int Status;
    const char* ErrStart;
};

// Without it the test library would print a case as raw bytes. It is found by argument lookup, so
// it must stay in the namespace of Failure.
void PrintTo(const Failure& c, std::ostream* os) { *os << c.Name; }

// Status 1 means that a file could not be read or written, status 2 that the command line was
// wrong. An ErrStart that ends in a line break pins the whole first line, while the one for the
// missing -o goes on into the usage text. An output path in a missing folder gives the same
// message as a missing input.
const Failure Failures[] = {
    {"InfoOfBrokenFile", {"info", "@BROKEN"}, 1, "Read beyond end of file\n"},
    {"InfoOfMissingFile", {"info", "@missing.skv"}, 1, "File not found\n"},
    {"RenderOfBrokenFile", {"render", "@BROKEN", "-o", "@out.png"}, 1, "Read beyond end of file\n"},
    {"RenderOfMissingFile", {"render", "@missing.skv", "-o", "@out.png"}, 1, "File not found\n"},
    {"RenderIntoMissingDirectory", {"render", RoomFile, "-o", "@no/such/out.png"}, 1, "File not found\n"},
    {"RenderWithoutOutput", {"render", RoomFile}, 2, "kvarsel-cli render: missing -o\nUsage: kvarsel-cli render"},
    {"RenderAtAnotherScale", {"render", RoomFile, "-o", "@out.png", "--scale", "3"}, 2,
     "kvarsel-cli render: --scale must be 1, 2 or 4\n"},
    {"SvgIntoMissingDirectory", {"render", RoomFile, "-o", "@no/such/plan.svg"}, 1, "File not found\n"},
    {"ReportIntoMissingDirectory", {"report", RoomFile, "-o", "@no/such/report.pdf"}, 1, "File not found\n"},
    {"BillIntoAFileAsFolder", {"report", RoomFile, "-o", "@BROKEN/bill.csv"}, 1, "File not found\n"},
    {"ReportOfMissingFile", {"report", "@missing.skv", "-o", "@report.pdf"}, 1, "File not found\n"},
    {"ReportInAnUnknownFormat", {"report", RoomFile, "-o", "@report.docx"}, 2,
     "kvarsel-cli report: -o must name a .pdf or a .csv file\n"},
    {"ReportWithoutOutput", {"report", RoomFile}, 2, "kvarsel-cli report: missing -o\n"},
    {"AnalysisInAnUnknownFormat", {"analyze", RoomFile, "--format", "xml"}, 2,
     "kvarsel-cli analyze: --format must be json or text\n"},
    {"UnknownExample", {"new-example", "castle", "-o", "@out.skv"}, 2,
     "kvarsel-cli new-example: unknown example 'castle'; one of: empty, room, two-rooms, office\n"},
    {"OfficeOfNoRooms", {"new-example", "office", "--rooms", "0", "-o", "@out.skv"}, 2,
     "kvarsel-cli new-example: --rooms must be a whole number from 1 to 2000\n"},
    {"OfficeOfTooManyRooms", {"new-example", "office", "--rooms", "2001", "-o", "@out.skv"}, 2,
     "kvarsel-cli new-example: --rooms must be a whole number from 1 to 2000\n"},
    {"OfficeOfRoomsNotANumber", {"new-example", "office", "--rooms", "4x", "-o", "@out.skv"}, 2,
     "kvarsel-cli new-example: --rooms must be a whole number from 1 to 2000\n"},
    {"RoomsForAnotherExample", {"new-example", "room", "--rooms", "4", "-o", "@out.skv"}, 2,
     "kvarsel-cli new-example: --rooms is for the office example only\n"},
    {"ExampleWithUnknownOption", {"new-example", "room", "-x", "@out.skv"}, 2,
     "kvarsel-cli new-example: unknown option -x\n"},
};

// Holds no state; it exists so that the table can be bound to the test below.
class CliFailure : public testing::TestWithParam<Failure> {};

TEST_P(CliFailure, PrintsItsTextAndStatus)
{
    const Failure& c = GetParam();
    ScratchDir dir;
    // 100 bytes are fewer than the 864 of a header, so reading stops inside it. The file is made
    // for every case, used or not, so that the listing at the end is the same for all.
    WriteAll(dir.path("BROKEN"), FileBytes(100, 0));
    QStringList args;
    // Only arguments that start with "@" are turned into scratch paths; options, the sample file
    // and plain words pass unchanged. The temporary UTF-8 text lives until the path has been
    // built.
    for (const QString& a : c.Args)
        args << (a.startsWith('@') ? QString::fromStdString(dir.path(a.mid(1).toUtf8().constData())) : a);
    const CliRun run = RunBinary(args);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_TRUE(run.Err.startsWith(c.ErrStart)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    // Compares the whole listing, so a half-written output, a leftover temporary file or a newly
    // created folder would each fail.
    EXPECT_EQ(dir.files(), QStringList{"BROKEN"}) << "nothing is written on failure";
}

// Names each test after its case instead of its index, so a failure can be found and run again by
// name.
INSTANTIATE_TEST_SUITE_P(Commands, CliFailure, testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// The wall counts come to four a room plus the outer ones: 4 + 2 = 6, 16 + 4 = 20 and 20 + 5 = 25.
struct OfficeCase {
    int Rooms;
    int Walls; // each room's top and left sides in three pieces, the outer right and bottom ones whole
    // In the order analyze lists its targets: one for each room's protected object and one for the
    // control unit, so the list is one longer than Rooms.
    QList<int> TargetStrengths;
};

void PrintTo(const OfficeCase& c, std::ostream* os) { *os << c.Rooms << " rooms"; }

class CliOfficeFloor : public testing::TestWithParam<OfficeCase> {};

} // namespace

// Every room gets a door, a window, a protected object and a motion detector, the floor one
// control unit; a window without a glass-break sensor (every other room) is the weak point of a
// room on the outside.
TEST_P(CliOfficeFloor, HasItsRoomsAndAnalysesThem)
{
    const OfficeCase& c = GetParam();
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path("office.skv"));
    const CliRun made = RunBinary({"new-example", "office", "--rooms", QString::number(c.Rooms), "-o", path});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();

    // Indexing creates a missing kind at zero before it is incremented. The whole map is compared,
    // so an element of a kind not listed fails as well.
    QMap<int, int> kinds;
    for (const QJsonValue& v : InfoOf(path)["elements"].toArray())
        ++kinds[v["Kind"].toInt()];
    const int r = c.Rooms;
    EXPECT_EQ(kinds, (QMap<int, int>{{1, c.Walls}, {2, r}, {3, r}, {5, r}, {6, r}, {8, 1}}));

    const CliRun analysed = RunBinary({"analyze", path});
    ASSERT_EQ(analysed.Status, 0) << analysed.Err.toStdString();
    QList<int> strengths;
    for (const QJsonValue& t : QJsonDocument::fromJson(analysed.Out).object()["Targets"].toArray())
        strengths << t["Strength"].toInt();
    // Order counts as well as values: in the floors of four and five rooms only the second target
    // drops to 30.
    EXPECT_EQ(strengths, c.TargetStrengths);
}

// One room is the smallest floor the option allows and has no second room to be weak; five rooms
// differ from four by one more target of 68.
INSTANTIATE_TEST_SUITE_P(Floors, CliOfficeFloor,
                         testing::Values(OfficeCase{1, 6, {68, 68}}, OfficeCase{4, 20, {68, 30, 68, 68, 68}},
                                         OfficeCase{5, 25, {68, 30, 68, 68, 68, 68}}));

// The largest floor the option allows is written whole, without an analysis to wait for.
TEST(CliOfficeFloorLimit, LargestFloorIsWritten)
{
    // The accepted side of the limit; the failure table holds the refused side, 2001.
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path("office.skv"));
    const CliRun made = RunBinary({"new-example", "office", "--rooms", "2000", "-o", path});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    int objects = 0;
    // Adds 1 for each element of kind 6, the kind that shows a DetectorModel in the room sample.
    // There is one to a room, so the count equals the number of rooms.
    for (const QJsonValue& v : InfoOf(path)["elements"].toArray())
        objects += v["Kind"].toInt() == 6;
    EXPECT_EQ(objects, 2000);
}
