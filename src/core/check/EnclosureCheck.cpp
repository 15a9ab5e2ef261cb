// A protected object or control unit that no closed contour of barriers surrounds: the analysis
// finds no protection round it.
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

void FindUnenclosedTargets(const TAnalys& network, const TPlanRaster& raster, TFindings& out)
{
    for (const TElRecord& t : network.Targets) {
        const int32_t region = raster.RegionAt(t.P1());
        if (region != 0 && !raster.IsOpen(region))
            continue;
        const TElementRef target{t.Kind, t.Number};
        out.push_back(
            {TFindingKind::UnenclosedTarget,
             WithArgs(Translate("PlanCheck",
                                "%1: вокруг него нет замкнутого контура преград, и анализ не найдёт его защиты"),
                      ElementName(target)),
             {target},
             std::nullopt});
    }
}
