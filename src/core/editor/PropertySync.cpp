// The pages show the one selected element and write their values back into it.
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "editor/PropertySync.h"
#include "editor/SForm.h"
#include "platform/Checked.h"
#include "platform/Translate.h"

namespace {
// The list that holds the shown element. A record's kind byte is not checked when a plan is
// loaded, so the list, not the record, says where the shown element lives.
uint8_t ShownListKind = 0;
} // namespace

void FillPages()
{
    int32_t n = 0;
    ForEachListOrderB(Plan(), [&](auto& list) {
        if (const int32_t count = list.GetSelected(SelectedNumber, WorkRecord)) {
            n = rt::add(n, count);
            ShownListKind = list.KindCode;
        }
    });
    if (n != 1) {
        SelectForm.TabbedNotebook2.SetPageIndex(0);
        return;
    }
    ShowPageControls(WorkRecord.Kind, WorkRecord);
    ShowKindPages(WorkRecord.Kind);
    PagesFilled = true;
}

void ApplyPages()
{
    if (!PagesFilled)
        return;
    PagesFilled = false;
    ReadPageControls(WorkRecord.Kind, WorkRecord);
    ForListOfKind(Plan(), ShownListKind, [](auto& list) { list.ApplyRecord(SelectedNumber, WorkRecord); });
    Plan().RecordStep(Translate("UndoStep", StepApplyPages));
    SelectForm.TabbedNotebook2.SetPageIndex(0);
}
