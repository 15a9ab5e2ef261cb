#pragma once
// The editor controller: turns the canvas window's mouse and key events into list operations.
#include "document/PlanDocument.h"
#include "model/ElementData.h"

#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <string>

enum class TMouseButton { Left, Right, Middle };

// Modifier set of a key event.
enum TShiftFlag : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4 };

inline constexpr int VK_DELETE = 46;
inline constexpr int VK_RETURN = 13;

// The record that carries values between the palette, the pages and the elements.
extern TElementData WorkRecord;
// Number of the last selected element found by GetSelected.
extern int32_t SelectedNumber;
// The pages show the values of the one selected element.
extern bool PagesFilled;

// The names of the undo steps the editor records.
inline constexpr const char* StepPlace = QT_TRANSLATE_NOOP("UndoStep", "размещение");
inline constexpr const char* StepMove = QT_TRANSLATE_NOOP("UndoStep", "перемещение");
inline constexpr const char* StepReshape = QT_TRANSLATE_NOOP("UndoStep", "изменение формы");
inline constexpr const char* StepRotate = QT_TRANSLATE_NOOP("UndoStep", "поворот");
inline constexpr const char* StepDelete = QT_TRANSLATE_NOOP("UndoStep", "удаление");
inline constexpr const char* StepApplyPages = QT_TRANSLATE_NOOP("UndoStep", "изменение свойств");

void MouseDown(TMouseButton button, int32_t x, int32_t y);
// A second press in quick succession: closes the room outline; otherwise a press.
void MouseDoubleClick(TMouseButton button, int32_t x, int32_t y);
void MouseMove(int32_t x, int32_t y);
void MouseUp(TMouseButton button, int32_t x, int32_t y);
void KeyDown(int key, unsigned modifiers);
void KeyUp();

void RedrawAll();
void UnselectAllAndRedraw();
void ClearAll();
// Puts the document on the canvas in place of the plan there, which is dropped; the pages forget
// the element they showed and a press in progress ends.
void ReplacePlan(std::unique_ptr<TPlanDocument> next);
// After an undo or redo: the pages show the selection again and the plan is drawn.
void AfterHistoryStep();
void DeleteSelection();
std::string TextAt(int32_t x, int32_t y);

// Property synchronisation between the palette's pages and the one selected element.
void FillPages();
void ApplyPages();
