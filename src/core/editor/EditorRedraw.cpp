// Drawing the plan, the status text and the operations on all lists at once.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/Drawing.h"
#include "editor/EditorDrag.h"
#include "document/PlanPicture.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "surface/DrawSurface.h"

void RedrawAll()
{
    Editor.Frame.Redraw(Plan(), [] {
        Editor.Zones.Draw(Plan());
        DrawBand();
        DrawMarks();
    });
}

void UnselectAllAndRedraw()
{
    ForEachListOrderB(Plan(), [](auto& list) { list.UnselectAll(); });
    RedrawAll();
}

void ClearAll()
{
    ClearLists(Plan());
    // The element the pages showed is gone; its number may come back with the next plan.
    PagesFilled = false;
}

void ReplacePlan(std::unique_ptr<TPlanDocument> next)
{
    Editor.Document = std::move(next);
    Editor.ButtonHeld = false;
    Editor.BandActive = false;
    Editor.PressStep = nullptr;
    Editor.WallDraw.reset();
    Editor.Outline.clear();
    Editor.Ruler.reset();
    Editor.Landing.reset();
    PagesFilled = false;
}

void AfterHistoryStep()
{
    PagesFilled = false;
    FillPages();
    RedrawAll();
}

void DeleteSelection()
{
    ForEachListOrderA(Plan(), [](auto& list) { list.DeleteSelected(); });
    Plan().RecordStep(Translate("UndoStep", StepDelete));
    RedrawAll();
}

std::string TextAt(int32_t x, int32_t y)
{
    if (Editor.BandActive)
        return {};
    std::string text;
    ForEachListOrderB(Plan(), [&](auto& list) { text += list.NameAt(x, y); });
    return rt::utf8Left(text, 255);
}
