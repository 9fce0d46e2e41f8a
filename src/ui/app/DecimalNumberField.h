#pragma once
// A decimal field in the user's locale (a thrust in G, say): it shows its value with up to a set
// number of fraction digits ("1.5"; "1,5" in German), reads what TextServices::parseDecimal
// reads (grouped or plain, with a sign), never clamps, and reports a typed value only when it is
// committed (Return, leaving the field, or commit()), as every LocaleNumberField does. Text that
// does not read, or a number too large or too small to hold, keeps the value. For steps, put a
// DecimalStepper beside it.

#include "ui/app/LocaleNumberField.h"

namespace orv {

class DecimalNumberField : public LocaleNumberField {
    Q_OBJECT
public:
    // Shows 0 until setValue; the value is kept exactly, however many digits are shown.
    explicit DecimalNumberField(int maxFractionDigits = 3, QWidget* parent = nullptr);

    // Shows `value`; emits nothing. The same value as now leaves the text as it is.
    void setValue(double value);
    double value() const { return value_; }

Q_SIGNALS:
    // The user committed a new value.
    void valueEdited(double value);

protected:
    bool readText(const QString& text) override;
    void reportEdit() override;
    QString valueText() const override;

private:
    int maxFractionDigits_;
    double value_ = 0;
};

}  // namespace orv
