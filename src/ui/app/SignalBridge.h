#pragma once
// Turns a core Signal into widget updates: the slot runs while the receiving widget lives and
// is disconnected when the widget is destroyed (whichever of the two goes first).

#include "core/util/Signal.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <utility>

namespace orv {

namespace detail {
class SignalConnectionHolder final : public QObject {
public:
    explicit SignalConnectionHolder(QObject* owner) : QObject(owner) {}
    ScopedConnection connection;
};
}  // namespace detail

// Calls `slot` on every emission, on the emitting (main) thread, while `receiver` lives.
template <class... Args, class Slot>
void connectSignal(QObject* receiver, Signal<Args...>& signal, Slot&& slot) {
    auto* holder = new detail::SignalConnectionHolder(receiver);
    holder->connection = signal.connect(
        [guard = QPointer<QObject>(receiver), fn = std::forward<Slot>(slot)](Args... args) {
            if (guard) fn(args...);
        });
}

// Like connectSignal, but the slot runs later on the receiver's thread (for signals emitted
// on worker threads, or when the slot must not run inside the emission).
template <class... Args, class Slot>
void connectSignalQueued(QObject* receiver, Signal<Args...>& signal, Slot&& slot) {
    auto* holder = new detail::SignalConnectionHolder(receiver);
    holder->connection = signal.connect(
        [guard = QPointer<QObject>(receiver), fn = std::forward<Slot>(slot)](Args... args) {
            QObject* target = guard.data();
            if (!target) return;
            QMetaObject::invokeMethod(
                target, [guard, fn, args...]() {
                    if (guard) fn(args...);
                },
                Qt::QueuedConnection);
        });
}

}  // namespace orv
