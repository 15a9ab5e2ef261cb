#pragma once
// "Файл → Импорт DXF…": a drawing's layers become walls, doors, windows and other objects of the
// plan on the canvas, as one undo step; then the plan check lists what is left.
void ImportDxfCommand();
