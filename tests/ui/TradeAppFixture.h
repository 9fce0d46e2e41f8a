#pragma once
// The running application over a saved universe of 300 generated systems in one sector, with
// its real task runner, for the trade screen's tests; and waiting for the event loop.

#include "core/campaign/Gamemastering.h"
#include "core/generation/SystemGenerator.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/TradeWorldProfile.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/RandomSource.h"
#include "support/RefusingPort.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace orv::testing {

template <class Pred>
inline bool processEventsUntil(Pred done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Tab from the focused widget until `wanted` holds for the new one; false after a full round.
inline bool tabUntil(const std::function<bool(QWidget*)>& wanted) {
    for (int i = 0; i < 400; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return false;
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
            return true;
    }
    return false;
}

inline bool isEnabledButton(QWidget* w, const char* text) {
    auto* button = qobject_cast<QPushButton*>(w);
    return button && button->isEnabled() && button->text() == QString::fromUtf8(text);
}

// A destination group's button: a face button inside the section's body.
inline bool isGroupButton(QWidget* w, QWidget* body) {
    return qobject_cast<LayoutButton*>(w) && body->isAncestorOf(w);
}

// A saved universe of generated systems in one sector; its id.
inline Uuid saveGeneratedUniverse(const std::filesystem::path& documents, Scheduler& scheduler, Log& log) {
    SeededRandom rolls(47);
    auto universe = VelmariUniverse::make();
    universe->setName("Trade Test");
    SystemGenerator generator;
    generator.options().randomTL = true;
    generator.options().swnTL = false;
    for (int i = 0; i < 300; ++i) {
        generator.options().homeworldColumn = 1 + i % 32;
        generator.options().homeworldRow = 1 + (i / 32) % 40;
        generator.generateSystem();
        generator.commitSystem(*universe);
    }
    UniverseStorage storage(documents, scheduler, log);
    EXPECT_TRUE(storage.save(*universe));
    return universe->id();
}

// A retired admiral as the outside negotiator: a typed 12 then finds mail.
inline TradeSkillSet retiredAdmiral() {
    TradeSkillSet admiral;
    admiral.navalRank = 6;
    admiral.socialStanding = 15;
    return admiral;
}

// The world with the most neighbours within two parsecs, of those where a typed 12 finds mail
// for the negotiator; none if no world does.
inline const HexData* busiestMailWorld(const VelmariUniverse& universe, const TradeSkillSet& negotiator) {
    const HexData* world = nullptr;
    std::size_t most = 0;
    for (const HexData& hex : universe.data()) {
        const std::size_t n = tradeDestinations(universe.data(), hex.coordinates, 2).size();
        const auto profile = TradeWorldProfile::fromHex(hex);
        if (profile && mailStepModifier(*profile, negotiator, false) >= 0 && n > most) {
            most = n;
            world = &hex;
        }
    }
    return world;
}

struct TradeApp : ::testing::Test {
    TempFolder root{"orv-trade-app"};
    testing::RefusingPort noWiki;
    MemorySettings settings;
    QtScheduler scheduler;
    CapturedLog log;
    QtTaskRunner tasks{scheduler, log};
    testing::ScriptedDialogService dialogs;
    std::unique_ptr<OrvandelApp> app;
    MainWindow* main = nullptr;

    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The application started over a saved generated universe; its id, or none if it did not open.
    std::optional<Uuid> startOverGeneratedUniverse() {
        const Uuid id = saveGeneratedUniverse(root / "docs", scheduler, log);
        settings.setString(UniverseManager::kLastUniverseIDKey, id.toString());
        app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks,
                                            dialogs, log);
        main = app->start();
        if (!main)
            return std::nullopt;
        main->activateWindow();
        if (!processEventsUntil([&] { return !app->manager().opening() && app->gamemastering().loaded(); }))
            return std::nullopt;
        return id;
    }

    // A roomy ship saved in the library; its id.
    Uuid saveFarTrader() {
        SavedShipDesign ship;
        ship.shipName = "Far Trader";
        ship.design.tonnage = 2000;
        ship.design.jumpDriveRating = 2;
        ship.design.highStateroomCount = 10;
        ship.design.stateroomCount = 20;
        ship.design.lowBerthCount = 10;
        return app->context().shipDesigns->save(ship).id;
    }

    std::vector<TradeMarket> marketsOnDisk() {
        const auto& storage = app->manager().storage();
        EXPECT_TRUE(processEventsUntil([&] { return !storage->writing(); }));
        auto read = loadUniverseFile(storage->universeFileURL(app->manager().current()->id()));
        EXPECT_TRUE(read.ok()) << read.error();
        std::vector<TradeMarket> markets;
        if (read.ok())
            for (const TradeMarket* m : (*read)->tradeMarkets().markets())
                markets.push_back(*m);
        return markets;
    }
};

}  // namespace orv::testing
