/*
 * Carries SIGTERM from signal context into the Qt event loop through a non-blocking pipe. The
 * signal handler writes one byte, the socket notifier wakes on the read end, and received() drains
 * the pipe and calls the handler, or notes the signal in pending_ for setHandler() to deliver.
 */
#include "ui/app/TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace orv {

namespace {

// The pipe's end the handler writes to; one set of signals per process.
volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void onTerminationSignal(int) {
    // The interrupted code may be about to read errno, and write() can change it.
    const int saved = errno;
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    if (gWriteEnd >= 0)
        (void)!::write(gWriteEnd, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The write end and the notifier are ready before sigaction() installs the handler, so the
    // first signal already has somewhere to go.
    gWriteEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { received(); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (pipe_[0] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    // Cleared only after the default action is back, and before the descriptors are closed, so the
    // handler cannot write to a closed one.
    gWriteEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::setHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
    if (pending_ && handler_) {
        pending_ = false;
        handler_();
    }
}

void TerminationSignals::received() {
    char bytes[64];
    // Empties the pipe until read() finds nothing; several signals that arrived together thus
    // become one call.
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (!handler_) {
        pending_ = true;
        return;
    }
    handler_();
}

}  // namespace orv
