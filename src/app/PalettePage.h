#pragma once
// One property page of the palette, built from the core's list of page items: every control
// with its label, shown from the core control and handing the user's changes to it.
#include "editor/SForm.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Runs a user's change inside RunUserAction and re-renders whatever shows the core state.
using TUserChange = std::function<void(const std::function<void()>&)>;

// One control's widgets, shown from its core control.
class TControlView {
public:
    virtual ~TControlView() = default;
    virtual void Render() = 0;
};

class TPalettePage : public QWidget {
public:
    // The items top to bottom; consecutive items of one group box share a frame.
    TPalettePage(const std::vector<TPageItem>& items, const TUserChange& change, QWidget* parent = nullptr);

    void Render();

private:
    std::vector<std::unique_ptr<TControlView>> views_;
};
