/*
 * Runs the command-line program's analyze, network and render commands as separate processes and
 * checks their exit status, messages and output. The analyze and network tests build a plan in
 * memory, save it as a project file in a temporary folder, pass its path to the program and
 * compare the parsed JSON with literal values. The render test instead starts from a sample plan
 * and counts red pixels in the image written.
 */
#include "CliRun.h"

#include "core/analysis/AnalysisPlans.h"

#include "project/PlanFile.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

namespace {

// Writes the plan that build makes as a project file in dir.
QString PlanFile(const QTemporaryDir& dir, const char* name, const std::function<void(TPlan&)>& build)
{
    TPlan plan;
    build(plan);
    TPlanDocument document;
    PutPlan(document, plan);
    const QString path = dir.filePath(name);
    SaveProject(document, path.toStdString());
    return path;
}

QJsonObject JsonOf(const CliRun& run)
{
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(run.Out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.toStdString();
    return o;
}

// With the default strength of -1 the key is left out, which matches the entries of Marked; a
// strength of 0 would still be written.
QJsonObject Named(int kind, int number, int strength = -1)
{
    QJsonObject o{{"Kind", kind}, {"Number", number}};
    if (strength >= 0)
        o["Strength"] = strength;
    return o;
}

class AnalysisCliTest : public PlanTest {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_F(AnalysisCliTest, AnalyzePrintsStrengthsReportAndMarks)
{
    const QString path = PlanFile(dir, "room.skv", RoomWithDevicesOutside);
    const CliRun run = RunBinary({"analyze", path});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    const QJsonObject o = JsonOf(run);
    EXPECT_EQ(o["SystemStrength"].toInt(), 68);
    EXPECT_EQ(o["Targets"].toArray(), (QJsonArray{Named(kindProtectedObject, 1, 68), Named(kindControlUnit, 1, 68)}));
    EXPECT_EQ(o["Report"].toObject(),
              (QJsonObject{{"Edit1", "68"}, {"Edit2", "6000"}, {"Edit3", "0.5"}, {"Edit4", "13"}}));
    // Arrays compare by order and repetition: door 1 stands twice among the weak elements but once
    // among the marked ones.
    EXPECT_EQ(o["WeakElements"].toArray(), (QJsonArray{Named(kindDoor, 1, 68), Named(kindDoor, 1, 68)}));
    EXPECT_EQ(o["Marked"].toArray(), QJsonArray{Named(kindDoor, 1)});
}

TEST_F(AnalysisCliTest, AnalyzeWithoutTargetSaysSoAndReportsNothing)
{
    const QString path = PlanFile(dir, "walls.skv", AddRoomWithDoor);
    const CliRun run = RunBinary({"analyze", path});
    // A plan without a target is not an error: status 0, the notice on standard error and still
    // valid JSON on standard output. Comparing the whole object also shows that no Report key is
    // present.
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err.toStdString(), "Модель системы охраны должна включать хотя бы один охраняемый объект\n");
    EXPECT_EQ(JsonOf(run), (QJsonObject{{"SystemStrength", 100},
                                        {"Targets", QJsonArray{}},
                                        {"WeakElements", QJsonArray{}},
                                        {"Marked", QJsonArray{}}}));
}

// Two walls crossing in an X, a motion detector below them: the stages split the walls at the
// crossing; the detector's zone comes last, after BarrierHigh.
TEST_F(AnalysisCliTest, NetworkStopsAtTheStageAsked)
{
    const QString path = PlanFile(dir, "cross.skv", [](TPlan& p) {
        p.Strip(kindWall, {100, 200}, {300, 200});
        p.Strip(kindWall, {200, 100}, {200, 300});
        p.Strip(kindMotionDetector, {200, 600}, {200, 580});
    });
    const CliRun imported = RunBinary({"network", path, "--stage", "import"});
    EXPECT_EQ(imported.Status, 0) << imported.Err.toStdString();
    const QJsonObject o = JsonOf(imported);
    EXPECT_EQ(o["BarrierHigh"].toInt(), 1);
    const QJsonArray elements = o["Elements"].toArray();
    // Elements 0 and 1 are the walls, so BarrierHigh is 1, the last wall's index, and the
    // detector's elements start at 2. The size is asserted first because the code below indexes
    // the array.
    ASSERT_GT(elements.size(), 4);
    // The first strip was drawn at y 200 and its element runs at y 205, while x still goes from
    // 100 to 300.
    EXPECT_EQ(elements[0].toObject(), (QJsonObject{{"Kind", kindWall}, {"Number", 1}, {"Strength", 90}, {"Detection", 100},
                                                   {"FalseRate", 0}, {"Cost", 0}, {"X1", 100}, {"Y1", 205},
                                                   {"X2", 300}, {"Y2", 205}}));
    for (qsizetype i = 2; i < elements.size(); ++i)
        EXPECT_EQ(elements[i].toObject()["Kind"].toInt(), kindMotionDetector) << i;

    // The two walls become four pieces at their crossing.
    const struct {
        QStringList stage;
        qsizetype walls;
    } stages[] = {{{"--stage", "import"}, 2}, {{"--stage", "touching"}, 2}, {{"--stage", "crossing"}, 4}, {{}, 4}};
    // Walls are counted by kind, since the detector's elements share the array. Without --stage
    // the result has four walls, as after crossing.
    for (const auto& s : stages) {
        qsizetype walls = 0;
        for (const QJsonValue& e : JsonOf(RunBinary(QStringList{"network", path} + s.stage))["Elements"].toArray())
            walls += e.toObject()["Kind"].toInt() == kindWall;
        EXPECT_EQ(walls, s.walls) << s.stage.join(' ').toStdString();
    }

    const CliRun wrong = RunBinary({"network", path, "--stage", "reduce"});
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_TRUE(wrong.Err.startsWith("kvarsel-cli network: unknown stage 'reduce'")) << wrong.Err.toStdString();
}

namespace {

// The sample room's door (bottom side, x 220..280) is its weakest piece: only after an analysis
// does a red warning triangle stand on it.
TEST(CliRenderAnalysis, WarningMarksShowOnlyAfterTheAnalysis)
{
    QTemporaryDir dir;
    auto redPixelsNearTheDoor = [&](const QStringList& extra) {
        const QString out = dir.filePath("plan.png");
        const CliRun r = RunBinary(QStringList{"render", KVARSEL_EXAMPLES_DIR "/room.skv", "-o", out} + extra);
        EXPECT_EQ(r.Status, 0) << r.Err.toStdString();
        const QImage image(out);
        int red = 0;
        // Only pure red within the door's span counts, x 230 to 279, from y 325 to the image's
        // last row. The run without --analysis must give 0, which shows that the plan itself has
        // no such red there.
        for (int y = 325; y < image.height(); ++y)
            for (int x = 230; x < 280; ++x)
                red += image.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    };
    EXPECT_EQ(redPixelsNearTheDoor({}), 0);
    EXPECT_GT(redPixelsNearTheDoor({"--analysis"}), 10);
}

} // namespace
