#pragma once
// Turning the plan's element lists into analysis records: barrier pieces and device lines go to
// the elements, protected objects and control units to the targets. Every export walks its list
// in list order and looks device parameters up in the catalogue afresh.
#include "analysis/AnalysisState.h"
#include "detectors/MoveDets.h"
#include "detectors/PeriDets.h"
#include "model/CtrlBlks.h"
#include "model/Doors.h"
#include "model/ExpnsBox.h"
#include "model/FoursBox.h"
#include "model/Walls.h"
#include "model/wins1.h"

// What a piece carries besides its kind, number and ends.
struct TPieceValues {
    uint8_t Strength = 0;
    uint8_t Detection = 0;
    uint8_t FalseRate = 0;
    int32_t Cost = 0;
};

// A barrier stops with its strength; it detects nothing, costs nothing and never false-triggers.
TPieceValues BarrierValues(uint8_t strength);
// A device stops with its detection probability. Probabilities outside 0..255 are range errors.
TPieceValues DeviceValues(int32_t detection, int32_t falseRate, int32_t price);

// A motion detector model as the analysis needs it: view angle (degrees), view radius
// (catalogue units) and the device values.
struct TMotionModel {
    int32_t Angle = 0;
    int32_t Radius = 0;
    TPieceValues Values;
};
TMotionModel LookUpMotionModel(uint16_t id);

// Appends the piece a → b of the plan element (kind, number).
void AddPiece(TAnalys& s, uint8_t kind, int32_t number, TPlanPoint a, TPlanPoint b, const TPieceValues& v);

// Door: strength × lock strength div 100.
uint8_t DoorStrength(const TElementData& d);
// Window frame: 30, 40, 50 or 60 by material; 5 when the frame spacing exceeds 200 mm. A material
// outside the list counts as the weakest frame.
uint8_t WindowFrameStrength(const TElementData& d);

// Midlines: one piece per element; a window with a glass-break sensor adds the sensor's piece.
void ExportToAnalysis(TAnalys& s, const TDoorList& list);
void ExportToAnalysis(TAnalys& s, const TWindowList& list);
void ExportToAnalysis(TAnalys& s, const TWallList& list);
void ExportToAnalysis(TAnalys& s, const TPerimeterDetectorList& list);
// Four outline pieces per element, corner 1 → 2 → 3 → 4 → 1.
void ExportToAnalysis(TAnalys& s, const TOtherObjectList& list);
// The zone fan of every detector; pieces up to BarrierHigh cut its rays.
void ExportToAnalysis(TAnalys& s, const TMotionDetectorList& list);
// One target per element at mid(corner 1, corner 3).
void ExportToAnalysis(TAnalys& s, const TProtectedObjectList& list);
void ExportToAnalysis(TAnalys& s, const TControlUnitList& list);

// One record per detector with its device values and zero end points, for the report figures.
void ExportForReport(TAnalys& s, const TMotionDetectorList& list);
