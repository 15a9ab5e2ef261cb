#pragma once
// The tool bars' pictures, drawn in code. The first six keep the image-list order of ToolBar1.
#include <QIcon>

enum class TToolIcon { Open, Save, About, Params, Help, New, Waves, Analysis, EditMode };

QIcon ToolIcon(TToolIcon icon);
