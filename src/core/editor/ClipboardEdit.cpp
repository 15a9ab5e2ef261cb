/*
 * Moves selected elements between the plan and the clipboard as records. Copying encodes them and
 * adds an image; pasting decodes them, works out an offset and goes through PasteRecords, which
 * duplicating uses too. Changes to the plan run inside EditAction, while reading the selection or
 * the clipboard happens before it, so an empty selection or unusable data ends the command before
 * an edit starts.
 */
#include "editor/ClipboardEdit.h"

#include "document/ElementClipboard.h"
#include "editor/Editor.h"
#include "editor/EditorActions.h"
#include "export/PlanImage.h"
#include "model/PlanPoint.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/UiServices.h"

#include <QMimeData>

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t GridStep = 10;

TPlanPoint TopLeft(const std::vector<TElementData>& records)
{
    // Starts at the far limit so that corners can only lower it; with no records the limit itself
    // comes back.
    TPlanPoint p{EditorPlanLimit, EditorPlanLimit};
    for (const TElementData& r : records)
        for (int c = 1; c <= 4; ++c)
            p = {std::min(p.X, r.cornerX(c)), std::min(p.Y, r.cornerY(c))};
    return p;
}

// The records added to the plan moved by (dx, dy), selected and nothing else.
void PasteRecords(std::vector<TElementData> records, int32_t dx, int32_t dy)
{
    for (TElementData& r : records)
        for (int c = 1; c <= 4; ++c) {
            // The whole set is checked on this function's own copy before the plan is touched, so
            // one corner out of range leaves the plan without a partial paste.
            const int32_t x = rt::add(r.cornerX(c), dx), y = rt::add(r.cornerY(c), dy);
            if (x < 0 || y < 0 || x > EditorPlanLimit || y > EditorPlanLimit)
                throw rt::InputError(Translate("Clipboard", "Вставленные элементы не помещаются в план."));
            r.setCorner(c, x, y);
        }
    ApplyPages();
    ForEachListOrderA(Plan(), [](auto& list) { list.UnselectAll(); });
    // Free placement: the records keep their shape exactly, only moved.
    for (const TElementData& r : records)
        ForListOfKind(Plan(), r.Kind, [&](auto& list) { list.Add(r, TSnap::Free); });
    FillPages();
    RedrawAll();
}

// The offset that puts the records at the mouse, or one grid step down and right.
TPlanPoint PasteOffset(const std::vector<TElementData>& records)
{
    if (!Editor.MouseAt)
        return {GridStep, GridStep};
    int32_t x = Editor.MouseAt->X, y = Editor.MouseAt->Y;
    // The mouse point is snapped, not the records, so their spacing survives. If it snaps to (120,
    // 50) and their top left is (40, 80), the offset is (80, -30).
    SnapToGrid(x, y, Editor.Snap());
    const TPlanPoint from = TopLeft(records);
    return {rt::sub(x, from.X), rt::sub(y, from.Y)};
}

} // namespace

QMimeData* ElementsMimeData(const std::vector<TElementData>& records)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(ElementsMimeType, EncodeElements(records));
    TPlanLists picture;
    for (const TElementData& r : records)
        ForListOfKind(picture, r.Kind, [&](auto& list) { list.Add(r, TSnap::Free); });
    // Added elements come in selected; clearing that keeps selection marks out of the image.
    ForEachListOrderA(picture, [](auto& list) { list.UnselectAll(); });
    const TPlanPoint from = TopLeft(records);
    const QImage whole = PlanBitmap(picture, 1);
    // At scale 1 plan units serve as pixels, so this cuts off the empty margin above and to the
    // left of the elements.
    data->setImageData(whole.copy(QRect(QPoint(from.X, from.Y), whole.rect().bottomRight())));
    // The caller takes ownership; until here the unique_ptr frees the data if a step throws.
    return data.release();
}

void CopySelection()
{
    const std::vector<TElementData> records = SelectedRecords(Plan());
    if (records.empty())
        return;
    Ui().SetClipboard(std::unique_ptr<QMimeData>(ElementsMimeData(records)));
}

void CutSelection()
{
    if (SelectedRecords(Plan()).empty())
        return;
    // Copying comes first because it reads the selection that the edit deletes. If it throws,
    // nothing has been deleted.
    CopySelection();
    EditAction([] {
        ForEachListOrderA(Plan(), [](auto& list) { list.DeleteSelected(); });
        NameStep(StepCut);
        RedrawAll();
    });
}

void PasteClipboard()
{
    const QMimeData* data = Ui().Clipboard();
    if (!data || !data->hasFormat(ElementsMimeType))
        throw rt::InputError(Translate("Clipboard", "В буфере обмена нет элементов плана: вставить нечего."));
    const std::vector<TElementData> records = DecodeElements(data->data(ElementsMimeType));
    EditAction([&] {
        const TPlanPoint offset = PasteOffset(records);
        PasteRecords(records, offset.X, offset.Y);
        NameStep(StepPaste);
    });
}

void DuplicateSelection()
{
    // Taken before PasteRecords clears the selection.
    std::vector<TElementData> records = SelectedRecords(Plan());
    if (records.empty())
        return;
    EditAction([&] {
        PasteRecords(std::move(records), GridStep, GridStep);
        NameStep(StepDuplicate);
    });
}
