#include "analysis/Pipeline.h"

#include "analysis/Contours.h"
#include "analysis/FastSplitting.h"
#include "analysis/Import.h"
#include "analysis/NetworkPicture.h"
#include "analysis/TargetWorkers.h"
#include "document/Marking.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

void ResetAnalysis(TAnalys& s, TPlanLists& plan)
{
    ClearAnalysisState(s);
    MarkElementOfKind(plan, 0, 0, true);
}

void MarkWeakElements(const TAnalys& s, TPlanLists& plan)
{
    for (const TElRecord& e : s.WeakElements)
        MarkElementOfKind(plan, e.Kind, e.Number, false);
}

namespace {

void Announce(const TProgress& progress, const char* text)
{
    if (progress)
        progress(Translate("Analysis", text));
}

// The status texts of the network's steps in their order: six imports, then the three stages.
constexpr const char* NetworkSteps[] = {
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 1 *"),
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 2 **"),
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 3 ***"),
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 4 ****"),
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 5 *****"),
    QT_TRANSLATE_NOOP("Analysis", "Импорт данных 6 ******"),
    QT_TRANSLATE_NOOP("Analysis", "Разбиение соприкасающихся элементов на подэлементы"),
    QT_TRANSLATE_NOOP("Analysis", "Разбиение перекрещивающихся элементов на подэлементы"),
    QT_TRANSLATE_NOOP("Analysis", "Соединение рядомлежащих точек и удаление нулевых элементов"),
};

// The network does not depend on the target: the first build is kept, and for the next
// targets the same steps are announced and the kept network is copied.
void BuildTargetNetwork(TAnalys& s, const TPlanLists& plan, TAnalysisEngine engine, const TProgress& progress,
                        std::optional<TAnalys>& built)
{
    if (engine == TAnalysisEngine::Plain || !built) {
        BuildNetwork(s, plan, TNetworkStage::Join, progress, engine);
        if (engine != TAnalysisEngine::Plain)
            built = s;
        return;
    }
    for (const char* text : NetworkSteps)
        Announce(progress, text);
    s.Elements = built->Elements;
    s.BarrierHigh = built->BarrierHigh;
}

// One target's network, reduced around its point and cut into contours. Pictures turned off
// in the middle start the target again without them.
void AnalyseOneTarget(TAnalys& s, const TPlanLists& plan, TPlanPoint target, const bool& draw, const TProgress& progress,
                   TAnalysisEngine engine, std::optional<TAnalys>& built)
{
    const int64_t work = s.ReductionWork;
    for (;;) {
        try {
            BuildTargetNetwork(s, plan, engine, progress, built);
            Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Последовательно-параллельное преобразование"));
            NetworkStagesOf(engine).Reduce(s, target, draw);
            Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Выделение контуров защиты"));
            ClearContours(s);
            FindContours(s);
            Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Выделение контуров защиты"));
            DrawContours(s, draw);
            return;
        } catch (const TPicturesOff&) {
            if (draw)
                throw; // the same target again would end the same way
            s.ReductionWork = work; // the drawn attempt's work does not count
        }
    }
}

// The targets from `first` on, analysed side by side from the built network; their status texts
// and figures are taken in target order. Returns the first target it leaves to the caller, which
// runs a failing target again by itself, so that the error leaves the state a single thread leaves.
int32_t AnalyseSideBySide(TAnalys& s, const TAnalys& built, int32_t first, int32_t threads, const TProgress& progress,
                          const TTargetProgress& onTarget, std::vector<uint8_t>* targetStrengths, uint8_t& result)
{
    TTargetWorkers workers(built, first, s.TargetHigh(), threads, s.OnWork);
    for (int32_t t = first; t <= s.TargetHigh(); ++t) {
        TTargetOutcome o = workers.Take(t, s.OnWork);
        if (o.Failed || o.Work > s.ReductionWorkLimit - s.ReductionWork)
            return t;
        if (onTarget)
            onTarget(t + 1, s.TargetHigh() + 1);
        for (const char* text : NetworkSteps)
            Announce(progress, text);
        Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Последовательно-параллельное преобразование"));
        Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Выделение контуров защиты"));
        Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Выделение контуров защиты"));
        s.Elements = std::move(o.Elements);
        s.BarrierHigh = built.BarrierHigh;
        s.ContourCount = o.ContourCount;
        s.ReductionWork += o.Work;
        for (const TElRecord& e : o.WeakElements)
            AddWeakElement(s, e);
        if (targetStrengths)
            targetStrengths->push_back(o.Strength);
        result = std::min(result, o.Strength);
    }
    return s.TargetHigh() + 1;
}

} // namespace

