#pragma once
// The trade screen's session over a small map, with the campaign store and the ship library in
// fresh folders. The universe opens and saves before each call returns; market generation runs
// on a stepwise task runner, delivered with `deliver()`.
//
// The map, by parsecs from Regina (00-1010): Alpha 9 and Alpha 10 at 3 rows below are not in
// range 2; a hex without a main world sits beside Regina.

#include "../TradeFixtures.h"
#include "core/campaign/Gamemastering.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

inline const GalacticCoordinates kRegina{0, 0, 10, 10};
inline const GalacticCoordinates kOneAway{0, 0, 10, 11};
inline const GalacticCoordinates kTwoAway{0, 0, 10, 12};
inline const GalacticCoordinates kAlpha10{0, 0, 10, 13};
inline const GalacticCoordinates kAlpha9{0, 0, 11, 13};
inline const GalacticCoordinates kEmptyHex{0, 0, 9, 10};

inline HexData namedWorld(std::string name, GalacticCoordinates at) {
    TradeWorld world;
    world.at = at;
    world.systemName = name;
    world.worldName = std::move(name);
    return tradeHex(world);
}

inline HexData barrenHex() {
    HexData hex = hexWithoutMainWorld(kEmptyHex);
    hex.starSystem.name = "Barren";
    return hex;
}

inline std::vector<HexData> tradeMap() {
    return {namedWorld("Regina", kRegina),   namedWorld("Alpha 10", kAlpha10), namedWorld("Efate", kTwoAway),
            namedWorld("Alpha 9", kAlpha9),  namedWorld("Boughene", kOneAway), barrenHex()};
}

inline TradeCheck check(TradeCheck::Step step, std::int64_t dice, std::int64_t modifier,
                        std::optional<std::int64_t> target) {
    TradeCheck c;
    c.id = Uuid::random();
    c.step = step;
    c.dice = dice;
    c.modifier = modifier;
    c.target = target;
    return c;
}

inline TradeMarket storedMarket(GalacticCoordinates at, std::vector<TradeCheck> checks = {}) {
    TradeMarket market;
    market.id = Uuid::random();
    market.coordinates = at;
    market.generatedOn.year = 1105;
    market.generatedOn.day = 100;
    market.blackMarket = false;
    market.checks = std::move(checks);
    return market;
}

struct TradeScreenTest : ::testing::Test {
    testing::TempFolder folder{"orv-trade-screen"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::unique_ptr<UniverseManager> manager;
    std::unique_ptr<Gamemastering> campaigns;
    std::unique_ptr<SavedShipDesignsStore> ships;
    std::unique_ptr<TradeSession> session;
    std::vector<TradeSessionChange> changes;
    ScopedConnection counted;
    int campaignFolders = 0;

    void SetUp() override {
        TextServices::setLocale("en_US");
        manager = std::make_unique<UniverseManager>(AppPaths{folder / "docs", folder / "data"}, settings, scheduler, log);
        universe().setData(tradeMap());
        SavedShipDesignsStore::Options options;
        options.directoryOverride = folder / "ships";
        options.log = &log;
        ships = std::make_unique<SavedShipDesignsStore>(AppPaths{folder / "docs", folder / "data"}, options);
        useCampaigns({});
    }
    void TearDown() override {
        session.reset();
        tasks.shutdown();
    }

    VelmariUniverse& universe() { return *manager->current(); }

    // The store holds `list`, the first selected unless `selected` says otherwise.
    // A fresh folder each time: the store reads what an earlier one wrote. The screen goes first,
    // as it holds on to the store.
    void useCampaigns(std::vector<Campaign> list, std::optional<std::string> selected = std::nullopt) {
        session.reset();
        const bool any = !list.empty();
        const std::string first = any ? list.front().code : std::string();
        const auto data = folder / ("campaigns-" + std::to_string(++campaignFolders));
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::move(list), AppPaths{folder / "docs", data}, log);
        if (selected || any)
            campaigns->setSelectedCampaignCode(selected ? *selected : first);
    }

    // A campaign at `hex` (none: no hex) with its date on day `day` of 1105.
    static Campaign campaignAt(std::optional<GalacticCoordinates> hex, std::int64_t day = 120) {
        Campaign c;
        c.code = "C1";
        c.name = "Spinward";
        if (hex)
            c.hex = namedWorld("Regina", *hex);
        c.date.year = 1105;
        c.date.day = day;
        c.date.hour = 8;
        return c;
    }

    // A fresh screen, come into view; every change it tells is kept in `changes`.
    TradeSession& show() {
        session.reset();
        session = std::make_unique<TradeSession>(*manager, *campaigns, ships.get(), tasks);
        counted = session->changed.connect([this](const TradeSessionChange& c) { changes.push_back(c); });
        session->appear();
        return *session;
    }

    // Runs the generation's work and hands its result to the main thread.
    void deliver() {
        while (tasks.runNext())
            scheduler.runPosted();
        scheduler.runPosted();
    }

    // A saved ship with `shape` applied to a default design.
    template <class Shape>
    Uuid savedShip(Shape shape) {
        SavedShipDesign record;
        record.shipName = "Free Trader";
        shape(record.design);
        return ships->save(record).id;
    }

    // The markets of the universe file on disk.
    std::vector<TradeMarket> marketsOnDisk() {
        auto read = loadUniverseFile(manager->storage()->universeFileURL(universe().id()));
        EXPECT_TRUE(read.ok()) << read.error();
        std::vector<TradeMarket> markets;
        if (read.ok())
            for (const TradeMarket* m : (*read)->tradeMarkets().markets())
                markets.push_back(*m);
        return markets;
    }
};

}  // namespace orv::test
