#pragma once
// The tool bars' and the palette's pictures, drawn in code. The first six keep the image-list
// order of ToolBar1; then come the room tools of the palette, the rest are marks of the plan
// check's findings.
#include <QIcon>

enum class TToolIcon {
    Open, Save, About, Params, Help, New, Waves, Analysis, EditMode,
    Wall, Door, Window, OtherObject, ProtectedObject, RoomOutline, Ruler,
    // The marks of the plan check's findings besides the room tools'.
    WallGap, DetectorInWall, UnknownModel, Duplicate
};

QIcon ToolIcon(TToolIcon icon);
