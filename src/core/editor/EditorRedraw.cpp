// Drawing the plan, the status text and the operations on all lists at once.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/EditorDrag.h"
#include "document/PlanPicture.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "surface/DrawSurface.h"

void RedrawAll()
{
    Editor.Frame.Redraw(Plan(), [] {
        Editor.Zones.Draw(Plan(), Session().Revision);
        DrawBand();
    });
}

void UnselectAllAndRedraw()
{
    ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
    RedrawAll();
}

void ClearAll() { ReplacePlan(std::make_unique<TPlanDocument>()); }

void ReplacePlan(std::unique_ptr<TPlanDocument> next)
{
    Editor.Session = TEditSession(std::move(next), Session().Revision + 1);
}

void AfterHistoryStep()
{
    PlanTouched();
    Session().Pages.PagesFilled = false;
    FillPages();
    RedrawAll();
}

void DeleteSelection()
{
    EditAction([] {
        ForEachListOrderA(Plan(), [](auto& list) { list.DeleteSelected(); });
        NameStep(StepDelete);
        RedrawAll();
    });
}

std::string TextAt(int32_t x, int32_t y)
{
    if (Session().Press.BandActive)
        return {};
    std::string text;
    ForEachListOrderB(Plan(), [&](auto& list) { text += list.NameAt(x, y); });
    return rt::utf8Left(text, 255);
}
