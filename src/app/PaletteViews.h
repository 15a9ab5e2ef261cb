#pragma once
// The widgets of one palette control, shown from the core control and handing the user's
// changes to it.
#include "editor/SForm.h"

#include <QString>

#include <functional>
#include <memory>

class QBoxLayout;

// A caption, label or hint of the palette (kept in the source language in core) as shown.
QString PaletteText(const std::string& source);

// Runs a user's change inside RunUserAction and re-renders whatever shows the core state.
using TUserChange = std::function<void(const std::function<void()>&)>;

// One control's widgets, shown from its core control.
class TControlView {
public:
    virtual ~TControlView() = default;
    virtual void Render() = 0;
};

// Adds the control's widgets (its label above it, when it has one) to the layout. The widgets
// are named like the control, the label with "Label" appended.
std::unique_ptr<TControlView> MakeControlView(const TPageItem& item, QBoxLayout* layout, const TUserChange& change);
