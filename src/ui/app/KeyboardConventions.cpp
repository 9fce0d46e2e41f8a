#include "ui/app/KeyboardConventions.h"

#include "ui/app/AppStyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>

#include <algorithm>

namespace orv {

namespace {

bool takesTabFocus(const QWidget* widget, const QWidget* window) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled() &&
           widget->isVisibleTo(window);
}

bool holdsTabStop(const QScrollArea* area) {
    const QWidget* window = area->window();
    const QList<QWidget*> inside = area->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
                       [window](const QWidget* w) { return takesTabFocus(w, window); });
}

// Areas that draw no focus of their own: text fields of several lines, and a page of text. Item
// views mark their current row instead.
bool isTextArea(QObject* watched) {
    if (qobject_cast<QPlainTextEdit*>(watched) || qobject_cast<QTextEdit*>(watched))
        return true;
    auto* area = qobject_cast<QScrollArea*>(watched);
    return area && !holdsTabStop(area);
}

// Drawn just outside the area, under it, so that no frame or rounded background hides it.
class FocusRing : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget() || !widget()->hasFocus() || !widget()->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        QPainter painter(this);
        AppStyle::drawRing(&painter, rect(), widget()->palette().color(QPalette::Highlight));
    }
};

// Buttons that Return presses: push and tool buttons and their kin, not check boxes or radio
// buttons (Space toggles those), and not in dialogs, where Return is the default button's.
QAbstractButton* pressedByReturn(QObject* watched) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || button != QApplication::focusWidget() || !button->isEnabled())
        return nullptr;
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return nullptr;
    if (qobject_cast<QDialog*>(button->window()))
        return nullptr;
    return button;
}

}  // namespace

KeyboardConventions::KeyboardConventions(QObject* parent) : QObject(parent) {}

KeyboardConventions::~KeyboardConventions() = default;

bool KeyboardConventions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!enter || key->isAutoRepeat() || (key->modifiers() & ~Qt::KeypadModifier))
                break;
            if (QAbstractButton* button = pressedByReturn(watched)) {
                button->animateClick();
                return true;
            }
            break;
        }
        case QEvent::FocusIn: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && isTextArea(watched) && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
                if (!ring_)
                    ring_ = new FocusRing(widget);
                ring_->setWidget(widget);
                ring_->show();
                ring_->update();
            }
            auto* area = qobject_cast<QScrollArea*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!area || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) ||
                !holdsTabStop(area))
                break;
            // Pass the focus on as the Tab key would, once the focus change under way is done.
            const int tab = reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab;
            QMetaObject::invokeMethod(
                area,
                [area = QPointer<QScrollArea>(area), tab] {
                    if (!area || !area->hasFocus())
                        return;
                    QKeyEvent press(QEvent::KeyPress, tab,
                                    tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                    QCoreApplication::sendEvent(area, &press);
                },
                Qt::QueuedConnection);
            break;
        }
        case QEvent::FocusOut:
            if (ring_ && watched == ring_->widget())
                ring_->setWidget(nullptr);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
