// waves: runs the wave display on a project for a number of ticks, headless.
#include "Commands.h"
#include "PlanInput.h"
#include "export/Json.h"
#include "export/ExportFiles.h"
#include "export/PlanImage.h"

#include "surface/DrawSurface.h"
#include "waves/Animation.h"
#include "waves/Waves.h"

#include <optional>
#include <string>

namespace {

// Ticks starts at -1 to mean "not given", since 0 is a valid number of ticks.
struct TWavesOptions {
    std::string File;
    int32_t Ticks = -1;
    int32_t Width = 800, Height = 600;
    std::optional<std::string> Frame;
    std::optional<std::string> Floor;
};

// Reads the word at the given place as a whole number from min to 1000000. The callers pass a
// place just after another word, so at is at least 1 and the first message can name the word
// before it: "--extent 800" at the end complains about 800.
int32_t NumberArg(const TCliArgs& args, std::size_t at, int32_t min)
{
    if (at >= args.size())
        throw UsageError("a number is missing after " + args[at - 1]);
    try {
        std::size_t used = 0;
        const long v = std::stol(args[at], &used);
        // The whole word must be used, so "12x" fails. It then reaches the same error as text that
        // std::stol cannot read.
        if (used == args[at].size() && v >= min && v <= 1000000)
            return static_cast<int32_t>(v);
    } catch (const std::exception&) {
    }
    throw UsageError("not a suitable number: " + args[at]);
}

TWavesOptions ParseWavesOptions(const TCliArgs& args)
{
    TWavesOptions o;
    // Each option moves i over its own values. A repeated option overwrites the earlier value,
    // unlike in ParseOptions, while a second file name is refused as unexpected.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ticks") {
            o.Ticks = NumberArg(args, ++i, 0);
        } else if (args[i] == "--extent") {
            o.Width = NumberArg(args, ++i, 1);
            o.Height = NumberArg(args, ++i, 1);
        } else if (args[i] == "--floor") {
            if (++i >= args.size())
                throw UsageError("a floor is missing after --floor");
            o.Floor = args[i];
        } else if (args[i] == "-o") {
            if (++i >= args.size())
                throw UsageError("a file name is missing after -o");
            o.Frame = args[i];
        } else if (o.File.empty() && !args[i].starts_with("-")) {
            o.File = args[i];
        } else {
            throw UsageError("unexpected argument: " + args[i]);
        }
    }
    if (o.File.empty() || o.Ticks < 0)
        throw UsageError();
    return o;
}

} // namespace

int RunWaves(const TCliArgs& args, std::ostream& out)
{
    const TWavesOptions o = ParseWavesOptions(args);
    // The still plan is drawn once and the ticks put back only what they drew: no back bitmap.
    DrawSurface.InitSurface(TBackBitmap::None);
    // The wave list is shared, so it is emptied first and the counts printed at the end belong to
    // this run.
    WaveList.Waves.clear();
    const auto plan = LoadUndrawnPlan(o.File, o.Floor);
    RunWithoutWindow(*plan, o.Width, o.Height, o.Ticks);
    // Taken after the last tick, so the picture shows the final state.
    if (o.Frame)
        WriteFileBytes(*o.Frame, PngBytes(DrawSurface.FrontBitmap));
    WriteJson(out, QJsonObject{{"ticks", o.Ticks},
                               {"waves", static_cast<qint64>(WaveList.Waves.size())},
                               {"points", static_cast<qint64>(WaveList.PointCount())}});
    return 0;
}
