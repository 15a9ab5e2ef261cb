#pragma once
// The tool bars' and the palette's pictures, drawn in code. The first six keep the image-list
// order of ToolBar1; the last six are the room tools of the palette.
#include <QIcon>

enum class TToolIcon {
    Open, Save, About, Params, Help, New, Waves, Analysis, EditMode,
    Wall, Door, Window, OtherObject, ProtectedObject, RoomOutline, Ruler
};

QIcon ToolIcon(TToolIcon icon);
