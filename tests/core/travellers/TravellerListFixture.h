#pragma once
// A Travellers screen session over a universe that saves into a temporary folder, with a
// campaign state, scripted dialogs, imports decoded and portraits written when the test says.

#include "TravellerFixtures.h"
#include "support/RunUntilIdle.h"
#include "support/SavedUniverse.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include "core/campaign/Gamemastering.h"
#include "core/travellers/editing/TravellerListCache.h"
#include "core/travellers/editing/TravellerListSession.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/StoreWriter.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv::testing {

struct TravellerListFixture : ::testing::Test {
    SavedUniverse saved;
    TempFolder documents{"orv-travellers"};
    ScriptedDialogService dialogs;
    ManualTaskRunner tasks{saved.scheduler, saved.log};
    std::shared_ptr<StoreWriter> writer = std::make_shared<StoreWriter>(tasks, saved.log);
    std::unique_ptr<Gamemastering> campaigns;
    bool universeOpen = true;
    std::shared_ptr<TravellerListCache> cache;
    std::unique_ptr<TravellerListSession> session;

    void SetUp() override { TextServices::setLocale("en_US"); }

    TravellerPortraits portraits() const { return TravellerPortraits::in({documents.path(), documents / "data"}); }

    TravellerListSession& open(std::vector<Traveller> travellers = {}) {
        saved.universe->setTravellers(std::move(travellers), SaveMode::none);
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), campaignList,
                                                    AppPaths{documents.path(), documents / "data"}, saved.log);
        cache = TravellerListCache::keeping(saved.universe);
        TravellerImporter::Services services;
        services.dialogs = &dialogs;
        services.tasks = &tasks;
        services.stillOpen = [this] { return universeOpen; };
        services.writer = writer;
        services.portraits = portraits();
        services.log = &saved.log;
        session = std::make_unique<TravellerListSession>(saved.universe, cache, campaigns.get(), services);
        return *session;
    }
    // The names of the Travellers with these ids.
    std::vector<std::string> names(const std::vector<Uuid>& ids) const {
        std::vector<std::string> out;
        for (const Uuid& id : ids)
            out.push_back(stored(id).name);
        return out;
    }
    // The record with that id in the open universe (or, with `file`, in its file), which the
    // test expects to be there.
    Traveller stored(const Uuid& id, bool file = false) const {
        const std::shared_ptr<VelmariUniverse> universe = file ? saved.reread() : saved.universe;
        const Traveller* found = universe ? universe->find<Traveller>(id) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no Traveller " << id.toString();
            return Traveller{};
        }
        return *found;
    }
    void settle() { runUntilIdle(saved.scheduler, tasks); }
    // The campaigns open() starts with: each a code and the name of the system at its hex (none:
    // no location).
    void campaignsAre(const std::vector<std::pair<std::string, std::optional<std::string>>>& codesAndSystems) {
        campaignList.clear();
        for (const auto& [code, system] : codesAndSystems) {
            Campaign campaign;
            campaign.code = code;
            if (system) {
                HexData hex;
                hex.starSystem.name = *system;
                campaign.hex = hex;
            }
            campaignList.push_back(std::move(campaign));
        }
    }
    std::vector<Campaign> campaignList;
};

}  // namespace orv::testing
