#include "ui/app/LocaleNumberField.h"

namespace orv {

LocaleNumberField::LocaleNumberField(QWidget* parent) : QLineEdit(parent) {
    // Return, Enter and the loss of focus. Return still reaches a dialog's default button after
    // the commit, so the button acts on the value the field shows.
    connect(this, &QLineEdit::editingFinished, this, &LocaleNumberField::commit);
}

void LocaleNumberField::commit() {
    const QString typed = text();
    const bool edited = typed != valueText() && readText(typed);
    showValue();
    if (edited)
        reportEdit();
}

void LocaleNumberField::showValue() {
    const QString shown = valueText();
    if (text() != shown)
        setText(shown);
}

}  // namespace orv
