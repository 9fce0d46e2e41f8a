#pragma once
// A whole-number field in the user's locale: it shows the grouped number ("1,500"; "1.500" in
// German), reads grouped or plain text and any 64-bit value with its sign
// (TextServices::parseInteger), never clamps, and reports a typed value only when it is
// committed (LocaleNumberField). For a bounded value with step buttons, see NumberStepper.

#include "ui/app/LocaleNumberField.h"

#include <cstdint>

namespace orv {

class WholeNumberField : public LocaleNumberField {
    Q_OBJECT
public:
    explicit WholeNumberField(QWidget* parent = nullptr);

    // Shows `value`; emits nothing. The same value as now leaves the text as it is.
    void setValue(std::int64_t value);
    std::int64_t value() const { return value_; }

Q_SIGNALS:
    // The user committed a new value.
    void valueEdited(qint64 value);

protected:
    bool readText(const QString& text) override;
    void reportEdit() override;
    QString valueText() const override;

private:
    std::int64_t value_ = 0;
};

}  // namespace orv
