// Detectors that cannot work as drawn: a motion detector inside a barrier, whose zone the
// barrier cuts off, and device models the catalogue does not hold, which count as zeros.
#include "check/Checks.h"
#include "check/ElementNames.h"

#include "detectors/Catalogue.h"

#include <algorithm>

namespace {

template <class Models>
bool InCatalogue(const Models& models, int32_t id)
{
    return std::ranges::any_of(models, [id](const auto& m) { return m.ID == id; });
}

void AddUnknown(TFindings& out, TElementRef e, const std::string& what, int32_t id)
{
    out.push_back({TFindingKind::UnknownModel,
                   ElementName(e) + ": " + what + " " + std::to_string(id) + " нет в каталоге, анализ считает его нулями",
                   {e},
                   std::nullopt});
}

} // namespace

void FindDetectorsInBarriers(const TPlanLists& plan, TFindings& out)
{
    plan.MotionDetectorList.ForEach([&](const TMoveDet1& d) {
        const TPlanPoint s = d.End1();
        const auto inside = [&](const auto& list) {
            list.ForEach([&](const auto& b) {
                if (!b.Contains(s.X, s.Y))
                    return;
                const TElementRef detector{kindMotionDetector, d.Number}, barrier{b.KindCode, b.Number};
                out.push_back({TFindingKind::DetectorInBarrier,
                               ElementName(detector) + " стоит внутри элемента " + ElementName(barrier) +
                                   ", который закрывает ему обзор",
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

void FindUnknownModels(const TPlanLists& plan, TFindings& out)
{
    plan.MotionDetectorList.ForEach([&](const TMoveDet1& d) {
        if (!InCatalogue(MotionDetectorModels(), d.Data.DetectorModel))
            AddUnknown(out, {kindMotionDetector, d.Number}, "модели", d.Data.DetectorModel);
    });
    plan.PerimeterDetectorList.ForEach([&](const TPerimDet1& d) {
        if (!InCatalogue(PerimeterModels(), d.Data.DetectorModel))
            AddUnknown(out, {kindPerimeterDetector, d.Number}, "модели", d.Data.DetectorModel);
    });
    plan.WindowList.ForEach([&](const Twindow1& w) {
        if (w.Data.HasGlassSensor && !InCatalogue(GlassDetectorModels(), w.Data.GlassSensorModel))
            AddUnknown(out, {kindWindow, w.Number}, "модели датчика битого стекла", w.Data.GlassSensorModel);
    });
}
