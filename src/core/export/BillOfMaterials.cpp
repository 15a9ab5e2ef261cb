/*
 * Counts a plan's devices and turns the counts into priced rows. Motion detectors, perimeter
 * detectors and glass sensors are counted per model and priced through a catalogue lookup, while
 * control units are grouped by their own cost. The rows come out in that order of families, and
 * BillTotal adds up their totals.
 */
#include "export/BillOfMaterials.h"

#include "detectors/Catalogue.h"
#include "export/ReportWords.h"
#include "platform/Checked.h"
#include "platform/Translate.h"

#include <map>
#include <utility>

namespace {

// A model's name and price as the catalogue gives them.
struct TPriced {
    std::string Name;
    int32_t Price = 0;
};
using TLookUp = TPriced (*)(uint16_t id);

TPriced MotionModel(uint16_t id)
{
    TPriced m;
    int32_t a = 0, b = 0, c = 0, d = 0;
    uint8_t byte = 0;
    // The lookup fills its arguments; only the name and the price are kept, and the rest are
    // placeholders the signature demands.
    GetMoveDetAtID(id, m.Name, 255, a, b, c, d, m.Price, byte);
    return m;
}

// The perimeter and glass-break lookups share one signature.
template <auto LookUp>
TPriced DeviceModel(uint16_t id)
{
    // With the lookup as a template argument, each instance is a plain function that fits TLookUp.
    TPriced m;
    int32_t a = 0, b = 0, c = 0;
    uint8_t byte = 0;
    LookUp(id, m.Name, 255, a, b, c, m.Price, byte);
    return m;
}

// The rows of one family: devices counted per model, priced from the catalogue.
class TFamilyCount {
public:
    TFamilyCount(std::string family, TLookUp lookUp) : family_(std::move(family)), lookUp_(lookUp) {}

    // A model seen for the first time starts at 0 and becomes 1.
    void Add(int32_t modelId) { ++counts_[modelId]; }

    void AppendTo(std::vector<TBillRow>& rows) const
    {
        // The map yields identifiers in ascending order, so the rows do not depend on the order of
        // the devices in the plan.
        for (const auto& [id, count] : counts_) {
            // Model identifiers are range-checked as the analysis checks them.
            const TPriced m = lookUp_(rt::toU16(id));
            rows.push_back({family_, id, m.Name, count, m.Price, rt::mul(m.Price, count)});
        }
    }

private:
    std::string family_;
    TLookUp lookUp_;
    std::map<int32_t, int32_t> counts_;
};

} // namespace

std::vector<TBillRow> BillOfMaterials(const TPlanLists& plan)
{
    TFamilyCount motion(KindName(kindMotionDetector), MotionModel);
    TFamilyCount perimeter(KindName(kindPerimeterDetector), DeviceModel<GetPerimAtID>);
    TFamilyCount glass(Translate("Report", "Датчик битого стекла"), DeviceModel<GetGlassDetAtID>);
    plan.MotionDetectorList.ForEach([&](const auto& e) { motion.Add(e.Data.DetectorModel); });
    plan.PerimeterDetectorList.ForEach([&](const auto& e) { perimeter.Add(e.Data.DetectorModel); });
    plan.WindowList.ForEach([&](const auto& e) {
        // A window without a sensor adds nothing, whatever its GlassSensorModel holds.
        if (e.Data.HasGlassSensor)
            glass.Add(e.Data.GlassSensorModel);
    });
    std::map<int32_t, int32_t> units; // price → count
    // Two units at 500 and one at 700 make two rows, with totals 1000 and 700.
    plan.ControlUnitList.ForEach([&](const auto& e) { ++units[e.Data.Cost]; });

    std::vector<TBillRow> rows;
    motion.AppendTo(rows);
    perimeter.AppendTo(rows);
    glass.AppendTo(rows);
    for (const auto& [price, count] : units)
        rows.push_back({KindName(kindControlUnit), 0, KindName(kindControlUnit), count, price, rt::mul(price, count)});
    return rows;
}

int32_t BillTotal(const std::vector<TBillRow>& rows)
{
    // An empty bill totals 0.
    int32_t total = 0;
    for (const TBillRow& r : rows)
        total = rt::add(total, r.Total);
    return total;
}
