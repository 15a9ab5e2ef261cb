#include "analysis/Pipeline.h"

#include "analysis/Contours.h"
#include "analysis/Import.h"
#include "analysis/NetworkPicture.h"
#include "editor/Marking.h"
#include "platform/UiServices.h"
#include "shell/StatusLine.h"

#include <algorithm>
#include <optional>

void ResetAnalysis(TAnalys& s)
{
    ClearAnalysisState(s);
    MarkElementOfKind(0, 0, true);
}

void MarkWeakElements(TAnalys& s)
{
    for (const TElRecord& e : s.WeakElements)
        MarkElementOfKind(e.Kind, e.Number, false);
}

namespace {

// The status texts of the network's steps in their order: six imports, then the three stages.
constexpr const char* NetworkSteps[] = {
    "Импорт данных 1 *",
    "Импорт данных 2 **",
    "Импорт данных 3 ***",
    "Импорт данных 4 ****",
    "Импорт данных 5 *****",
    "Импорт данных 6 ******",
    "Разбиение соприкасающихся элементов на подэлементы",
    "Разбиение перекрещивающихся элементов на подэлементы",
    "Соединение рядомлежащих точек и удаление нулевых элементов",
};

// The network does not depend on the target: the first build is kept, and for the next
// targets the same steps are announced and the kept network is copied.
void BuildTargetNetwork(TAnalys& s, TAnalysisEngine engine, std::optional<TAnalys>& built)
{
    if (engine == TAnalysisEngine::Plain || !built) {
        BuildNetwork(s, TNetworkStage::Join, engine);
        if (engine == TAnalysisEngine::Fast)
            built = s;
        return;
    }
    for (const char* text : NetworkSteps)
        PutMessageOnStateline(text);
    s.Elements = built->Elements;
    s.BarrierHigh = built->BarrierHigh;
}

} // namespace

void BuildNetwork(TAnalys& s, TNetworkStage last, TAnalysisEngine engine)
{
    const TNetworkStages& stages = NetworkStagesOf(engine);
    ClearElements(s);
    PutMessageOnStateline(NetworkSteps[0]);
    ExportToAnalysis(s, DoorList);
    PutMessageOnStateline(NetworkSteps[1]);
    ExportToAnalysis(s, OtherObjectList);
    PutMessageOnStateline(NetworkSteps[2]);
    ExportToAnalysis(s, WindowList);
    PutMessageOnStateline(NetworkSteps[3]);
    ExportToAnalysis(s, WallList);
    PutMessageOnStateline(NetworkSteps[4]);
    ExportToAnalysis(s, PerimeterDetectorList);
    PutMessageOnStateline(NetworkSteps[5]);
    s.BarrierHigh = s.ElementHigh();
    ExportToAnalysis(s, MotionDetectorList);
    if (last == TNetworkStage::Import)
        return;
    PutMessageOnStateline(NetworkSteps[6]);
    stages.Touching(s);
    if (last == TNetworkStage::Touching)
        return;
    PutMessageOnStateline(NetworkSteps[7]);
    stages.Crossing(s);
    if (last == TNetworkStage::Crossing)
        return;
    PutMessageOnStateline(NetworkSteps[8]);
    stages.Join(s);
}

uint8_t RunAnalysis(TAnalys& s, bool draw, std::vector<uint8_t>* targetStrengths, TAnalysisEngine engine)
{
    ExportToAnalysis(s, ProtectedObjectList);
    PutMessageOnStateline("Подготавливаем структуры для нового анализа");
    ExportToAnalysis(s, ControlUnitList);
    // Without a target the loop below does nothing: the system counts as 100 and nothing is marked.
    uint8_t result = 100;
    if (s.TargetHigh() == -1)
        Ui().ShowInfo("Модель системы охраны должна включать хотя бы один охраняемый объект",
                      "Отсутствует объект охраны");
    std::optional<TAnalys> built;
    for (int32_t t = 0; t <= s.TargetHigh(); ++t) {
        BuildTargetNetwork(s, engine, built);
        PutMessageOnStateline("Последовательно-параллельное преобразование");
        NetworkStagesOf(engine).Reduce(s, s.Targets[t].P1(), draw);
        PutMessageOnStateline("Выделение контуров защиты");
        ClearContours(s);
        FindContours(s);
        PutMessageOnStateline("Выделение контуров защиты");
        DrawContours(s, draw);
        const uint8_t strength = ContourStrength(s);
        if (targetStrengths)
            targetStrengths->push_back(strength);
        result = std::min(result, strength);
    }
    s.SystemStrength = result;
    MarkWeakElements(s);
    PutMessageOnStateline("Анализ завершен");
    return result;
}
