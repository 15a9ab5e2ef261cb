/*
 * Ties five text fields to the selected element's dimensions. An edit goes through TypeDimension
 * to the element and then to the changed_ callback, while Render brings values the other way.
 */
#include "DimensionsView.h"

#include "platform/UiServices.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// The order is shared with labels, names and fields_, which are matched by index.
constexpr std::array<TDimension, 5> Fields = {TDimension::X, TDimension::Y, TDimension::Length, TDimension::Width,
                                              TDimension::Angle};

} // namespace

TDimensionsView::TDimensionsView(std::function<void()> changed, QWidget* parent)
    : QGroupBox(tr("Размеры"), parent), changed_(std::move(changed))
{
    setObjectName("DimensionGroup");
    const QString labels[] = {tr("X, м:"), tr("Y, м:"), tr("Длина, м:"), tr("Ширина, м:"), tr("Угол, °:")};
    const char* names[] = {"DimX", "DimY", "DimLength", "DimWidth", "DimAngle"};
    auto* form = new QFormLayout(this);
    form->setContentsMargins(4, 2, 4, 2);
    form->setVerticalSpacing(1);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        auto* field = new QLineEdit;
        field->setObjectName(names[i]);
        fields_[i] = field;
        form->addRow(labels[i], field);
        connect(field, &QLineEdit::editingFinished, this, [this, field, which = Fields[i]] {
            // editingFinished also comes when focus leaves an untouched field. Only the user's
            // typing sets the modified flag, so merely passing through a field changes nothing.
            if (!field->isModified())
                return;
            // Cleared before the value is applied, or a following Render would skip this field and
            // leave the typed text in place of the element's value.
            field->setModified(false);
            const std::string text = field->text().toStdString();
            RunUserAction([&] { TypeDimension(which, text); });
            if (changed_)
                changed_();
        });
    }
    Render();
}

void TDimensionsView::Render()
{
    const std::optional<TDimensions> d = SelectedDimensions();
    setEnabled(d.has_value());
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        QLineEdit* field = fields_[i];
        if (field->isModified())
            continue;
        // setText leaves the field unmodified, so text shown here is never taken for typing.
        field->setText(d ? QString::fromStdString(DimensionText(*d, Fields[i])) : QString());
    }
}
