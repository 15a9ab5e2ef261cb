#include "PalettePage.h"

#include "SpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The palette is narrow: every control takes the page's width, whatever its own size hint.
template <class W>
W* fitted(W* widget)
{
    widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
    return widget;
}

QLabel* addLabel(QBoxLayout* layout, const char* name, const std::string& caption)
{
    if (caption.empty())
        return nullptr;
    // Lines break where the caption breaks them; wrapping would make every page as tall as the
    // tallest one.
    auto* label = fitted(new QLabel(text(caption)));
    label->setObjectName(QString(name) + "Label");
    layout->addWidget(label);
    return label;
}

// A label greys out with its control.
void enable(QWidget* widget, QLabel* label, bool enabled)
{
    widget->setEnabled(enabled);
    if (label)
        label->setEnabled(enabled);
}

// Arrows and typing go to the core control, which clamps and checks them; the widget itself
// takes any whole number up to the character limit.
class TPaletteSpinBox : public TSpinBox {
public:
    std::function<void(int)> OnStep;
    QLineEdit* Editor() const { return lineEdit(); }
    void stepBy(int steps) override
    {
        if (OnStep)
            OnStep(steps);
    }

protected:
    StepEnabled stepEnabled() const override
    {
        return isEnabled() && !isReadOnly() ? (StepUpEnabled | StepDownEnabled) : StepNone;
    }
};

class TSpinView : public TControlView {
public:
    TSpinView(const char* name, TSpinEdit& c, QBoxLayout* layout, const TUserChange& change) : c_(c)
    {
        label_ = addLabel(layout, name, c.Label);
        spin_ = fitted(new TPaletteSpinBox);
        spin_->setObjectName(name);
        spin_->SetMaxChars(c.MaxLength);
        spin_->setReadOnly(!c.Typeable);
        layout->addWidget(spin_);
        spin_->OnStep = [this, change](int steps) { change([this, steps] { c_.Step(steps); }); };
        // While the user types, the text stays as typed; leaving the field shows the value read.
        QObject::connect(spin_->Editor(), &QLineEdit::textEdited, spin_, [this, change](const QString& typed) {
            typing_ = true;
            change([this, typed] { c_.TypeText(typed.trimmed().toStdString()); });
        });
        QObject::connect(spin_, &QAbstractSpinBox::editingFinished, spin_, [this, change] {
            typing_ = false;
            change([] {});
        });
    }

    void Render() override
    {
        const QSignalBlocker block(spin_);
        enable(spin_, label_, c_.IsEnabled());
        if (!typing_ || !spin_->hasFocus())
            spin_->setValue(c_.Value);
    }

private:
    TSpinEdit& c_;
    QLabel* label_ = nullptr;
    TPaletteSpinBox* spin_ = nullptr;
    bool typing_ = false;
};

class TCheckView : public TControlView {
public:
    TCheckView(const char* name, TCheckBox& c, QBoxLayout* layout, const TUserChange& change) : c_(c)
    {
        box_ = fitted(new QCheckBox(text(c.Caption)));
        box_->setObjectName(name);
        layout->addWidget(box_);
        QObject::connect(box_, &QCheckBox::clicked, box_, [this, change] { change([this] { c_.Click(); }); });
    }

    void Render() override
    {
        const QSignalBlocker block(box_);
        box_->setEnabled(c_.IsEnabled());
        box_->setChecked(c_.Checked);
    }

private:
    TCheckBox& c_;
    QCheckBox* box_ = nullptr;
};

// A drop-down list whose text can also be typed; a text that is no item chooses none.
class TComboView : public TControlView {
public:
    TComboView(const char* name, TComboBox& c, QBoxLayout* layout, const TUserChange& change) : c_(c)
    {
        label_ = addLabel(layout, name, c.Label);
        box_ = fitted(new QComboBox);
        box_->setObjectName(name);
        box_->setEditable(true);
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->setCompleter(nullptr); // completion would show an item the core did not choose
        layout->addWidget(box_);
        QObject::connect(box_, &QComboBox::activated, box_,
                         [this, change](int index) { change([this, index] { c_.Select(index); }); });
        QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, box_, [this, change](const QString& typed) {
            change([this, typed] { c_.TypeText(typed.toStdString()); });
        });
    }

    void Render() override
    {
        const QSignalBlocker block(box_);
        enable(box_, label_, c_.IsEnabled());
        QStringList items;
        for (const std::string& item : c_.Items)
            items << text(item);
        QStringList shown;
        for (int i = 0; i < box_->count(); ++i)
            shown << box_->itemText(i);
        if (shown != items) {
            box_->clear();
            box_->addItems(items);
        }
        if (box_->currentIndex() != c_.ItemIndex)
            box_->setCurrentIndex(c_.ItemIndex);
        if (box_->currentText() != text(c_.Text))
            box_->setEditText(text(c_.Text));
        if (!box_->lineEdit()->hasFocus())
            box_->lineEdit()->setCursorPosition(0); // a long item shows its beginning
    }

private:
    TComboBox& c_;
    QLabel* label_ = nullptr;
    QComboBox* box_ = nullptr;
};

