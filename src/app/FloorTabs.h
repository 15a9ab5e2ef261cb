#pragma once
// The floor tabs over the canvas: one tab per floor and "+" to add one. A click shows a floor,
// a double click renames it, the context menu duplicates, removes and moves it; each is handed
// to its core command, and the tabs then show the core's floors again.
#include <QWidget>

#include <functional>

class QTabBar;

class TFloorTabs : public QWidget {
    Q_OBJECT
public:
    // done runs after every command with whether it went without an error.
    explicit TFloorTabs(std::function<void(bool)> done, QWidget* parent = nullptr);
    // Shows the core's floors and the one shown.
    void Render();

private:
    void run(const std::function<void()>& command);
    void showMenu(const QPoint& at);

    QTabBar* tabs_;
    std::function<void(bool)> done_;
    bool rendering_ = false;
};
