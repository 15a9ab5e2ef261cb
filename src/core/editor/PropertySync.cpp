// The pages show the one selected element and write their values back into it.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/PropertySync.h"
#include "editor/SForm.h"
#include "platform/Checked.h"
#include "platform/Translate.h"

void FillPages()
{
    TPagesState& pages = Session().Pages;
    int32_t n = 0;
    ForEachListOrderB(Plan(), [&](auto& list) {
        if (const int32_t count = list.GetSelected(pages.SelectedNumber, WorkRecord)) {
            n = rt::add(n, count);
            pages.ShownListKind = list.KindCode;
        }
    });
    if (n != 1) {
        SelectForm.TabbedNotebook2.SetPageIndex(0);
        return;
    }
    ShowPageControls(WorkRecord.Kind, WorkRecord);
    ShowKindPages(WorkRecord.Kind);
    pages.PagesFilled = true;
}

void ApplyPages()
{
    TPagesState& pages = Session().Pages;
    if (!pages.PagesFilled)
        return;
    pages.PagesFilled = false;
    EditAction([&] {
        RecordPendingChange();
        ReadPageControls(WorkRecord.Kind, WorkRecord);
        ForListOfKind(Plan(), pages.ShownListKind, [&](auto& list) { list.ApplyRecord(pages.SelectedNumber, WorkRecord); });
        NameStep(StepApplyPages);
        // A step of its own, apart from the action that made the values reach the element.
        RecordPendingChange();
        SelectForm.TabbedNotebook2.SetPageIndex(0);
    });
}
