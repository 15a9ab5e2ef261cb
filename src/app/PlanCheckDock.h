#pragma once
// The dockable list of the plan check's findings. It shows PlanCheckFindings(); a click on a
// finding and the "Исправить" button go to the core's plan check commands.
#include <QDockWidget>

#include <functional>

class QListWidget;
class QPushButton;

class TPlanCheckDock : public QDockWidget {
    Q_OBJECT
public:
    // run carries a command out as a user action, as the main window does with its commands.
    TPlanCheckDock(std::function<void(std::function<void()>)> run, QWidget* parent = nullptr);

    // Shows the findings as they are now.
    void Render();

    QListWidget* List = nullptr;
    QPushButton* FixButton = nullptr;

private:
    void renderButton();

    std::function<void(std::function<void()>)> run_;
};
