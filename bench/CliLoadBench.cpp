// The command-line tool's load of an office floor of 1,225 rooms, as each command does it: CPU time
// (user and system) and peak resident memory. Each load runs in a child process of its own, forked
// while this one holds little more than the tool does at its start: the peak counts the pages the
// child touches, its own and those it shares with this process.
// `waves --ticks 0` and `check` and `render` run whole, since their load is most of them; the
// analysis is left out of `analyze`, which loads as `render` does.
#include "Cli.h"
#include "Commands.h"
#include "PlanInput.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Rooms = 1225;

std::string Scratch(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("kvarsel-bench-load-" + name)).string();
}

int RunCommand(const std::vector<std::string>& words)
{
    std::vector<std::string> argv{"kvarsel-cli"};
    argv.insert(argv.end(), words.begin(), words.end());
    std::ostringstream out, err;
    return RunCli(CliCommands(), argv, out, err);
}

struct TChildUse {
    double CpuSeconds = 0;
    double PeakMegabytes = 0;
};

// Runs work in a child process and returns what it used; a child that fails stops the benchmark.
TChildUse InChild(const std::function<int()>& work)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int status = 1;
        try {
            status = work();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the load failed in its child process");
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(use.ru_utime) + seconds(use.ru_stime), static_cast<double>(use.ru_maxrss) / 1024.0};
}

const std::string& OfficeFile()
{
    static const std::string file = [] {
        const std::string name = Scratch("office.skv");
        InChild([&] { return RunCommand({"new-example", "office", "--rooms", std::to_string(Rooms), "-o", name}); });
        return name;
    }();
    return file;
}

void Measure(benchmark::State& state, const std::function<int()>& work)
{
    OfficeFile();
    for (auto _ : state) {
        const TChildUse use = InChild(work);
        state.SetIterationTime(use.CpuSeconds);
        state.counters["peak_MB"] = use.PeakMegabytes;
    }
}

void WavesNoTicks(benchmark::State& state)
{
    Measure(state, [] { return RunCommand({"waves", OfficeFile(), "--ticks", "0"}); });
}

void CheckWhole(benchmark::State& state)
{
    Measure(state, [] { return RunCommand({"check", OfficeFile()}); });
}

void RenderWhole(benchmark::State& state)
{
    Measure(state, [] { return RunCommand({"render", OfficeFile(), "-o", Scratch("plan.png")}); });
}

void AnalyzeLoad(benchmark::State& state)
{
    Measure(state, [] { return LoadUnselectedPlan(OfficeFile()) ? 0 : 1; });
}

} // namespace

BENCHMARK(WavesNoTicks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CheckWhole)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderWhole)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // As the tool itself: the fonts of a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(Scratch("office.skv"));
    std::filesystem::remove(Scratch("plan.png"));
    return 0;
}
