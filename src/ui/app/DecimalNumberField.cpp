/*
 * Keeps a double for a locale-formatted field: text goes through TextServices in both directions,
 * and typed input reaches value_ only in readText().
 */
#include "ui/app/DecimalNumberField.h"

#include "core/util/TextServices.h"

namespace orv {

DecimalNumberField::DecimalNumberField(int maxFractionDigits, QWidget* parent)
    : LocaleNumberField(parent), maxFractionDigits_(maxFractionDigits) {
    showValue();
}

void DecimalNumberField::setValue(double value) {
    if (value == value_)
        return;
    value_ = value;
    showValue();
}

bool DecimalNumberField::readText(const QString& text) {
    const auto typed = TextServices::parseDecimal(text.toStdString());
    // False for unreadable text and for an unchanged number alike, so value_ keeps its old content
    // in both cases.
    if (!typed || *typed == value_)
        return false;
    value_ = *typed;
    return true;
}

void DecimalNumberField::reportEdit() {
    Q_EMIT valueEdited(value_);
}

QString DecimalNumberField::valueText() const {
    return QString::fromStdString(TextServices::formatDecimal(value_, 0, maxFractionDigits_));
}

}  // namespace orv
