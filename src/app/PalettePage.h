#pragma once
// One property page of the palette, built from the core's list of page items: every control
// with its label, shown from the core control and handing the user's changes to it.
#include "PaletteViews.h"

#include <QWidget>

#include <memory>
#include <vector>

class TPalettePage : public QWidget {
public:
    // The items top to bottom; consecutive items of one group box share a frame.
    TPalettePage(const std::vector<TPageItem>& items, const TUserChange& change, QWidget* parent = nullptr);

    void Render();

private:
    std::vector<std::unique_ptr<TControlView>> views_;
};
