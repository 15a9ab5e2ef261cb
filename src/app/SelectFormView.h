#pragma once
// The palette window: shows the core record SelectForm (tool buttons, notebooks, property
// pages). Every user change is written into the core control inside RunUserAction; then the
// owner re-renders everything that shows core state, this window included.
#include "PalettePage.h"

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QStackedWidget;
class QTabWidget;
class QToolButton;
struct TSpeedButton;

class TSelectFormView : public QWidget {
    Q_OBJECT
public:
    // changed runs after every user change, whether or not it ended with an error.
    explicit TSelectFormView(std::function<void()> changed, QWidget* parent = nullptr);

    // Shows SelectForm as it is now.
    void Render();

    // A tool button pressed and released elsewhere: the tool is chosen, then the release point
    // (global) goes to dropped, which places there when it lies on the plan.
    void SetDropped(std::function<void(QPoint global)> dropped) { dropped_ = std::move(dropped); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TToolView {
        TSpeedButton* State;
        QToolButton* Button;
    };

    QWidget* toolPanel(const char* name, TToolPanel& panel, QButtonGroup* group);
    QStackedWidget* notebook(const char* name, int pages, std::vector<TPageItem> (TSelectForm::*items)(int));
    void change(const std::function<void()>& action);

    std::function<void()> changed_;
    std::function<void(QPoint)> dropped_;
    QTabWidget* tabbedNotebook1_ = nullptr;
    QStackedWidget* tabbedNotebook2_ = nullptr;
    QStackedWidget* tabbedNotebook3_ = nullptr;
    std::vector<TToolView> tools_;
    std::vector<TPalettePage*> pages_;
    class TDimensionsView* dimensions_ = nullptr;
};
