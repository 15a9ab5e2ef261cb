#include "SpinBox.h"

#include <limits>

TSpinBox::TSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int32_t TSpinBox::Value() const
{
    bool ok = false;
    const int v = locale().toInt(cleanText(), &ok);
    return ok ? v : 0;
}

QValidator::State TSpinBox::validate(QString& input, int& pos) const
{
    // Values the arrows produced may be longer; only what the user types is limited.
    if (maxChars_ > 0 && input.size() > maxChars_ && input != textFromValue(value()))
        return QValidator::Invalid;
    return QSpinBox::validate(input, pos);
}
