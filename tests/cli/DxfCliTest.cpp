// DXF drawings on the command line: their layers, and their import into a project file.
#include "CliRun.h"

#include "core/dxf/DxfText.h"

#include "project/PlanFile.h"
#include "project/PlanBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

namespace {

QString Write(const QTemporaryDir& dir, const char* name, const std::string& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

// A room of centre lines with a window on its top wall, a door in a gap of its left wall and a
// table.
std::string Room()
{
    // Coordinates are millimetres: the outline is 6000 by 4000, and the left wall leaves a gap
    // from y 1500 to 2500. The DOOR block's line runs from (0, 0) to (1000, 0); turned by 90
    // degrees and inserted at (0, 1500), it reaches (0, 2500) and fills that gap exactly.
    TDxfText dxf;
    dxf.Block("DOOR").Line("0", 0, 0, 1000, 0).Arc("0", 0, 0, 1000, 0, 90).End();
    dxf.Line("A-WALL", 0, 0, 6000, 0).Line("A-WALL", 6000, 0, 6000, 4000).Line("A-WALL", 6000, 4000, 0, 4000);
    dxf.Line("A-WALL", 0, 4000, 0, 2500).Line("A-WALL", 0, 1500, 0, 0);
    dxf.Insert("A-DOOR", "DOOR", 0, 1500, 90);
    // The window's outline spans y 3900 to 4100 and so straddles the top wall's centre line at
    // 4000.
    dxf.Polyline("A-GLAZ", {{2000, 3900}, {3500, 3900}, {3500, 4100}, {2000, 4100}}, true);
    dxf.Polyline("FURN", {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}, true);
    return dxf.Text();
}

QJsonObject JsonOf(const CliRun& run)
{
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    return QJsonDocument::fromJson(run.Out).object();
}

TEST(DxfCli, ListsTheLayersWithCountsAndGuessedRoles)
{
    QTemporaryDir dir;
    const QJsonObject o = JsonOf(RunBinary({"dxf-layers", Write(dir, "room.dxf", Room())}));
    EXPECT_EQ(o["Units"].toString(), "mm");
    const QJsonArray layers = o["Layers"].toArray();
    ASSERT_EQ(layers.size(), 4);
    const auto row = [&](int i) {
        const QJsonObject l = layers[i].toObject();
        return std::tuple(l["Name"].toString(), l["Entities"].toInt(), l["Role"].toString());
    };
    // Entities counts what lies on the layer itself: five lines for the walls, and one insert for
    // the door although its block holds a line and an arc. The block's own layer 0 gets no row.
    EXPECT_EQ(row(0), std::tuple(QString("A-WALL"), 5, QString("walls")));
    EXPECT_EQ(row(1), std::tuple(QString("A-DOOR"), 1, QString("doors")));
    EXPECT_EQ(row(2), std::tuple(QString("A-GLAZ"), 1, QString("windows")));
    EXPECT_EQ(row(3), std::tuple(QString("FURN"), 1, QString("none")));
}

struct TImportCase {
    const char* Name;
    QStringList Options;
    std::array<int, 4> Made; // walls, doors, windows, objects
    int32_t Width;           // of the walls, in plan units
    bool Closed;             // the check finds nothing: the room closes round the target
};

// GoogleTest finds this by its name and uses it to print the parameter; otherwise it would fall
// back to dumping the struct's bytes.
void PrintTo(const TImportCase& c, std::ostream* os) { *os << c.Name; }

class DxfCliImport : public testing::TestWithParam<TImportCase> {};

TEST_P(DxfCliImport, WritesThePlanAndTellsWhatItMadeAndWhatTheCheckFinds)
{
    QTemporaryDir dir;
    // An existing plan with one protected object, to import into.
    TPlan existing;
    existing.Box(kindProtectedObject, {100, 70}); // inside the room as imported
    TPlanDocument into;
    PutPlan(into, existing);
    const QString intoPath = dir.filePath("into.skv"), out = dir.filePath("out.skv");
    SaveProject(into, intoPath.toStdString());

    const QJsonObject o = JsonOf(RunBinary(QStringList{"import-dxf", Write(dir, "room.dxf", Room())} +
                                           GetParam().Options + QStringList{"--into", intoPath, "-o", out}));
    const QJsonObject made = o["Made"].toObject();
    EXPECT_EQ((std::array{made["Walls"].toInt(), made["Doors"].toInt(), made["Windows"].toInt(),
                          made["Objects"].toInt()}),
              GetParam().Made);
    EXPECT_EQ(o["Findings"].toArray().isEmpty(), GetParam().Closed) << QJsonDocument(o).toJson().toStdString();

    TPlanDocument saved;
    LoadProject(saved, out.toStdString());
    // The protected object comes from the --into plan, so finding it in the output shows that the
    // import added to that plan instead of replacing it.
    EXPECT_EQ(saved.ProtectedObjectList.Size(), 1u);
    EXPECT_EQ(saved.WallList.Size(), std::size_t(GetParam().Made[0]));
    EXPECT_EQ(saved.DoorList.Size(), std::size_t(GetParam().Made[1]));
    EXPECT_EQ(saved.OtherObjectList.Size(), std::size_t(GetParam().Made[3]));
    // Starting from the opposite extremes lets the first wall set both ends. The 6000 mm room
    // measures 120 plan units, so a unit is 50 mm; read as centimetres, the same drawing gives
    // 1200.
    int32_t left = INT32_MAX, right = INT32_MIN;
    saved.WallList.ForEach([&](const TWall1& w) {
        left = std::min({left, w.Corners[0].X, w.Corners[1].X});
        right = std::max({right, w.Corners[0].X, w.Corners[1].X});
    });
    EXPECT_EQ(right - left, GetParam().Width);
}

// Named roles replace the guesses: in the second case A-GLAZ is given no role, so there is no
// window, the top wall stays whole and five walls remain. The last argument names each case, and
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Roles, DxfCliImport,
    // With the window, its wall is cut in two: six walls.
    testing::Values(TImportCase{"guessed", {}, {6, 1, 1, 0}, 120, true},
                    TImportCase{"named", {"--walls", "A-WALL", "--doors", "A-DOOR", "--objects", "FURN"}, {5, 1, 0, 1},
                                120, true},
                    // Ten times the size; the left wall's gap stays open without its door.
                    TImportCase{"walls_only_in_cm", {"--units", "cm", "--walls", "A-WALL"}, {5, 0, 0, 0}, 1200, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DxfCli, PutsTheDrawingUnderThePlanWithItsLayersShownOrHidden)
{
    QTemporaryDir dir;
    const QString dxf = Write(dir, "room.dxf", Room());
    const QString imported = dir.filePath("imported.skv");
    const QJsonObject made =
        JsonOf(RunBinary({"import-dxf", dxf, "--walls", "A-WALL", "--underlay", "FURN", "-o", imported}))["Made"]
            .toObject();
    EXPECT_TRUE(made["Underlay"].toBool());
    TPlanDocument plan;
    LoadProject(plan, imported.toStdString());
    ASSERT_TRUE(plan.Underlay.has_value());
    // --underlay names the layer to show, so the drawing's other three are stored as hidden.
    EXPECT_EQ(plan.Underlay->HiddenLayers, (std::set<std::string>{"A-DOOR", "A-GLAZ", "A-WALL"}));
    EXPECT_EQ(plan.WallList.Size(), 5u);

    TPlanDocument empty;
    const QString bare = dir.filePath("bare.skv"), under = dir.filePath("under.skv");
    SaveProject(empty, bare.toStdString());
    // --hide works the other way round: FURN, named here, is hidden while A-WALL stays shown.
    ASSERT_EQ(RunBinary({"underlay", bare, "--set", dxf, "--hide", "FURN", "-o", under}).Status, 0);
    const QJsonArray layers = JsonOf(RunBinary({"info", under}))["underlay"].toObject()["layers"].toArray();
    ASSERT_EQ(layers.size(), 4);
    EXPECT_EQ(layers[3].toObject()["name"].toString(), "FURN");
    EXPECT_FALSE(layers[3].toObject()["shown"].toBool());
    EXPECT_TRUE(layers[0].toObject()["shown"].toBool());
    // Hiding a layer that the drawing does not have counts as a wrong call, status 2.
    EXPECT_EQ(RunBinary({"underlay", bare, "--set", dxf, "--hide", "NONE", "-o", under}).Status, 2);

    // Both images come from the same file and differ only in the --underlay option, so unequal
    // bytes mean that the option changed what was drawn.
    const QString with = dir.filePath("with.png"), without = dir.filePath("without.png");
    ASSERT_EQ(RunBinary({"render", under, "--underlay", "-o", with}).Status, 0);
    ASSERT_EQ(RunBinary({"render", under, "-o", without}).Status, 0);
    QFile a(with), b(without);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), b.readAll());
}

TEST(DxfCli, RefusesABrokenFileAndWritesNothing)
{
    QTemporaryDir dir;
    const std::string room = Room();
    const QString out = dir.filePath("out.skv");
    // Half the text leaves the drawing without its end, which is a failure of the data, status 1.
    // The unknown unit below is a wrong argument, status 2, and comes with the whole drawing so
    // that only the unit can be to blame.
    const CliRun run = RunBinary({"import-dxf", Write(dir, "cut.dxf", room.substr(0, room.size() / 2)), "-o", out});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains("обрезан")) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    const CliRun units = RunBinary({"import-dxf", Write(dir, "room.dxf", room), "--units", "yd", "-o", out});
    EXPECT_EQ(units.Status, 2);
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
