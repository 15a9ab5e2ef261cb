// Detectors that cannot work as drawn: a motion detector inside a barrier, whose zone the
// barrier cuts off, and device models the catalogue does not hold, which count as zeros.
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include "detectors/Catalogue.h"

#include <algorithm>

namespace {

// Scans the family's models one by one for an exact ID match, so a family without models makes
// every id unknown.
bool InCatalogue(CatalogueFamily family, int32_t id)
{
    return std::ranges::any_of(FamilyOf(family).Models, [id](const TCatalogueModel& m) { return m.ID == id; });
}

// Stays in the source language here, only marked for translation; AddUnknown looks it up when the
// finding is made. %1 takes the element's name and %2 the model number, so a translation must keep
// both.
constexpr const char* UnknownModelText =
    QT_TRANSLATE_NOOP("PlanCheck", "%1: модели %2 нет в каталоге, анализ считает его нулями");

// text: a source text with the element (%1) and the model (%2).
void AddUnknown(TFindings& out, TElementRef e, const char* text, int32_t id)
{
    // The empty fix makes ApplyFix return false, so ApplyAllFixes passes over this finding.
    out.push_back({TFindingKind::UnknownModel,
                   WithArgs(Translate("PlanCheck", text), ElementName(e), std::to_string(id)),
                   {e},
                   std::nullopt});
}

} // namespace

// Tests each motion detector against each barrier, so a detector standing where a wall and a door
// overlap yields two findings, one per barrier.
void FindDetectorsInBarriers(const TPlanLists& plan, TFindings& out)
{
    plan.MotionDetectorList.ForEach([&](const TMoveDet1& d) {
        // End1 alone stands for the detector's place; its other end is not tested.
        const TPlanPoint s = d.End1();
        // Generic because the lists hold different element types; each type must offer Contains,
        // KindCode and Number.
        const auto inside = [&](const auto& list) {
            list.ForEach([&](const auto& b) {
                if (!b.Contains(s.X, s.Y))
                    return;
                // The detector goes first and the barrier second, both in the text and in the
                // finding's element list.
                const TElementRef detector{kindMotionDetector, d.Number}, barrier{b.KindCode, b.Number};
                out.push_back(
                    {TFindingKind::DetectorInBarrier,
                     WithArgs(Translate("PlanCheck", "%1 стоит внутри элемента %2, который закрывает ему обзор"),
                              ElementName(detector), ElementName(barrier)),
                     {detector, barrier},
                     std::nullopt});
            });
        };
        inside(plan.WallList);
        inside(plan.DoorList);
        inside(plan.WindowList);
        inside(plan.OtherObjectList);
    });
}

// Findings come out by device group: motion detectors, perimeter detectors, then glass sensors,
// which are reported under the window that carries them.
void FindUnknownModels(const TPlanLists& plan, TFindings& out)
{
    plan.MotionDetectorList.ForEach([&](const TMoveDet1& d) {
        if (!InCatalogue(CatalogueFamily::Motion, d.Data.DetectorModel))
            AddUnknown(out, {kindMotionDetector, d.Number}, UnknownModelText, d.Data.DetectorModel);
    });
    plan.PerimeterDetectorList.ForEach([&](const TPerimDet1& d) {
        if (!InCatalogue(CatalogueFamily::Perimeter, d.Data.DetectorModel))
            AddUnknown(out, {kindPerimeterDetector, d.Number}, UnknownModelText, d.Data.DetectorModel);
    });
    plan.WindowList.ForEach([&](const Twindow1& w) {
        // The flag is tested first: a window without a sensor is passed over whatever model number
        // it holds.
        if (w.Data.HasGlassSensor && !InCatalogue(CatalogueFamily::Glass, w.Data.GlassSensorModel))
            AddUnknown(
                out, {kindWindow, w.Number},
                QT_TRANSLATE_NOOP("PlanCheck",
                                  "%1: модели датчика битого стекла %2 нет в каталоге, анализ считает его нулями"),
                w.Data.GlassSensorModel);
    });
}
