#pragma once
// A spin edit widget: the arrows may take the value anywhere in its range, but typing is limited
// to a number of characters; a text that is not a number reads as 0. (Not TSpinEdit: that name
// belongs to the palette's state record in the core, and one program cannot hold both.)
#include <QSpinBox>

#include <cstdint>

class TSpinBox : public QSpinBox {
    Q_OBJECT
public:
    // Without bounds the range is every 32-bit value.
    explicit TSpinBox(QWidget* parent = nullptr);

    void SetMaxChars(int chars) { maxChars_ = chars; }
    // The value the text shows, or 0 when it shows no number.
    int32_t Value() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;

private:
    int maxChars_ = 0; // 0: no limit
};
