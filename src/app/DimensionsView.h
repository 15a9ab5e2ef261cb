#pragma once
// The palette's "Размеры" group: the one selected element's position, length, width and angle,
// typed in to move, resize or turn it.
#include "editor/Dimensions.h"

#include <QGroupBox>

#include <array>
#include <functional>

class QLineEdit;

class TDimensionsView : public QGroupBox {
    Q_OBJECT
public:
    // changed runs after a typed value went to the element, whether or not it was refused.
    explicit TDimensionsView(std::function<void()> changed, QWidget* parent = nullptr);

    // Shows the selected element's dimensions; a field being typed in keeps its text.
    void Render();

private:
    std::function<void()> changed_;
    std::array<QLineEdit*, 5> fields_{};
};
