#include "analysis/Pipeline.h"

#include "analysis/Contours.h"
#include "analysis/Import.h"
#include "analysis/NetworkPicture.h"
#include "analysis/SeriesParallel.h"
#include "analysis/Splitting.h"
#include "document/Marking.h"
#include "platform/UiServices.h"

#include <algorithm>

namespace {
void Announce(const TProgress& progress, const std::string& text)
{
    if (progress)
        progress(text);
}
} // namespace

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

void BuildNetwork(TAnalys& s, const TPlanLists& plan, TNetworkStage last, const TProgress& progress)
{
    ClearElements(s);
    Announce(progress, "Импорт данных 1 *");
    ExportToAnalysis(s, plan.DoorList);
    Announce(progress, "Импорт данных 2 **");
    ExportToAnalysis(s, plan.OtherObjectList);
    Announce(progress, "Импорт данных 3 ***");
    ExportToAnalysis(s, plan.WindowList);
    Announce(progress, "Импорт данных 4 ****");
    ExportToAnalysis(s, plan.WallList);
    Announce(progress, "Импорт данных 5 *****");
    ExportToAnalysis(s, plan.PerimeterDetectorList);
    Announce(progress, "Импорт данных 6 ******");
    s.BarrierHigh = s.ElementHigh();
    ExportToAnalysis(s, plan.MotionDetectorList);
    if (last == TNetworkStage::Import)
        return;
    Announce(progress, "Разбиение соприкасающихся элементов на подэлементы");
    SplitTouching(s);
    if (last == TNetworkStage::Touching)
        return;
    Announce(progress, "Разбиение перекрещивающихся элементов на подэлементы");
    SplitCrossing(s);
    if (last == TNetworkStage::Crossing)
        return;
    Announce(progress, "Соединение рядомлежащих точек и удаление нулевых элементов");
    JoinPoints(s);
}

uint8_t RunAnalysis(TAnalys& s, TPlanLists& plan, bool draw, std::vector<uint8_t>* targetStrengths,
                    const TProgress& progress)
{
    ExportToAnalysis(s, plan.ProtectedObjectList);
    Announce(progress, "Подготавливаем структуры для нового анализа");
    ExportToAnalysis(s, plan.ControlUnitList);
    // Without a target the loop below does nothing: the system counts as 100 and nothing is marked.
    uint8_t result = 100;
    if (s.TargetHigh() == -1)
        Ui().ShowInfo("Модель системы охраны должна включать хотя бы один охраняемый объект",
                      "Отсутствует объект охраны");
    for (int32_t t = 0; t <= s.TargetHigh(); ++t) {
        BuildNetwork(s, plan, TNetworkStage::Join, progress);
        Announce(progress, "Последовательно-параллельное преобразование");
        SeriesParallel(s, s.Targets[t].P1(), draw);
        Announce(progress, "Выделение контуров защиты");
        ClearContours(s);
        FindContours(s);
        Announce(progress, "Выделение контуров защиты");
        DrawContours(s, draw);
        const uint8_t strength = ContourStrength(s);
        if (targetStrengths)
            targetStrengths->push_back(strength);
        result = std::min(result, strength);
    }
    s.SystemStrength = result;
    MarkWeakElements(s, plan);
    Announce(progress, "Анализ завершен");
    return result;
}
