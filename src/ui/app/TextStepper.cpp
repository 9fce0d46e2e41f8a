/*
 * Keeps a number apart from the text that stands for it in a read-only spin box. Both setValue()
 * overloads store the number and pass a text to display() without a signal; stepBy() moves through
 * the bounds and is the one place that emits valueEdited().
 */
#include "ui/app/TextStepper.h"

#include <QLineEdit>

#include <utility>

namespace orv {

TextStepper::TextStepper(BoundedNumber bounds, Text text, QWidget* parent)
    : QAbstractSpinBox(parent), bounds_(bounds), text_(std::move(text)) {
    lineEdit()->setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    // Calls the text function already during construction, so it must be able to answer for 0.
    setValue(0);
}

void TextStepper::setValue(std::int64_t value) {
    value_ = value;
    display(text_ ? text_(value) : QString::number(value));
}

void TextStepper::setValue(std::int64_t value, const QString& shown) {
    value_ = value;
    display(shown);
}

void TextStepper::setBounds(BoundedNumber bounds) {
    bounds_ = bounds;
    update();
}

void TextStepper::display(const QString& shown) {
    if (lineEdit()->text() != shown)
        lineEdit()->setText(shown);
    setAccessibleName(shown);
    update();
}

QString TextStepper::text() const {
    return lineEdit()->text();
}

void TextStepper::stepBy(int steps) {
    if (steps == 0)
        return;
    std::int64_t next = value_;
    // One unit at a time, so the bounds rule on each: steps of -3 calls stepped(next, -1) three
    // times.
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
        next = bounds_.stepped(next, steps > 0 ? 1 : -1);
    // At a limit nothing moved, so no edit is reported.
    if (next == value_)
        return;
    setValue(next);
    Q_EMIT valueEdited(static_cast<qint64>(next));
}

QAbstractSpinBox::StepEnabled TextStepper::stepEnabled() const {
    StepEnabled flags = StepNone;
    if (bounds_.canStep(value_, 1))
        flags |= StepUpEnabled;
    if (bounds_.canStep(value_, -1))
        flags |= StepDownEnabled;
    return flags;
}

}  // namespace orv
