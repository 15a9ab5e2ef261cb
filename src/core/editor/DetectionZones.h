#pragma once
// "Зоны обнаружения": the motion detectors' coverage laid under the plan's elements on the
// canvas: the seen part of each target's room translucent, the unseen part hatched. Off by
// default; while off the canvas is drawn exactly as without it.
#include "check/Coverage.h"
#include "document/PlanLists.h"
#include "model/ElementData.h"

#include <QImage>

#include <vector>

// The picture for a plan, computed again only when the plan's records change.
class TDetectionZones {
public:
    bool Shown = false;

    // Draws the picture on the surface when shown.
    void Draw(const TPlanLists& plan);

private:
    std::vector<TElementData::Bytes> Records; // of the plan the picture shows
    QImage Picture;
    QTransform ToPlan;
};

// The picture of a coverage map: covered cells translucent green, uncovered ones hatched red.
QImage DetectionZonesPicture(const TCoverageMap& map);

// Switches the picture on or off and redraws the canvas.
void DetectionZonesCommand();
bool DetectionZonesShown();
