#pragma once
// "Зоны обнаружения": the motion detectors' coverage laid under the plan's elements on the
// canvas: the seen part of each target's room translucent, the unseen part hatched. Off by
// default; while off the canvas is drawn exactly as without it.
#include "check/Coverage.h"
#include "document/PlanLists.h"
#include "model/ElementData.h"

#include <QImage>

#include <cstdint>

// The picture for a plan, computed again only when the edit session's revision moved on.
class TDetectionZones {
public:
    bool Shown = false;

    // Draws the picture of the plan at that revision on the surface when shown.
    void Draw(const TPlanLists& plan, uint64_t revision);

private:
    uint64_t Revision = 0; // of the plan the picture shows
    QImage Picture;
    QTransform ToPlan;
};

// The picture of a coverage map: covered cells translucent green, uncovered ones hatched red.
QImage DetectionZonesPicture(const TCoverageMap& map);

// Switches the picture on or off and redraws the canvas.
void DetectionZonesCommand();
bool DetectionZonesShown();