QIcon swatch(TColor colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(colour));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The sixteen standard colours; a colour the program set that is none of them shows as an
// extra entry at the end.
class TColourView : public TControlView {
public:
    TColourView(const char* name, TColorBox& c, QBoxLayout* layout, const TUserChange& change) : c_(c)
    {
        label_ = addLabel(layout, name, c.Label);
        box_ = fitted(new QComboBox);
        box_->setObjectName(name);
        for (const TStandardColour& s : StandardColours)
            box_->addItem(swatch(s.Colour), QString::fromUtf8(s.Name), s.Colour);
        layout->addWidget(box_);
        QObject::connect(box_, &QComboBox::activated, box_, [this, change](int index) {
            const TColor colour = box_->itemData(index).toInt();
            change([this, colour] { c_.Colour = colour; });
        });
    }

    void Render() override
    {
        const QSignalBlocker block(box_);
        enable(box_, label_, c_.IsEnabled());
        const int standard = static_cast<int>(StandardColours.size());
        while (box_->count() > standard)
            box_->removeItem(standard);
        int index = StandardColourIndex(c_.Colour);
        if (index < 0) {
            box_->addItem(swatch(c_.Colour), toQColor(c_.Colour).name(), c_.Colour);
            index = standard;
        }
        box_->setCurrentIndex(index);
    }

private:
    TColorBox& c_;
    QLabel* label_ = nullptr;
    QComboBox* box_ = nullptr;
};

// A model name: a label that scrolls when the name is longer than the palette is wide.
class TLabelView : public TControlView {
public:
    TLabelView(const char* name, TLabelText& c, QBoxLayout* layout) : c_(c)
    {
        label_ = new QLabel;
        label_->setObjectName(name);
        auto* scroll = fitted(new QScrollArea);
        scroll->setObjectName(QString(name) + "Scroll");
        scroll->setWidget(label_);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedHeight(label_->sizeHint().height() + 2 * scroll->frameWidth() + 16);
        layout->addWidget(scroll);
    }

    void Render() override { label_->setText(text(c_.Caption)); }

private:
    TLabelText& c_;
    QLabel* label_ = nullptr;
};

class TEditView : public TControlView {
public:
    TEditView(const char* name, TEdit& c, QBoxLayout* layout) : c_(c)
    {
        edit_ = fitted(new QLineEdit);
        edit_->setObjectName(name);
        edit_->setReadOnly(true);
        layout->addWidget(edit_);
    }

    void Render() override
    {
        edit_->setEnabled(c_.IsEnabled());
        edit_->setText(text(c_.Text));
        edit_->setCursorPosition(0);
    }

private:
    TEdit& c_;
    QLineEdit* edit_ = nullptr;
};

class TButtonView : public TControlView {
public:
    TButtonView(const char* name, TButton& c, QBoxLayout* layout, const TUserChange& change) : c_(c)
    {
        button_ = fitted(new QPushButton(text(c.Caption)));
        button_->setObjectName(name);
        layout->addWidget(button_);
        QObject::connect(button_, &QPushButton::clicked, button_,
                         [this, change] { change([this] { c_.Click(); }); });
    }

    void Render() override { button_->setEnabled(c_.IsEnabled()); }

private:
    TButton& c_;
    QPushButton* button_ = nullptr;
};

std::unique_ptr<TControlView> makeView(const TPageItem& item, QBoxLayout* layout, const TUserChange& change)
{
    struct Make {
        const char* name;
        QBoxLayout* layout;
        const TUserChange& change;
        std::unique_ptr<TControlView> operator()(TSpinEdit* c) { return std::make_unique<TSpinView>(name, *c, layout, change); }
        std::unique_ptr<TControlView> operator()(TCheckBox* c) { return std::make_unique<TCheckView>(name, *c, layout, change); }
        std::unique_ptr<TControlView> operator()(TComboBox* c) { return std::make_unique<TComboView>(name, *c, layout, change); }
        std::unique_ptr<TControlView> operator()(TColorBox* c) { return std::make_unique<TColourView>(name, *c, layout, change); }
        std::unique_ptr<TControlView> operator()(TLabelText* c) { return std::make_unique<TLabelView>(name, *c, layout); }
        std::unique_ptr<TControlView> operator()(TEdit* c) { return std::make_unique<TEditView>(name, *c, layout); }
        std::unique_ptr<TControlView> operator()(TButton* c) { return std::make_unique<TButtonView>(name, *c, layout, change); }
    };
    return std::visit(Make{item.Name, layout, change}, item.Control);
}

} // namespace

TPalettePage::TPalettePage(const std::vector<TPageItem>& items, const TUserChange& change, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    const TGroupBox* currentGroup = nullptr;
    QBoxLayout* into = column;
    for (const TPageItem& item : items) {
        if (item.Group != currentGroup) {
            currentGroup = item.Group;
            into = column;
            if (currentGroup) {
                auto* frame = fitted(new QGroupBox(text(currentGroup->Caption)));
                column->addWidget(frame);
                into = new QVBoxLayout(frame);
                into->setContentsMargins(4, 2, 4, 4);
                into->setSpacing(2);
            }
        }
        views_.push_back(makeView(item, into, change));
    }
    column->addStretch(1);
}

void TPalettePage::Render()
{
    for (const auto& view : views_)
        view->Render();
}
