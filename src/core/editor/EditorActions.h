#pragma once
// The editor controller: turns the canvas window's mouse and key events into list operations.
#include "model/ElementData.h"

#include <cstdint>
#include <string>

enum class TMouseButton { Left, Right, Middle };

// Modifier set of a key event.
enum TShiftFlag : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4 };

inline constexpr int VK_DELETE = 46;

// The record that carries values between the palette, the pages and the elements.
extern TElementData WorkRecord;
// Number of the last selected element found by GetSelected.
extern int32_t SelectedNumber;
// The pages show the values of the one selected element.
extern bool PagesFilled;

void MouseDown(TMouseButton button, int32_t x, int32_t y);
void MouseMove(int32_t x, int32_t y);
void MouseUp(TMouseButton button, int32_t x, int32_t y);
void KeyDown(int key, unsigned modifiers);
void KeyUp();

void RedrawAll();
void UnselectAllAndRedraw();
void ClearAll();
void DeleteSelection();
std::string TextAt(int32_t x, int32_t y);

// Property synchronisation between the palette's pages and the one selected element.
void FillPages();
void ApplyPages();
