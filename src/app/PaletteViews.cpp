#include "PaletteViews.h"

#include "SpinBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <type_traits>

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The palette's choice lists are the model's; their items are translated with it.
QString choiceText(const std::string& item)
{
    return QCoreApplication::translate("ElementKinds", item.c_str());
}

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
    auto* label = fitted(new QLabel(PaletteText(caption)));
    label->setObjectName(QString(name) + "Label");
    layout->addWidget(label);
    return label;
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

// What every view holds: its core control, its widget (named like the control, as wide as the
// page) and the label above it, when the control has one.
template <class Control, class Widget>
class TViewOf : public TControlView {
protected:
    TViewOf(const char* name, Control& c, QBoxLayout* layout, Widget* widget) : c_(c), w_(fitted(widget))
    {
        if constexpr (std::is_base_of_v<TControl, Control>)
            label_ = addLabel(layout, name, c.Label);
        w_->setObjectName(name);
        layout->addWidget(w_);
    }
    // Greys out the widget with its label.
    void showEnabled(bool enabled)
    {
        w_->setEnabled(enabled);
        if (label_)
            label_->setEnabled(enabled);
    }

    Control& c_;
    Widget* w_;
    QLabel* label_ = nullptr;
};

class TSpinView : public TViewOf<TSpinEdit, TPaletteSpinBox> {
public:
    TSpinView(const char* name, TSpinEdit& c, QBoxLayout* layout, const TUserChange& change)
        : TViewOf(name, c, layout, new TPaletteSpinBox)
    {
        w_->SetMaxChars(c.MaxLength);
        w_->setReadOnly(!c.Typeable);
        w_->OnStep = [this, change](int steps) { change([this, steps] { c_.Step(steps); }); };
        // While the user types, the text stays as typed; leaving the field shows the value read.
        QObject::connect(w_->Editor(), &QLineEdit::textEdited, w_, [this, change](const QString& typed) {
            typing_ = true;
            change([this, typed] { c_.TypeText(typed.trimmed().toStdString()); });
        });
        QObject::connect(w_, &QAbstractSpinBox::editingFinished, w_, [this, change] {
            typing_ = false;
            change([] {});
        });
    }

    void Render() override
    {
        const QSignalBlocker block(w_);
        showEnabled(c_.IsEnabled());
        if (!typing_ || !w_->hasFocus())
            w_->setValue(c_.Value);
    }

private:
    bool typing_ = false;
};

class TCheckView : public TViewOf<TCheckBox, QCheckBox> {
public:
    TCheckView(const char* name, TCheckBox& c, QBoxLayout* layout, const TUserChange& change)
        : TViewOf(name, c, layout, new QCheckBox(PaletteText(c.Caption)))
    {
        QObject::connect(w_, &QCheckBox::clicked, w_, [this, change] { change([this] { c_.Click(); }); });
    }

    void Render() override
    {
        const QSignalBlocker block(w_);
        showEnabled(c_.IsEnabled());
        w_->setChecked(c_.Checked);
    }
};

