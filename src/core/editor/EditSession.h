#pragma once
// One edit session: the plan on the canvas with everything that only means something for that
// plan (the element the pages show, the press in progress, the plan check's findings) and a
// revision that rises with every change, so that what was computed from the plan knows when it
// is stale. New, Open and closing put a whole new session in place.
#include "check/Finding.h"
#include "document/PlanDocument.h"
#include "editor/UnderlayClicks.h"
#include "model/PlanPoint.h"
#include "model/QuadGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TBandRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const TBandRect&) const = default;
};

// A wall the press placed with the wall tool: a drag draws it from the press point to the mouse.
struct TWallDraw {
    int32_t Number = 0;
    TPlanPoint From;   // its first corner, on the grid
    TPlanPoint Press;  // the mouse at the press
    TCorners Placed{}; // as the press placed it, kept for a click
};

// A mouse press on the plan from its button going down to its release.
struct TPressState {
    bool ButtonHeld = false;
    bool BandActive = false;
    int32_t DownSum = 0; // x + y of the press
    TBandRect BandRect;  // first corner where the band started, second the mouse
    std::optional<TWallDraw> WallDraw;
    // The ruler's line while it is dragged: from the press to the mouse.
    std::optional<std::pair<TPlanPoint, TPlanPoint>> Ruler;
};

// The element the property pages show.
struct TPagesState {
    int32_t SelectedNumber = 0; // of the last selected element found by GetSelected
    // The list that holds the shown element. A record's kind byte is not checked when a plan is
    // loaded, so the list, not the record, says where the shown element lives.
    uint8_t ShownListKind = 0;
    bool PagesFilled = false; // the pages show the values of the one selected element
};

struct TEditSession {
    std::unique_ptr<TPlanDocument> Document;
    TPagesState Pages;
    TPressState Press;
    // The corners of the room outline clicked so far.
    std::vector<TPlanPoint> Outline;
    // The grid point where the element or grip in hand will go, marked with a small cross.
    std::optional<TPlanPoint> Landing;
    // The underlay's calibration step collecting clicks, if any.
    TUnderlayClicks UnderlayClicks;
    // The name of the undo step the action in progress makes, once it has changed the plan;
    // recorded when the action ends (a press ends at its release).
    std::string PendingStep;
    // Steps of one run of arrow-key moves become one step: the run the pending step belongs to
    // (0 for none), the last run begun, and whether it is still going on.
    int PendingRun = 0;
    int LastRun = 0;
    bool RunOpen = false;
    std::vector<TFinding> Findings;
    uint64_t FindingsRevision = 0; // the revision the findings were found at
    uint64_t Revision = 0;

    TEditSession() : Document(std::make_unique<TPlanDocument>()) {}
    explicit TEditSession(std::unique_ptr<TPlanDocument> document, uint64_t revision = 0)
        : Document(std::move(document)), Revision(revision)
    {
    }
};
