#include "ui/app/StallProbe.h"

namespace orv {

StallProbe::StallProbe(std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), recorder_(interval) {
    timer_.setInterval(interval);
    // A coarse timer may fire up to 5 % late by design; the probe asks for its own interval.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { recorder_.tick(GapRecorder::Clock::now()); });
}

void StallProbe::start() {
    recorder_.reset(GapRecorder::Clock::now());
    timer_.start();
}

void StallProbe::stop() {
    timer_.stop();
}

std::chrono::nanoseconds StallProbe::longestGap() const {
    return recorder_.longestGap(GapRecorder::Clock::now());
}

std::chrono::nanoseconds StallProbe::longestStall() const {
    return recorder_.longestStall(GapRecorder::Clock::now());
}

}  // namespace orv
