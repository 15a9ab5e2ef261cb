#include "editor/Editor.h"

TEditor Editor;
