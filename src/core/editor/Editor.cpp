/*
 * Holds the storage for the two globals the editor's headers declare extern.
 */
#include "editor/Editor.h"

#include "editor/EditorActions.h"

TEditor Editor;
TElementData WorkRecord;
