#pragma once
// A timer on the main thread, every 5 milliseconds unless told otherwise, that records the
// longest it had to wait for its turn: how long the main thread was frozen (a window answers
// nothing while it is). For benchmarks and tests that run the event loop while work goes on:
//
//     StallProbe probe;
//     probe.start();
//     ... the action, then the event loop until it is done ...
//     const auto frozen = probe.longestStall();

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>
#include <QTimer>

#include "core/util/GapRecorder.h"

#include <chrono>

namespace orv {

class StallProbe : public QObject {
    Q_OBJECT
public:
    explicit StallProbe(std::chrono::milliseconds interval = std::chrono::milliseconds(5),
                        QObject* parent = nullptr);

    // Starts afresh: what was recorded before is forgotten.
    void start();
    void stop();

    // Up to now, the gap still open included (so a freeze that has just ended counts).
    std::chrono::nanoseconds longestGap() const;
    std::chrono::nanoseconds longestStall() const;
    std::int64_t ticks() const { return recorder_.ticks(); }

private:
    QTimer timer_;
    GapRecorder recorder_;
};

}  // namespace orv
