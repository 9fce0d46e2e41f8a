#pragma once
// Runs the map's costly work (region outlines) on a pool of its own and hands the continuations
// to the main thread; destroying it waits for the work in flight, so nothing outlives the screen.

#include "core/map/scene/MapWorkRunner.h"

#include <QObject>
#include <QThreadPool>

namespace orv {

class QtMapWorkRunner final : public QObject, public MapWorkRunner {
    Q_OBJECT
public:
    explicit QtMapWorkRunner(QObject* parent = nullptr);
    ~QtMapWorkRunner() override;

    void run(Work work) override;
    // Waits for the work in flight and runs what it handed back (for tests).
    void waitForDone();

private:
    QThreadPool pool_;
};

}  // namespace orv
