/*
 * Lays out one page of controls from a flat list of items and redraws them on request. The
 * constructor makes a view for each item, in list order, and keeps it in views_; Render() passes
 * through the same views.
 */
#include "PalettePage.h"

#include <QGroupBox>
#include <QVBoxLayout>

TPalettePage::TPalettePage(const std::vector<TPageItem>& items, const TUserChange& change, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    const TGroupBox* currentGroup = nullptr;
    QBoxLayout* into = column;
    for (const TPageItem& item : items) {
        // Only the previous item's group is compared, so a group that comes back after other items
        // gets a second frame. An item without a group goes straight into the page's column.
        if (item.Group != currentGroup) {
            currentGroup = item.Group;
            into = column;
            if (currentGroup) {
                auto* frame = new QGroupBox(PaletteText(currentGroup->Caption));
                frame->setSizePolicy(QSizePolicy::Ignored, frame->sizePolicy().verticalPolicy());
                column->addWidget(frame);
                into = new QVBoxLayout(frame);
                into->setContentsMargins(4, 2, 4, 4);
                into->setSpacing(2);
            }
        }
        views_.push_back(MakeControlView(item, into, change));
    }
    // Takes the spare height, so the controls stay together at the top.
    column->addStretch(1);
}

void TPalettePage::Render()
{
    for (const auto& view : views_)
        view->Render();
}
