#include "editor/Placing.h"

#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/PropertySync.h"
#include "editor/SForm.h"
#include "model/ElementKinds.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

#include <string>

void PlaceElement(uint8_t kind, int32_t x, int32_t y)
{
    // WorkRecord is rebuilt below: values still pending on the pages go to the element they
    // show first, so that a later apply cannot write them into another element.
    ApplyPages();

    const TPlacement p = PlacementOf(kind);
    if (rt::add(x, p.Width) > EditorPlanLimit || rt::add(y, p.Height) > EditorPlanLimit)
        throw rt::InputError(Translate("Placing", "Элемент не помещается в план: его координаты не могут превышать ") +
                             std::to_string(EditorPlanLimit));
    WorkRecord.Kind = kind;
    ReadPageControls(kind, WorkRecord);
    if (p.FixedColour)
        WorkRecord.Colour = p.Colour;
    const int32_t right = rt::add(x, p.Width), bottom = rt::add(y, p.Height);
    WorkRecord.setCorner(1, x, y);
    WorkRecord.setCorner(2, right, y);
    WorkRecord.setCorner(3, right, bottom);
    WorkRecord.setCorner(4, x, bottom);
    ForListOfKind(Plan(), kind, [](auto& list) { list.Add(WorkRecord, Editor.Snap()); });
    NameStep(StepPlace);

    if (kind >= kindMotionDetector)
        SelectForm.RoomEditMode.SetDown();
    SelectForm.MouseButton1.SetDown();
    SelectForm.TabbedNotebook2.SetPageIndex(0);
}
