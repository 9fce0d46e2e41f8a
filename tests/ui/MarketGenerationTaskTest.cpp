// Generating a market as the trade screen does: a copy of the open universe's systems goes to a
// worker of the application's task runner, the generator runs there, and back on the main
// thread the market is stored and saved; the file, read again, holds an equal market.

#include "core/generation/SystemGenerator.h"
#include "core/trade/MarketGeneration.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/RandomSource.h"
#include "support/TempFolder.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>
#include <optional>
#include <thread>

namespace orv {
namespace {

// Runs the main thread's event loop in short slices until the predicate holds or the time is up.
// Task results and save outcomes reach the main thread as events, so a plain sleep would wait for
// them in vain. The predicate is asked once more at the end, so a condition met in the last slice
// still counts.
template <class Pred>
bool processEventsUntil(Pred done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// A universe of `systems` generated systems, filling sector (0, 0) and those beside it.
std::shared_ptr<VelmariUniverse> generatedUniverse(int systems) {
    SeededRandom rolls(40);
    auto universe = VelmariUniverse::make();
    SystemGenerator generator;
    generator.options().randomTL = true;
    generator.options().swnTL = false;
    for (int i = 0; i < systems; ++i) {
        // A sector is 32 columns by 40 rows, 1280 hexes, and columns and rows count from 1. System
        // 1279 lands in sector 0 at column 32, row 40, and system 1280 starts sector 1 at column
        // 1, row 1, so no two systems share a hex.
        generator.options().sectorX = i / (32 * 40);
        generator.options().homeworldColumn = 1 + i % 32;
        generator.options().homeworldRow = 1 + (i / 32) % 40;
        generator.generateSystem();
        generator.commitSystem(*universe);
    }
    return universe;
}

TEST(MarketGenerationTask, AWorkerGeneratesTheMarketAndTheSavedFileHoldsIt) {
    testing::TempFolder folder("orv-market-task");
    QtScheduler scheduler;
    CapturedLog log;
    QtTaskRunner tasks(scheduler, log);
    auto storage = std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    storage->setTaskRunner(&tasks);

    auto universe = generatedUniverse(3000);
    ASSERT_EQ(universe->data().size(), 3000u);
    // Attached only after the 3000 commits, so filling the universe writes nothing to this storage
    // and the saves counted below begin with the market.
    universe->setStorage(storage);
    int saves = 0;
    ScopedConnection saved = storage->saved.connect([&](const UniverseSaveOutcome& outcome) {
        // The message is evaluated only when the expectation fails, which is just when there is an
        // error to dereference.
        EXPECT_FALSE(outcome.error) << *outcome.error;
        ++saves;
    });

    MarketRequest request;
    request.origin = {1, 0, 16, 20};  // in the second sector, with neighbours all round
    // Column 16, row 20 of sector 1 is system 1280 + 19 * 32 + 15 = 1903, within the 3000
    // generated.
    ASSERT_NE(universe->hexDataAt(request.origin), nullptr);
    request.negotiator = {2, 1, 0, 1, 1, 9, 0, 2};
    request.steward = {-3, -3, -3, 2, -3, 7, 0, 0};
    request.label = "Outside / NPC";
    request.blackMarket = true;
    request.date.year = 1105;
    request.date.day = 1;
    request.date.hour = 12;
    request.categories = {allTradeCategories().begin(), allTradeCategories().end()};
    request.stepsToRoll = marketSteps();
    request.maxRange = 3;

    std::optional<TradeMarket> delivered;
    QThread* workedOn = nullptr;
    QThread* deliveredOn = nullptr;
    bool done = false;
    TaskHandle task = tasks.run(
        [hexes = universe->data(), request](const CancelToken&) {  // the worker's copy shares the systems
            auto market = generateMarket(hexes, request, TradeDice::standard());
            return std::make_pair(QThread::currentThread(), std::move(market));
        },
        [&](std::pair<QThread*, std::optional<TradeMarket>> result) {
            // These locals are captured by reference and written without a lock, which works
            // because this function runs on the main thread, the one that also reads them.
            workedOn = result.first;
            deliveredOn = QThread::currentThread();
            delivered = std::move(result.second);
            // Set before the market is stored, yet the waiting loop looks at it only after this
            // whole function has returned.
            done = true;
            if (delivered)
                universe->upsertTradeMarket(*delivered);  // saves at once
        });
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
    EXPECT_NE(workedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
    ASSERT_TRUE(delivered.has_value());
    EXPECT_EQ(delivered->coordinates, request.origin);
    EXPECT_EQ(delivered->checks.size(), 10u);
    // Either list may be empty by the dice, but not both.
    EXPECT_FALSE(delivered->passengerOffers.empty() && delivered->freightLots.empty());

    // A save must have been reported and no write may still be under way, or the file could be
    // read half finished.
    ASSERT_TRUE(processEventsUntil([&] { return saves > 0 && !storage->writing(); }));
    auto reread = loadUniverseFile(storage->universeFileURL(universe->id()));
    ASSERT_TRUE(reread.ok()) << reread.error();
    ASSERT_NE((*reread)->tradeMarketAt(request.origin), nullptr);
    // Compares the markets by value: the one read from the file against the one the worker
    // delivered.
    EXPECT_EQ(*(*reread)->tradeMarketAt(request.origin), *delivered);
    EXPECT_EQ((*reread)->tradeMarkets(), universe->tradeMarkets());
}

}  // namespace
}  // namespace orv
