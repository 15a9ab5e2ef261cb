// The strength analysis of office floors, plain and fast side by side, with their ratio.
#include "PlanGenerator.h"

#include "analysis/Pipeline.h"
#include "project/PlanBuilder.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "shell/AnalysisCommand.h"
#include "shell/MainForm.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

void Analyse(benchmark::State& state, TAnalysisEngine engine)
{
    TPlanDocument plan;
    PutOfficeFloor(plan, static_cast<int>(state.range(0)));
    uint8_t strength = 0;
    for (auto _ : state) {
        ResetAnalysis(Analysis, plan);
        strength = RunAnalysis(Analysis, plan, false, nullptr, {}, engine);
    }
    state.counters["strength"] = strength;
    state.counters["targets"] = Analysis.TargetHigh() + 1;
    state.counters["scans"] = static_cast<double>(Analysis.ReductionWork);
}

void Plain(benchmark::State& state) { Analyse(state, TAnalysisEngine::Plain); }
void Indexed(benchmark::State& state) { Analyse(state, TAnalysisEngine::Indexed); }
void Fast(benchmark::State& state) { Analyse(state, TAnalysisEngine::Fast); }

// A dense grid of n by n crossing walls with a target in one cell: 70 walls each way are
// analysed, 100 and more are refused as too many elements near each other. The time is how long
// the user waits for the figures or the refusal.
void CrossingGrid(benchmark::State& state)
{
    TPlan p;
    const int n = static_cast<int>(state.range(0));
    const int32_t end = 60 + 40 * n;
    for (int i = 0; i < n; ++i) {
        p.Strip(kindWall, {40, 60 + 40 * i}, {end, 60 + 40 * i});
        p.Strip(kindWall, {60 + 40 * i, 40}, {60 + 40 * i, end});
    }
    p.Box(kindProtectedObject, {72, 72});
    TPlanDocument plan;
    PutPlan(plan, p);
    bool refused = false;
    for (auto _ : state) {
        ResetAnalysis(Analysis, plan);
        try {
            RunAnalysis(Analysis, plan, false);
        } catch (const TAnalysisLimitError&) {
            refused = true;
        }
    }
    state.counters["refused"] = refused;
}

// The analysis command of the window with its pictures off: the whole run from the button to the
// report and the plan redrawn with its marks, as the user waits for it.
void Command(benchmark::State& state)
{
    ReplacePlan(std::make_unique<TPlanDocument>());
    PutOfficeFloor(Plan(), static_cast<int>(state.range(0)));
    MainForm1.ShowAnalysisProgress = false;
    for (auto _ : state)
        StrengthAnalysisCommand();
    state.counters["strength"] = Analysis.SystemStrength;
}

// The plain analysis takes minutes beyond 40 rooms, the indexed one beyond 220. The fast one
// works on every core: its CPU time is that of the whole process.
BENCHMARK(Plain)->Arg(1)->Arg(4)->Arg(16)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(Indexed)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Fast)->Arg(1)->Arg(4)->Arg(16)->Arg(40)->Arg(64)->Arg(100)->Arg(220)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Fast)->Arg(1225)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Command)->Arg(40)->Arg(1225)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrossingGrid)
    ->Arg(70)
    ->Arg(100)
    ->Arg(140)
    ->Arg(150)
    ->Arg(220)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Passes every run on and keeps the CPU time of each (the machine is shared, so wall time says
// less), for the table printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (name != "Plain" && name != "Fast")
                continue;
            const int rooms = std::stoi(r.run_name.args);
            const double seconds = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            (name == "Plain" ? plain_ : fast_)[rooms] = seconds;
        }
    }

    void PrintRatios() const
    {
        std::printf("\n| rooms | plain, s | fast, s | plain / fast |\n|---|---|---|---|\n");
        for (const auto& [rooms, fast] : fast_) {
            const auto plain = plain_.find(rooms);
            if (plain == plain_.end())
                std::printf("| %d | — | %.4f | — |\n", rooms, fast);
            else
                std::printf("| %d | %.4f | %.4f | %.0f |\n", rooms, plain->second, fast, plain->second / fast);
        }
        // The fast time grows as rooms^e from 100 rooms to the largest floor.
        const auto from = fast_.find(100);
        if (from != fast_.end() && fast_.rbegin()->first > 100)
            std::printf("\ngrowth from 100 to %d rooms: R^%.2f\n", fast_.rbegin()->first,
                        std::log(fast_.rbegin()->second / from->second) /
                            std::log(static_cast<double>(fast_.rbegin()->first) / 100));
    }

private:
    std::map<int, double> plain_, fast_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("build type", KVARSEL_BUILD_TYPE);
    benchmark::AddCustomContext("compiler flags", KVARSEL_CXX_FLAGS);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