// A drop-down list whose text can also be typed; a text that is no item chooses none.
class TComboView : public TViewOf<TComboBox, QComboBox> {
public:
    TComboView(const char* name, TComboBox& c, QBoxLayout* layout, const TUserChange& change)
        : TViewOf(name, c, layout, new QComboBox)
    {
        w_->setEditable(true);
        w_->setInsertPolicy(QComboBox::NoInsert);
        w_->setCompleter(nullptr); // completion would show an item the core did not choose
        QObject::connect(w_, &QComboBox::activated, w_,
                         [this, change](int index) { change([this, index] { c_.Select(index); }); });
        QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, w_, [this, change](const QString& typed) {
            change([this, typed] { c_.TypeText(sourceOf(typed)); });
        });
    }

    // A typed item in the shown language chooses that item, as the source text would.
    std::string sourceOf(const QString& typed) const
    {
        for (const std::string& item : c_.Items)
            if (choiceText(item) == typed)
                return item;
        return typed.toStdString();
    }

    void Render() override
    {
        const QSignalBlocker block(w_);
        showEnabled(c_.IsEnabled());
        QStringList items;
        for (const std::string& item : c_.Items)
            items << choiceText(item);
        QStringList shown;
        for (int i = 0; i < w_->count(); ++i)
            shown << w_->itemText(i);
        if (shown != items) {
            w_->clear();
            w_->addItems(items);
        }
        if (w_->currentIndex() != c_.ItemIndex)
            w_->setCurrentIndex(c_.ItemIndex);
        const QString current = c_.ItemIndex >= 0 ? choiceText(c_.Text) : text(c_.Text);
        if (w_->currentText() != current)
            w_->setEditText(current);
        if (!w_->lineEdit()->hasFocus())
            w_->lineEdit()->setCursorPosition(0); // a long item shows its beginning
    }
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
class TColourView : public TViewOf<TColorBox, QComboBox> {
public:
    TColourView(const char* name, TColorBox& c, QBoxLayout* layout, const TUserChange& change)
        : TViewOf(name, c, layout, new QComboBox)
    {
        for (const TStandardColour& s : StandardColours)
            w_->addItem(swatch(s.Colour), QCoreApplication::translate("Palette", s.Name), s.Colour);
        QObject::connect(w_, &QComboBox::activated, w_, [this, change](int index) {
            const TColor colour = w_->itemData(index).toInt();
            change([this, colour] { c_.Colour = colour; });
        });
    }

    void Render() override
    {
        const QSignalBlocker block(w_);
        showEnabled(c_.IsEnabled());
        const int standard = static_cast<int>(StandardColours.size());
        while (w_->count() > standard)
            w_->removeItem(standard);
        int index = StandardColourIndex(c_.Colour);
        if (index < 0) {
            w_->addItem(swatch(c_.Colour), toQColor(c_.Colour).name(), c_.Colour);
            index = standard;
        }
        w_->setCurrentIndex(index);
    }
};

// A model name: a label in a box that scrolls when the name is longer than the palette is wide.
class TLabelView : public TViewOf<TLabelText, QScrollArea> {
public:
    TLabelView(const char* name, TLabelText& c, QBoxLayout* layout)
        : TViewOf(name, c, layout, new QScrollArea), caption_(new QLabel)
    {
        w_->setObjectName(QString(name) + "Scroll");
        caption_->setObjectName(name);
        w_->setWidget(caption_);
        w_->setWidgetResizable(true);
        w_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w_->setFixedHeight(caption_->sizeHint().height() + 2 * w_->frameWidth() + 16);
    }

    void Render() override { caption_->setText(text(c_.Caption)); }

private:
    QLabel* caption_;
};

class TEditView : public TViewOf<TEdit, QLineEdit> {
public:
    TEditView(const char* name, TEdit& c, QBoxLayout* layout) : TViewOf(name, c, layout, new QLineEdit)
    {
        w_->setReadOnly(true);
    }

    void Render() override
    {
        showEnabled(c_.IsEnabled());
        w_->setText(text(c_.Text));
        w_->setCursorPosition(0);
    }
};

class TButtonView : public TViewOf<TButton, QPushButton> {
public:
    TButtonView(const char* name, TButton& c, QBoxLayout* layout, const TUserChange& change)
        : TViewOf(name, c, layout, new QPushButton(PaletteText(c.Caption)))
    {
        QObject::connect(w_, &QPushButton::clicked, w_, [this, change] { change([this] { c_.Click(); }); });
    }

    void Render() override { showEnabled(c_.IsEnabled()); }
};

} // namespace

QString PaletteText(const std::string& source)
{
    return QCoreApplication::translate("Palette", source.c_str());
}

std::unique_ptr<TControlView> MakeControlView(const TPageItem& item, QBoxLayout* layout, const TUserChange& change)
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

