/*
 * Keeps one integer, value_, beside the text of a spin box and moves it by the rules in bounds_.
 * Step buttons, arrow keys and the wheel end in stepBy; typed text passes validate while it is
 * being entered and commitTyped once editing finishes. Both paths store a changed number, show it
 * through display and then emit valueEdited, while setValue stores and shows without the signal.
 */
#include "ui/app/NumberStepper.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace orv {

NumberStepper::NumberStepper(BoundedNumber bounds, QWidget* parent) : QAbstractSpinBox(parent), bounds_(bounds) {
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);  // not the wheel: passing over a form must not edit it
    display(value_);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumberStepper::commitTyped);
}

void NumberStepper::display(std::int64_t value) {
    const QString text = QString::number(value);
    // Setting equal text again would still move the cursor to the end and drop the selection.
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void NumberStepper::setValue(std::int64_t value) {
    value_ = value;
    display(value);
    update();
}

void NumberStepper::setBounds(BoundedNumber bounds) {
    bounds_ = bounds;
    // The value stays even outside the new bounds; the repaint lets the arrows ask stepEnabled
    // again.
    update();
}

void NumberStepper::setStepButtonsVisible(bool visible) {
    setButtonSymbols(visible ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

void NumberStepper::setNumberHidden(bool hidden) {
    lineEdit()->setVisible(!hidden);
    if (!hidden) {
        // Undoes the setFixedWidth below, which pins both the minimum and the maximum.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        return;
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    setFixedWidth(std::max(up.width(), 12) + 2 * style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, this) + 2);
}

void NumberStepper::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void NumberStepper::stepBy(int steps) {
    if (steps == 0) return;
    std::int64_t next = value_;
    // Goes one step at a time from the last result, so bounds_ decides at each one: steps = -3
    // calls stepped(next, -1) three times.
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) next = bounds_.stepped(next, steps > 0 ? 1 : -1);
    if (next == value_) return;
    value_ = next;
    display(next);
    Q_EMIT valueEdited(static_cast<qint64>(next));
}

QAbstractSpinBox::StepEnabled NumberStepper::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    StepEnabled flags = StepNone;
    if (bounds_.canStep(value_, 1)) flags |= StepUpEnabled;
    if (bounds_.canStep(value_, -1)) flags |= StepDownEnabled;
    return flags;
}

QValidator::State NumberStepper::validate(QString& input, int&) const {
    const QString trimmed = input.trimmed();
    // Typing -5 begins with a lone sign, so that must pass as unfinished; Invalid would refuse the
    // keystroke.
    if (trimmed.isEmpty() || trimmed == QStringLiteral("-") || trimmed == QStringLiteral("+"))
        return QValidator::Intermediate;
    return bounds_.typed(trimmed.toStdString()) ? QValidator::Acceptable : QValidator::Invalid;
}

void NumberStepper::fixup(QString& input) const { input = QString::number(value_); }

void NumberStepper::commitTyped() {
    const QString text = lineEdit()->text().trimmed();
    if (text == QString::number(value_)) return;  // nothing typed: keep the value as it is
    const auto typed = bounds_.typed(text.toStdString());
    if (!typed) {
        display(value_);
        return;
    }
    const bool changed = *typed != value_;
    // Stored before the signal, so a slot that calls value() reads the new number.
    value_ = *typed;
    display(value_);
    if (changed) Q_EMIT valueEdited(static_cast<qint64>(value_));
}

}  // namespace orv
