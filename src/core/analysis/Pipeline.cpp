#include "analysis/Pipeline.h"

#include "analysis/Contours.h"
#include "analysis/Import.h"
#include "analysis/NetworkPicture.h"
#include "analysis/SeriesParallel.h"
#include "analysis/Splitting.h"
#include "editor/Marking.h"
#include "platform/UiServices.h"
#include "shell/StatusLine.h"

#include <algorithm>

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

void BuildNetwork(TAnalys& s, TNetworkStage last)
{
    ClearElements(s);
    PutMessageOnStateline("Импорт данных 1 *");
    ExportToAnalysis(s, DoorList);
    PutMessageOnStateline("Импорт данных 2 **");
    ExportToAnalysis(s, OtherObjectList);
    PutMessageOnStateline("Импорт данных 3 ***");
    ExportToAnalysis(s, WindowList);
    PutMessageOnStateline("Импорт данных 4 ****");
    ExportToAnalysis(s, WallList);
    PutMessageOnStateline("Импорт данных 5 *****");
    ExportToAnalysis(s, PerimeterDetectorList);
    PutMessageOnStateline("Импорт данных 6 ******");
    s.BarrierHigh = s.ElementHigh();
    ExportToAnalysis(s, MotionDetectorList);
    if (last == TNetworkStage::Import)
        return;
    PutMessageOnStateline("Разбиение соприкасающихся элементов на подэлементы");
    SplitTouching(s);
    if (last == TNetworkStage::Touching)
        return;
    PutMessageOnStateline("Разбиение перекрещивающихся элементов на подэлементы");
    SplitCrossing(s);
    if (last == TNetworkStage::Crossing)
        return;
    PutMessageOnStateline("Соединение рядомлежащих точек и удаление нулевых элементов");
    JoinPoints(s);
}

uint8_t RunAnalysis(TAnalys& s, bool draw, std::vector<uint8_t>* targetStrengths)
{
    ExportToAnalysis(s, ProtectedObjectList);
    PutMessageOnStateline("Подготавливаем структуры для нового анализа");
    ExportToAnalysis(s, ControlUnitList);
    // Without a target the loop below does nothing: the system counts as 100 and nothing is marked.
    uint8_t result = 100;
    if (s.TargetHigh() == -1)
        Ui().ShowInfo("Модель системы охраны должна включать хотя бы один охраняемый объект",
                      "Отсутствует объект охраны");
    for (int32_t t = 0; t <= s.TargetHigh(); ++t) {
        BuildNetwork(s);
        PutMessageOnStateline("Последовательно-параллельное преобразование");
        SeriesParallel(s, s.Targets[t].P1(), draw);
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
