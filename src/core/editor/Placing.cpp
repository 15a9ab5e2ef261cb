/*
 * Builds a new element from the palette's values and returns the tools to editing afterwards.
 * PlaceElement flushes pending page edits, checks the plan limit, then hands the corners to
 * AddFromPage, which fills the shared WorkRecord, adds it to the kind's list and may cut walls
 * under an opening. EndPlacing is a separate call for after the placement.
 */
#include "editor/Placing.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/OpeningCut.h"
#include "editor/PropertySync.h"
#include "editor/SForm.h"
#include "model/ElementKinds.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

#include <string>

int32_t AddFromPage(uint8_t kind, const std::array<TPlanPoint, 4>& corners, TSnap snap)
{
    WorkRecord.Kind = kind;
    ReadPageControls(kind, WorkRecord);
    // Applied after the page is read, so a fixed colour overrides the one the page supplied.
    const TPlacement p = PlacementOf(kind);
    if (p.FixedColour)
        WorkRecord.Colour = p.Colour;
    for (int i = 0; i < 4; ++i)
        WorkRecord.setCorner(i + 1, corners[i].X, corners[i].Y);
    int32_t number = 0;
    ForListOfKind(Plan(), kind, [&](auto& list) {
        list.Add(WorkRecord, snap);
        number = list.Count;
    });
    if ((kind == kindDoor || kind == kindWindow) && Editor.Options.CutOpenings)
        CutWallsUnder(Plan(), {kind, number});
    return number;
}

int32_t PlaceElement(uint8_t kind, int32_t x, int32_t y)
{
    // WorkRecord is rebuilt below: values still pending on the pages go to the element they
    // show first, so that a later apply cannot write them into another element.
    ApplyPages();

    const TPlacement p = PlacementOf(kind);
    // An edge exactly at the limit is accepted; one beyond it throws before anything is added.
    if (rt::add(x, p.Width) > EditorPlanLimit || rt::add(y, p.Height) > EditorPlanLimit)
        throw rt::InputError(Translate("Placing", "Элемент не помещается в план: его координаты не могут превышать ") +
                             std::to_string(EditorPlanLimit));
    const int32_t right = rt::add(x, p.Width), bottom = rt::add(y, p.Height);
    const int32_t number = AddFromPage(kind, {TPlanPoint{x, y}, {right, y}, {right, bottom}, {x, bottom}}, Editor.Snap());
    NameStep(StepPlace);
    return number;
}

void EndPlacing(uint8_t kind)
{
    if (Editor.Options.KeepTool)
        return;
    // SetDown runs no handler, so the device tools are released here through their hidden button
    // and the room page is reset by hand below.
    if (kind >= kindMotionDetector)
        SelectForm.RoomEditMode.SetDown();
    SelectForm.MouseButton1.SetDown();
    SelectForm.TabbedNotebook2.SetPageIndex(0);
}
