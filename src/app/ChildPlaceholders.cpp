/*
 * Puts empty, titled child windows into an MDI area, which owns them; callers get the pointer only
 * to place or find them.
 */
#include "ChildPlaceholders.h"

#include "project/ProjectInfo.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A child the user can move and size but not close, minimise or maximise.
QMdiSubWindow* addChild(QMdiArea& area, const char* name, const QString& caption, const QSize& size)
{
    auto* content = new QWidget;
    content->setObjectName(name);
    // CustomizeWindowHint drops the default title bar buttons, and WindowTitleHint brings back the
    // title alone.
    auto* child = area.addSubWindow(content, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    child->setWindowTitle(caption);
    child->resize(size);
    // A child added to an area that is already visible stays hidden until it is shown.
    child->show();
    return child;
}

} // namespace

QMdiSubWindow* CreatePalettePlaceholder(QMdiArea& area)
{
    auto* child = addChild(area, "SelectFormPlaceholder", " ", {161, 488});
    child->move(227, 102);
    return child;
}

QMdiSubWindow* CreateCanvasPlaceholder(QMdiArea& area)
{
    return addChild(area, "ShowFormPlaceholder", QString::fromUtf8(DefaultProjectName), {280, 214});
}
