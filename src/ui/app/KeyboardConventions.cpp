#include "ui/app/KeyboardConventions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>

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
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
