/*
 * Turns plan elements into flat analysis records, each with a kind, a number, end points and
 * values. Strips go through ExportMidlines, where the MidlinePieces overload for the element type
 * decides which values are laid between its two ends, and AddPiece appends them. Protected objects
 * and control units go through ExportTargets to the target list instead. Motion detectors cast
 * rays against the barriers already present, so the barrier exports have to run before theirs.
 */
#include "analysis/Import.h"

#include "analysis/DetectorZone.h"
#include "detectors/Catalogue.h"
#include "platform/Checked.h"

#include <array>
#include <string>

TPieceValues BarrierValues(uint8_t strength) { return {strength, 100, 0, 0}; }

// The detection probability fills both Strength and Detection; the narrowing to a byte is checked,
// so an out-of-range catalogue value raises an error instead of wrapping.
TPieceValues DeviceValues(int32_t detection, int32_t falseRate, int32_t price)
{
    const uint8_t p = rt::toU8(detection);
    return {p, p, rt::toU8(falseRate), price};
}

TMotionModel LookUpMotionModel(uint16_t id)
{
    std::string name;
    int32_t angle = 0, radius = 0, p = 0, f = 0, price = 0;
    uint8_t unused = 0;
    GetMoveDetAtID(id, name, 255, angle, radius, p, f, price, unused);
    return {angle, radius, DeviceValues(p, f, price)};
}

void AddPiece(TAnalys& s, uint8_t kind, int32_t number, TPlanPoint a, TPlanPoint b, const TPieceValues& v)
{
    TElRecord r;
    r.Kind = kind;
    r.Number = number;
    r.Strength = v.Strength;
    r.Detection = v.Detection;
    r.FalseRate = v.FalseRate;
    r.Cost = v.Cost;
    r.SetP1(a);
    r.SetP2(b);
    AddElement(s, r);
}

// Multiplying before dividing keeps the precision: 55 and 90 give 4950 div 100 = 49, while
// dividing first would give 0.
uint8_t DoorStrength(const TElementData& d) { return rt::toU8(rt::div(rt::mul(d.Strength, d.LockStrength), 100)); }

// Spacing is tested before material and overrides it: at 201 even the strongest frame gets 5, at
// 200 the material still decides.
uint8_t WindowFrameStrength(const TElementData& d)
{
    static constexpr std::array<uint8_t, 4> ByMaterial = {30, 40, 50, 60};
    if (d.FrameDistance > 200)
        return 5;
    return d.FrameMaterial < ByMaterial.size() ? ByMaterial[d.FrameMaterial] : ByMaterial[0];
}

