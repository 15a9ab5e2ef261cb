/*
 * Checks the waves command by its exit status, its JSON counts and the frames it writes. Some
 * tests go through RunBinary and read back status, output and error text; the frame comparison
 * calls RunCli in this process and sets each image against one drawn here on the global
 * DrawSurface. That surface and the global WaveList outlive a single frame, so they are reset
 * before each drawing.
 */
#include "Cli.h"
#include "CliRun.h"
#include "Commands.h"
#include "PlanInput.h"

#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

const QString Room = KVARSEL_EXAMPLES_DIR "/room.skv";

QJsonObject WavesAfter(int ticks)
{
    // A failed run does not stop the caller: output that is no JSON gives an empty object whose
    // fields all read as 0. For the row of 0 ticks those zeros would match the counts, so the
    // status check is what tells the two apart.
    const CliRun r = RunBinary({"waves", Room, "--ticks", QString::number(ticks)});
    EXPECT_EQ(r.Status, 0) << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out).object();
}

TEST(CliWaves, EmitsAtTheFirstTickAndAgainAfter101)
{
    struct Row {
        int ticks, waves, points;
    };
    // The room's motion detector sends fans of 251 points; none of them has died by tick 102.
    for (const Row row : {Row{0, 0, 0}, Row{1, 1, 251}, Row{101, 1, 251}, Row{102, 2, 502}}) {
        // The second fan comes 101 ticks after the first, at 1 + 101 = 102, so tick 101 is the
        // last with one fan and 102 holds 2 × 251 = 502 points.
        const QJsonObject o = WavesAfter(row.ticks);
        EXPECT_EQ(o["ticks"].toInt(), row.ticks);
        EXPECT_EQ(o["waves"].toInt(), row.waves) << row.ticks;
        EXPECT_EQ(o["points"].toInt(), row.points) << row.ticks;
    }
}

TEST(CliWaves, WritesTheLastFrameAtTheCanvasExtent)
{
    QTemporaryDir dir;
    const QString frame = dir.filePath("frame.png");
    const CliRun r = RunBinary({"waves", Room, "--ticks", "60", "--extent", "640", "480", "-o", frame});
    ASSERT_EQ(r.Status, 0) << r.Err.toStdString();
    const QImage image(frame);
    // The image is 10 pixels larger than the extent each way: 640 + 10 by 480 + 10.
    EXPECT_EQ(image.size(), QSize(650, 490));
    int black = 0; // wave points and walls
    for (int y = 60; y < 330; ++y)
        for (int x = 60; x < 430; ++x)
            black += image.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(black, 100) << "the points of the fan are drawn";
}

// The frame as the canvas draws it: a surface with its back, the plan drawn as loaded (every
// element selected), then the display run on it.
QImage CanvasFrame(const QString& file, int ticks)
{
    DrawSurface.InitSurface();
    // Waves left from the previous file or tick count would otherwise show up in this frame.
    WaveList.Waves.clear();
    const auto plan = LoadPlanInput(file.toStdString());
    // The command is run without --extent, so its default must give the same image size as 800 by
    // 600 here.
    RunWithoutWindow(*plan, 800, 600, ticks);
    return DrawSurface.FrontBitmap.convertToFormat(QImage::Format_RGB32);
}

// The command keeps no back and never draws the plan selected, yet its frames are the canvas's.
TEST(CliWaves, FramesAreTheCanvasFrames)
{
    QTemporaryDir dir;
    const QString office = dir.filePath("office.skv");
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(CliCommands(),
                     {"kvarsel-cli", "new-example", "office", "--rooms", "8", "-o", office.toStdString()}, out, err),
              0);
    for (const QString& file : {Room, QString(KVARSEL_EXAMPLES_DIR "/two-rooms.skv"), office}) {
        for (const int ticks : {0, 1, 150}) {
            const QString frame = dir.filePath("frame.png");
            ASSERT_EQ(RunCli(CliCommands(),
                             {"kvarsel-cli", "waves", file.toStdString(), "--ticks", std::to_string(ticks), "-o",
                              frame.toStdString()},
                             out, err),
                      0)
                << err.str();
            // QImage equality also compares size and format, so both sides are brought to RGB32
            // first.
            const QImage written = QImage(frame).convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(written == CanvasFrame(file, ticks)) << file.toStdString() << " after " << ticks;
        }
    }
}

TEST(CliWaves, WrongArgumentsAreAUsageError)
{
    // In turn: no --ticks, a tick count that is no number, and an extent with only one of its two
    // numbers.
    for (const QStringList& args : {QStringList{"waves", Room}, QStringList{"waves", Room, "--ticks", "x"},
                                    QStringList{"waves", Room, "--ticks", "3", "--extent", "5"}}) {
        const CliRun r = RunBinary(args);
        EXPECT_EQ(r.Status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains("Usage")) << r.Err.toStdString();
    }
}

} // namespace
