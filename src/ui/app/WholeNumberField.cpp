/*
 * Holds a 64-bit value for a locale-aware text field, with parsing and formatting left to
 * TextServices.
 */
#include "ui/app/WholeNumberField.h"

#include "core/util/TextServices.h"

namespace orv {

WholeNumberField::WholeNumberField(QWidget* parent) : LocaleNumberField(parent) {
    // Shows the initial 0 here, because setValue(0) would return early on an equal value.
    showValue();
}

void WholeNumberField::setValue(std::int64_t value) {
    if (value == value_)
        return;
    value_ = value;
    showValue();
}

bool WholeNumberField::readText(const QString& text) {
    const auto typed = TextServices::parseInteger(text.toStdString());
    // Unreadable text and an unchanged number both return false and leave value_ alone.
    if (!typed || *typed == value_)
        return false;
    value_ = *typed;
    return true;
}

void WholeNumberField::reportEdit() {
    Q_EMIT valueEdited(static_cast<qint64>(value_));
}

QString WholeNumberField::valueText() const {
    return QString::fromStdString(TextServices::formatInteger(value_));
}

}  // namespace orv