namespace {

// The glass-break sensor and perimeter lookups share one shape: identifier, name, one value the
// analysis does not use, detection and false-triggering probabilities, price.
using TDeviceLookUp = void (*)(uint16_t, std::string&, int, int32_t&, int32_t&, int32_t&, int32_t&, uint8_t&);

// The lookup passed in selects the catalogue; its two unused outputs are dropped, and the rest
// goes through DeviceValues, so these devices get the same range checks as motion detectors.
TPieceValues CatalogueDevice(TDeviceLookUp lookUp, int32_t id)
{
    std::string name;
    int32_t unused = 0, p = 0, f = 0, price = 0;
    uint8_t byte = 0;
    lookUp(rt::toU16(id), name, 255, unused, p, f, price, byte);
    return DeviceValues(p, f, price);
}

// The pieces each strip kind lays on its midline, handed to add in order.
template <class Add>
void MidlinePieces(const TDoor1& e, Add&& add)
{
    add(BarrierValues(DoorStrength(e.Data)));
}

template <class Add>
void MidlinePieces(const TWall1& e, Add&& add)
{
    add(BarrierValues(e.Data.Strength));
}

// Frame and sensor become separate pieces with the same kind, number and ends, so they lie in
// parallel on one midline, the frame first.
template <class Add>
void MidlinePieces(const Twindow1& e, Add&& add)
{
    add(BarrierValues(WindowFrameStrength(e.Data)));
    if (e.Data.HasGlassSensor)
        add(CatalogueDevice(GetGlassDetAtID, e.Data.GlassSensorModel));
}

template <class Add>
void MidlinePieces(const TPerimDet1& e, Add&& add)
{
    add(CatalogueDevice(GetPerimAtID, e.Data.DetectorModel));
}

template <class T>
void ExportMidlines(TAnalys& s, const TElementList<T>& list)
{
    list.ForEach([&s](const T& e) {
        const TPlanPoint a = e.End1(), b = e.End2();
        MidlinePieces(e, [&](const TPieceValues& v) { AddPiece(s, T::KindCode, e.Number, a, b, v); });
    });
}

uint8_t TargetFalseRate(const TExpenBox1&) { return 0; }
// A control unit's failure probability counts as its false-triggering rate.
uint8_t TargetFalseRate(const TCtrlBox1& e) { return rt::toU8(e.Data.FailureProbability); }

// A target is a single point: only the first end is set, to the middle of the diagonal between
// corners 1 and 3. Strength and Detection keep the record's defaults, and the TargetFalseRate
// overload is what tells the two target kinds apart.
template <class T>
void ExportTargets(TAnalys& s, const TElementList<T>& list)
{
    list.ForEach([&s](const T& e) {
        TElRecord r;
        r.Kind = T::KindCode;
        r.Number = e.Number;
        r.FalseRate = TargetFalseRate(e);
        r.Cost = e.Data.Cost;
        r.SetP1(Mid(e.Corners, 1, 3));
        AddTarget(s, r);
    });
}

} // namespace

void ExportToAnalysis(TAnalys& s, const TDoorList& list) { ExportMidlines(s, list); }
void ExportToAnalysis(TAnalys& s, const TWindowList& list) { ExportMidlines(s, list); }
void ExportToAnalysis(TAnalys& s, const TWallList& list) { ExportMidlines(s, list); }
void ExportToAnalysis(TAnalys& s, const TPerimeterDetectorList& list) { ExportMidlines(s, list); }

void ExportToAnalysis(TAnalys& s, const TOtherObjectList& list)
{
    list.ForEach([&s](const TFourBox1& e) {
        const TPieceValues v = BarrierValues(e.Data.Strength);
        // i % 4 + 1 wraps the last side: i = 4 joins corner 4 to corner 1 and closes the outline.
        for (int i = 1; i <= 4; ++i)
            AddPiece(s, TFourBox1::KindCode, e.Number, e.Corner(i), e.Corner(i % 4 + 1), v);
    });
}

// The barrier index is built once and shared by all detectors in the list; a barrier exported
// after this call can no longer cut their rays.
void ExportToAnalysis(TAnalys& s, const TMotionDetectorList& list)
{
    // Zones are appended behind the barriers, which stay as they are while the rays are cast.
    const TBarrierIndex barriers(s);
    list.ForEach([&s, &barriers](const TMoveDet1& e) {
        AddDetectorZone(s, e.End1(), e.End2(), rt::toU16(e.Data.DetectorModel), e.Number, &barriers);
    });
}

void ExportToAnalysis(TAnalys& s, const TProtectedObjectList& list) { ExportTargets(s, list); }
void ExportToAnalysis(TAnalys& s, const TControlUnitList& list) { ExportTargets(s, list); }

// Adds a single record per detector where the analysis export adds a zone. Angle and radius are
// ignored and both ends are (0, 0), so these records carry figures to sum or list, not geometry.
void ExportForReport(TAnalys& s, const TMotionDetectorList& list)
{
    list.ForEach([&s](const TMoveDet1& e) {
        const TMotionModel m = LookUpMotionModel(rt::toU16(e.Data.DetectorModel));
        AddPiece(s, TMoveDet1::KindCode, e.Number, {0, 0}, {0, 0}, m.Values);
    });
}
