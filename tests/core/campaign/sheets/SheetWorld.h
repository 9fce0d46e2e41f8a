#pragma once
// The campaign sheets' surroundings for their form tests: a universe manager and a campaign
// store on fresh folders. At once (the default) every write is done before its operation
// returns; in the background the writes go through the shared writer and land when settle()
// runs them, as in the application.

#include "core/campaign/Gamemastering.h"
#include "core/campaign/StoreTestData.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::testing {

struct SheetWorld {
    enum class Writes { atOnce, inBackground };

    TempFolder root{"orv-sheets"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    std::unique_ptr<ManualTaskRunner> tasks;  // outlives the stores
    std::unique_ptr<UniverseManager> manager;
    std::unique_ptr<Gamemastering> store;
    int universeSaves = 0;  // writes of the universe files that ended
    ScopedConnection savesConnection;

    explicit SheetWorld(Writes writes = Writes::atOnce) {
        TextServices::setLocale("en_US");
        if (writes == Writes::inBackground)
            tasks = std::make_unique<ManualTaskRunner>(scheduler, log);
        manager = std::make_unique<UniverseManager>(AppPaths{documents(), data()}, settings, scheduler, log,
                                                    PostLoadTask{}, tasks.get());
        settle();
        store = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{}, AppPaths{documents(), data()},
                                                log, GamemasteringThreads{tasks.get(), manager->writer()});
        settle();
        savesConnection = manager->storage()->saved.connect([this](const UniverseSaveOutcome&) { ++universeSaves; });
    }
    ~SheetWorld() {
        store.reset();
        manager.reset();
    }

    std::filesystem::path documents() const { return root / "docs"; }
    std::filesystem::path data() const { return root / "data"; }
    VelmariUniverse& universe() const { return *manager->current(); }

    void settle() {
        if (tasks)
            runUntilIdle(scheduler, *tasks);
        else
            scheduler.runPosted();
    }

    // A Traveller added to the open universe; its id.
    Uuid traveller(std::string name, std::int64_t cash = 0, bool npc = false) {
        Traveller t;
        t.name = std::move(name);
        t.cash = cash;
        t.npc = npc;
        const Uuid id = t.id;
        universe().insert(std::move(t));
        settle();
        return id;
    }
    const Traveller& travellerOf(const Uuid& id) const { return *universe().find<Traveller>(id); }

    // A campaign set in the open universe with these players (name, Traveller), selected unless
    // told otherwise; its id.
    Uuid campaign(const std::string& code, std::vector<std::pair<std::string, Uuid>> players = {},
                  bool select = true) {
        Campaign c = made(code, universe().id());
        for (auto& [name, id] : players) {
            CampaignPlayer p;
            p.playerName = name;
            p.travellerID = id;
            c.players.push_back(std::move(p));
        }
        const Uuid id = c.id;
        {
            auto scope = store->beginEdit();
            EXPECT_TRUE(store->insert(std::move(c)));
            if (select)
                store->setSelectedCampaignCode(code);
        }
        settle();
        return id;
    }
    const Campaign& campaignOf(const Uuid& id) const { return *store->find(id); }

    std::optional<std::string> campaignsFile() const { return fileText(store->campaignsPath()); }
    std::optional<std::string> selectedCodeFile() const { return fileText(store->selectedCodePath()); }
    std::filesystem::path universeFile(const Uuid& id) const {
        return documents() / "Universes" / (id.toString() + ".json");
    }
    std::optional<std::string> universeFileText(const Uuid& id) const { return fileText(universeFile(id)); }
    // The universe as its file reads back.
    std::shared_ptr<VelmariUniverse> universeOnDisk(const Uuid& id) const {
        auto read = loadUniverseFile(universeFile(id));
        return read ? *read : nullptr;
    }
    // The campaigns as their file reads back.
    std::vector<Campaign> campaignsOnDisk() const {
        auto read = decodeCampaignList(campaignsFile().value_or(""), readingAt());
        return read ? read->campaigns.toVector() : std::vector<Campaign>{};
    }
};

}  // namespace orv::testing
