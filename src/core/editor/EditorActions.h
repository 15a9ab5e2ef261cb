#pragma once
// The editor controller: turns the canvas window's mouse and key events into list operations.
#include "document/PlanDocument.h"
#include "model/ElementData.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class TMouseButton { Left, Right, Middle };

// Modifier set of a key event.
enum TShiftFlag : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4 };

inline constexpr int VK_DELETE = 46;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40;

// The record that carries values between the palette, the pages and the elements.
extern TElementData WorkRecord;

// The names of the undo steps the editor records.
inline constexpr const char* StepPlace = QT_TRANSLATE_NOOP("UndoStep", "размещение");
inline constexpr const char* StepMove = QT_TRANSLATE_NOOP("UndoStep", "перемещение");
inline constexpr const char* StepReshape = QT_TRANSLATE_NOOP("UndoStep", "изменение формы");
inline constexpr const char* StepRotate = QT_TRANSLATE_NOOP("UndoStep", "поворот");
inline constexpr const char* StepDelete = QT_TRANSLATE_NOOP("UndoStep", "удаление");
inline constexpr const char* StepApplyPages = QT_TRANSLATE_NOOP("UndoStep", "изменение свойств");
inline constexpr const char* StepNudge = QT_TRANSLATE_NOOP("UndoStep", "сдвиг клавишами");
inline constexpr const char* StepPaste = QT_TRANSLATE_NOOP("UndoStep", "вставка");
inline constexpr const char* StepCut = QT_TRANSLATE_NOOP("UndoStep", "вырезание");
inline constexpr const char* StepDuplicate = QT_TRANSLATE_NOOP("UndoStep", "дублирование");

// The one entry of every user action on the plan: runs the action and, when it ends (a press
// ends at its release), records what it changed as one undo step, named by the action with
// NameStep, and raises the session's revision. Entries may nest; the outermost one records.
void EditAction(const std::function<void()>& action);
// Names the undo step of the action in progress (a name from the list above, or a fix's name).
void NameStep(const char* text);
void NameStep(const std::string& text);
// Records the change of the action in progress now, as a step of its own: before undo, redo,
// a save and the question before the plan is left, and where a change must stay apart from
// the next one (pending page values).
void RecordPendingChange();
// The pending step joins the run of steps in progress (one is begun when none goes on): the
// steps of a run become one. Any other action ends the run.
void JoinRun();
void EndRun();
// The plan changed outside a recorded step (an undo or redo): what was computed from it is
// stale.
void PlanTouched();

void MouseDown(TMouseButton button, int32_t x, int32_t y);
// A second press in quick succession: closes the room outline; otherwise a press.
void MouseDoubleClick(TMouseButton button, int32_t x, int32_t y);
void MouseMove(int32_t x, int32_t y);
void MouseUp(TMouseButton button, int32_t x, int32_t y);
// The mouse left the plan window.
void MouseLeave();
void KeyDown(int key, unsigned modifiers);
void KeyUp();

void RedrawAll();
void UnselectAllAndRedraw();
// An empty plan in a new session.
void ClearAll();
// Puts the document on the canvas in a new session in place of the one there, which is dropped
// with its pages, press and findings; the revision goes on rising.
void ReplacePlan(std::unique_ptr<TPlanDocument> next);
// After an undo or redo: the pages show the selection again and the plan is drawn.
void AfterHistoryStep();
void DeleteSelection();
std::string TextAt(int32_t x, int32_t y);

// Property synchronisation between the palette's pages and the one selected element.
void FillPages();
void ApplyPages();
