// The plan check and the coverage on the command line.
#include "CliRun.h"

#include "core/check/CheckPlans.h"

#include "check/Coverage.h"
#include "project/PlanFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

QString SavedPlan(const QTemporaryDir& dir, const char* name, const TPlan& plan)
{
    const auto document = DocumentOf(plan);
    const QString path = dir.filePath(name);
    SaveProject(*document, path.toStdString());
    return path;
}

QJsonObject JsonOf(const CliRun& run)
{
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(run.Out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    return o;
}

TEST(CheckCli, PrintsFindingsAndWritesTheFixedPlan)
{
    QTemporaryDir dir;
    const QString path = SavedPlan(dir, "door-on-wall.skv", RoomWithDoor(false));
    const CliRun plain = RunBinary({"check", path});
    EXPECT_EQ(plain.Status, 0) << plain.Err.toStdString();
    const QJsonArray findings = JsonOf(plain)["Findings"].toArray();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject f = findings[0].toObject();
    EXPECT_EQ(f["Kind"].toString(), "opening-on-wall");
    // The opening comes first and the wall it lies on second; comparing whole arrays makes that
    // order part of the expected output.
    EXPECT_EQ(f["Elements"].toArray(), (QJsonArray{QJsonObject{{"Kind", kindDoor}, {"Number", 1}},
                                                   QJsonObject{{"Kind", kindWall}, {"Number", 3}}}));
    EXPECT_EQ(f["Fix"].toString(), QString::fromUtf8("вырез проёма"));
    EXPECT_TRUE(f["Text"].toString().contains(QString::fromUtf8("Дверь (ворота) 1")));

    // The fix goes to a second file, and checking that file anew shows that the repair was really
    // saved, not just counted in FixesApplied.
    const QString fixedPath = dir.filePath("fixed.skv");
    const CliRun fixed = RunBinary({"check", path, "--fix", "-o", fixedPath});
    EXPECT_EQ(fixed.Status, 0) << fixed.Err.toStdString();
    EXPECT_EQ(JsonOf(fixed)["FixesApplied"].toInt(), 1);
    EXPECT_TRUE(JsonOf(fixed)["Remaining"].toArray().isEmpty());
    EXPECT_TRUE(JsonOf(RunBinary({"check", fixedPath}))["Findings"].toArray().isEmpty());
}

TEST(CheckCli, FixAndOutputGoTogether)
{
    QTemporaryDir dir;
    const QString path = SavedPlan(dir, "room.skv", RoomWithDoor(true));
    // --fix and -o are refused with status 2 when one comes without the other, as are both
    // commands without a plan file. Status 2 marks a wrong call, not a failure while reading the
    // plan.
    for (const QStringList& args : {QStringList{"check", path, "--fix"}, QStringList{"check", path, "-o", "x.skv"},
                                    QStringList{"check"}, QStringList{"coverage"}})
        EXPECT_EQ(RunBinary(args).Status, 2) << args.join(' ').toStdString();
}

TEST(CoverageCli, PrintsTheCoverageOfEveryTarget)
{
    QTemporaryDir dir;
    TPlan plan = RoomWithDoor(true);
    plan.Strip(kindMotionDetector, {120, 290}, {160, 290}).DetectorModel = 1;
    // The control unit at (900, 900) is a second target outside the room, so one run covers an
    // enclosed target and one that is not.
    plan.Box(kindControlUnit, {900, 900});
    const CliRun run = RunBinary({"coverage", SavedPlan(dir, "room.skv", plan)});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    const QJsonArray targets = JsonOf(run)["Targets"].toArray();
    // The expected figures come from calling TargetCoverage on the same plan in this process, so
    // the loop checks that the program reports the library's results in the same order, not that
    // particular areas are right.
    const auto document = DocumentOf(plan);
    const std::vector<TTargetCoverage> expected = TargetCoverage(*document);
    ASSERT_EQ(targets.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject t = targets[i].toObject();
        EXPECT_EQ(t["Kind"].toInt(), expected[i].Target.Kind);
        EXPECT_EQ(t["Enclosed"].toBool(), expected[i].Enclosed);
        EXPECT_EQ(t["InnerArea"].toDouble(), double(expected[i].InnerArea));
        EXPECT_EQ(t["CoveredArea"].toDouble(), double(expected[i].CoveredArea));
    }
    // These expectations are fixed, so the two sides cannot pass by agreeing on a trivial result:
    // the room must be closed round the first target and its coverage above zero.
    EXPECT_TRUE(expected[0].Enclosed);
    EXPECT_GT(targets[0].toObject()["Percent"].toDouble(), 0);
    EXPECT_FALSE(expected[1].Enclosed);
}

} // namespace