void BuildNetwork(TAnalys& s, const TPlanLists& plan, TNetworkStage last, const TProgress& progress,
                  TAnalysisEngine engine)
{
    const TNetworkStages& stages = NetworkStagesOf(engine);
    ClearElements(s);
    Announce(progress, NetworkSteps[0]);
    ExportToAnalysis(s, plan.DoorList);
    Announce(progress, NetworkSteps[1]);
    ExportToAnalysis(s, plan.OtherObjectList);
    Announce(progress, NetworkSteps[2]);
    ExportToAnalysis(s, plan.WindowList);
    Announce(progress, NetworkSteps[3]);
    ExportToAnalysis(s, plan.WallList);
    Announce(progress, NetworkSteps[4]);
    ExportToAnalysis(s, plan.PerimeterDetectorList);
    Announce(progress, NetworkSteps[5]);
    s.BarrierHigh = s.ElementHigh();
    ExportToAnalysis(s, plan.MotionDetectorList);
    if (last == TNetworkStage::Import)
        return;
    CheckNearPairs(s);
    Announce(progress, NetworkSteps[6]);
    stages.Touching(s);
    if (last == TNetworkStage::Touching)
        return;
    Announce(progress, NetworkSteps[7]);
    stages.Crossing(s);
    if (last == TNetworkStage::Crossing)
        return;
    Announce(progress, NetworkSteps[8]);
    stages.Join(s);
}

uint8_t RunAnalysis(TAnalys& s, TPlanLists& plan, const bool& draw, std::vector<uint8_t>* targetStrengths,
                    const TProgress& progress, TAnalysisEngine engine, const TTargetProgress& onTarget)
{
    ExportToAnalysis(s, plan.ProtectedObjectList);
    Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Подготавливаем структуры для нового анализа"));
    ExportToAnalysis(s, plan.ControlUnitList);
    // Without a target the loop below does nothing: the system counts as 100 and nothing is marked.
    uint8_t result = 100;
    if (s.TargetHigh() == -1 && s.TellNoTarget)
        Ui().ShowInfo(Translate("Analysis", "Модель системы охраны должна включать хотя бы один охраняемый объект"),
                      Translate("Analysis", "Отсутствует объект охраны"));
    std::optional<TAnalys> built;
    // Once the network is built and nothing is drawn, the other targets go side by side.
    const int32_t threads = s.Threads > 0 ? s.Threads : DefaultAnalysisThreads();
    bool sideBySide = engine == TAnalysisEngine::Fast && threads > 1;
    for (int32_t t = 0; t <= s.TargetHigh(); ++t) {
        if (sideBySide && built && !draw) {
            sideBySide = false;
            t = AnalyseSideBySide(s, *built, t, threads, progress, onTarget, targetStrengths, result);
            if (t > s.TargetHigh())
                break;
        }
        if (onTarget)
            onTarget(t + 1, s.TargetHigh() + 1);
        AnalyseOneTarget(s, plan, s.Targets[t].P1(), draw, progress, engine, built);
        const uint8_t strength = ContourStrength(s);
        if (targetStrengths)
            targetStrengths->push_back(strength);
        result = std::min(result, strength);
    }
    s.SystemStrength = result;
    MarkWeakElements(s, plan);
    Announce(progress, QT_TRANSLATE_NOOP("Analysis", "Анализ завершен"));
    return result;
}
