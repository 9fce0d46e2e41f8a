#pragma once
// The campaign screen's session over two universes ("First", open, and "Second"), the campaign
// store and the ship library in fresh folders. Every open and save is done before the call
// returns, unless the test asks for a manager that reads on the stepwise task runner.

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

struct CampaignScreenTest : ::testing::Test {
    testing::TempFolder folder{"orv-campaign-screen"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::unique_ptr<UniverseManager> manager;
    std::unique_ptr<Gamemastering> campaigns;
    std::unique_ptr<SavedShipDesignsStore> ships;
    std::unique_ptr<CampaignScreenSession> session;
    std::vector<CampaignScreenChange> changes;
    ScopedConnection counted;
    Uuid first;
    Uuid second;
    int campaignFolders = 0;

    void SetUp() override {
        TextServices::setLocale("en_US");
        makeManager(false);
        SavedShipDesignsStore::Options options;
        options.directoryOverride = folder / "ships";
        options.log = &log;
        ships = std::make_unique<SavedShipDesignsStore>(paths(), options);
        useCampaigns({});
    }
    void TearDown() override {
        session.reset();
        campaigns.reset();
        tasks.shutdown();
    }

    AppPaths paths() const { return AppPaths{folder / "docs", folder / "data"}; }

    // Two universes, "First" open. With `stepwise` every later read runs on `tasks`.
    void makeManager(bool stepwise) {
        session.reset();
        manager.reset();
        manager = std::make_unique<UniverseManager>(paths(), settings, scheduler, log, PostLoadTask{},
                                                    stepwise ? &tasks : nullptr);
        settle();
        if (manager->headers().size() < 2) {
            first = manager->current()->id();
            manager->renameCurrentUniverse("First");
            manager->createUniverse("Second");
            second = manager->current()->id();
            manager->loadUniverse(first);
        }
        settle();
        ASSERT_EQ(manager->current()->id(), first);
    }
    void settle() { testing::runUntilIdle(scheduler, tasks); }

    VelmariUniverse& universe() { return *manager->current(); }

    // The store holds `list`, the first selected unless `selected` says otherwise; a fresh
    // folder each time. The screen goes first, as it holds on to the store.
    void useCampaigns(std::vector<Campaign> list, std::optional<std::string> selected = std::nullopt) {
        session.reset();
        const bool any = !list.empty();
        const std::string firstCode = any ? list.front().code : std::string();
        const auto data = folder / ("campaigns-" + std::to_string(++campaignFolders));
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::move(list), AppPaths{folder / "docs", data}, log);
        if (selected || any)
            campaigns->setSelectedCampaignCode(selected ? *selected : firstCode);
    }

    static Campaign campaign(std::string code, std::optional<Uuid> universe = std::nullopt) {
        Campaign c;
        c.code = code;
        c.name = "Campaign " + code;
        c.universeID = universe;
        c.date.year = 1105;
        c.date.day = 100;
        c.date.hour = 8;
        return c;
    }

    // A fresh screen, shown; every change it tells is kept.
    CampaignScreenSession& show() {
        session.reset();
        changes.clear();
        session = std::make_unique<CampaignScreenSession>(*manager, *campaigns, ships.get(), settings);
        counted = session->changed.connect([this](const CampaignScreenChange& c) { changes.push_back(c); });
        session->appear();
        return *session;
    }

    const Campaign& selected() const { return *campaigns->selectedCampaign(); }
    // The campaign list as written on disk.
    std::string writtenList() const { return testing::TempFolder::read(campaigns->campaignsPath()); }
};

}  // namespace orv::test
