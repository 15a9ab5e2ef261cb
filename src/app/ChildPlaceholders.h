#pragma once
// Stand-ins for the palette window and the canvas window until those exist: empty MDI children
// with their captions, frames and design sizes.
class QMdiArea;
class QMdiSubWindow;

QMdiSubWindow* CreatePalettePlaceholder(QMdiArea& area);
QMdiSubWindow* CreateCanvasPlaceholder(QMdiArea& area);
