#include "editor/Editor.h"

#include "editor/EditorActions.h"

TEditor Editor;
TElementData WorkRecord;
int32_t SelectedNumber = 0;
bool PagesFilled = false;
