/*
 * Joins a line edit to a BoundedNumberText, which keeps the text and decides which input becomes a
 * value. Typing, Return, focus changes, the first show and outside changes each hand state_ the
 * current value. Its answer goes through apply(), which shows the state's text and, if a number
 * came back, stores and announces it.
 */
#include "ui/campaign/BoundedNumberField.h"

#include "ui/app/QtText.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>

namespace orv {

BoundedNumberField::BoundedNumberField(const QString& label, std::int64_t lower, std::int64_t upper, int digits,
                                       QWidget* parent)
    : QWidget(parent), state_(lower, upper, digits), value_(lower), edit_(new QLineEdit) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* caption = new QLabel(label);
    caption->setBuddy(edit_);
    row->addWidget(caption, 0, Qt::AlignVCenter);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setAccessibleName(label);
    // Wide enough for the longer of the two: digits 2 with upper 1000 gives 4 characters, so 4 *
    // 10 + 20 = 60 pixels.
    const int chars = std::max<int>(digits, static_cast<int>(std::to_string(state_.upper()).size()));
    edit_->setFixedWidth(chars * 10 + 20);
    row->addWidget(edit_, 0, Qt::AlignVCenter);
    edit_->installEventFilter(this);
    // textEdited fires for the user's typing only, so the setText() in apply() does not come back
    // here.
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { apply(state_.textChanged(text.toStdString(), value_)); });
    connect(edit_, &QLineEdit::returnPressed, this, [this] { apply(state_.commit(value_)); });
}

void BoundedNumberField::apply(std::optional<std::int64_t> written) {
    const QString text = toQString(state_.text());
    // Setting equal text again would still move the cursor to the end while the user types.
    if (edit_->text() != text)
        edit_->setText(text);
    if (written) {
        // Stored before the signal, so a slot that passes the same number to setValue() changes
        // nothing.
        value_ = *written;
        Q_EMIT valueEdited(value_);
    }
}

void BoundedNumberField::setValue(std::int64_t value) {
    if (value == value_)
        return;
    value_ = value;
    // Before the first show the value is only stored; showEvent() hands it to the state.
    if (shown_)
        apply(state_.valueChanged(value_));
}

void BoundedNumberField::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears, but the state is started once.
    if (shown_)
        return;
    shown_ = true;
    apply(state_.shown(value_));
}

bool BoundedNumberField::eventFilter(QObject* watched, QEvent* event) {
    // The filter only listens: the event still reaches the line edit, which needs it for its
    // cursor and selection.
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        apply(state_.focusChanged(event->type() == QEvent::FocusIn, value_));
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv
