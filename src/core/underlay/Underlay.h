#pragma once
// The drawing under a plan: its source, where it lies (an affine map from source units to plan
// units) and how it shows.
#include "model/PlanUnits.h"
#include "underlay/UnderlaySource.h"

#include <QTransform>

#include <memory>
#include <set>
#include <string>

struct TUnderlay {
    // Shared, never changed once made: undo steps and copies keep the one decoded source.
    std::shared_ptr<const TUnderlaySource> Source;
    QTransform ToPlan;
    int Opacity = 50; // percent
    bool Shown = true;
    bool Locked = false;
    // The DXF layers not drawn, by name.
    std::set<std::string> HiddenLayers;

    // The picture's pixels to plan units.
    QTransform PictureToPlan() const { return Source->PictureToSource * ToPlan; }

    bool operator==(const TUnderlay& other) const
    {
        return Source == other.Source && ToPlan == other.ToPlan && Opacity == other.Opacity &&
               Shown == other.Shown && Locked == other.Locked && HiddenLayers == other.HiddenLayers;
    }
};
