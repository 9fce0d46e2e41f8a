#pragma once
// Turns SIGTERM (the session ending at logout, a service manager stopping the application) into
// a call on the main thread, through a pipe the signal handler writes to, so that the
// application quits as it does from its menu: the pending saves written, the writes waited for.
// One at a time; it restores the default action when it goes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orv {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Called on the main thread once a signal has arrived (a signal that arrives before it is
    // set is kept until then).
    void setHandler(std::function<void()> handler);

private:
    void received();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> handler_;
    bool pending_ = false;
};

}  // namespace orv
