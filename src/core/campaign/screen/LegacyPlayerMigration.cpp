/*
 * Migrates legacy players in two stages, so that the campaign never points to Travellers whose
 * write failed. start builds the Travellers and roster entries, inserts the Travellers and keeps
 * the rest in pending_. finish then runs with the save's result, at once or from the watch's
 * callback, and either swaps the roster or removes the Travellers again. pending_ also serves as
 * the busy flag that turns away a second start.
 */
#include "core/campaign/screen/LegacyPlayerMigration.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/LegacyPlayers.h"
#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"

#include <utility>

namespace orv {

// What finish needs after start has returned. The universe is held weakly, so a waiting migration
// doesn't keep it alive; if it has gone, there is nothing to take the Travellers out of.
struct LegacyPlayerMigration::Pending {
    Uuid campaign;
    std::vector<CampaignPlayer> entries;
    std::vector<Uuid> travellers;
    std::weak_ptr<VelmariUniverse> universe;
    std::optional<SaveWatch> watch;
};

LegacyPlayerMigration::LegacyPlayerMigration(Gamemastering& campaigns) : campaigns_(&campaigns) {}

LegacyPlayerMigration::~LegacyPlayerMigration() = default;

void LegacyPlayerMigration::start(const Campaign& campaign, const std::shared_ptr<VelmariUniverse>& universe) {
    if (pending_ || !universe || !universe->storage() || !campaign.legacyPlayers || campaign.legacyPlayers->empty())
        return;
    auto pending = std::make_unique<Pending>();
    pending->campaign = campaign.id;
    pending->universe = universe;
    std::vector<Traveller> travellers;
    for (const PlayerInfo& player : *campaign.legacyPlayers) {
        Traveller traveller = travellerFromLegacyPlayer(player);
        // The entry takes the id of the Traveller just made, so the link is settled before
        // anything is inserted.
        pending->entries.push_back(rosterEntryFromLegacyPlayer(player, traveller.id));
        pending->travellers.push_back(traveller.id);
        travellers.push_back(std::move(traveller));
    }
    pending->watch.emplace(*universe);
    {
        // The inner block ends the edit before the watch is asked for its result.
        auto edit = universe->beginEdit(SaveMode::now);
        for (Traveller& traveller : travellers)
            universe->insert(std::move(traveller));
    }
    const Status status = pending->watch->result();
    const bool waiting = pending->watch->waiting();
    // Must be stored before finish is called, since finish takes its data from here.
    pending_ = std::move(pending);
    if (!waiting)
        return finish(status);
    pending_->watch->whenLanded([this](const Status& landed) { finish(landed); });
}

void LegacyPlayerMigration::finish(const Status& status) {
    // Emptying the member first ends the waiting state, while the local keeps the entries and the
    // watch alive until this function returns.
    std::unique_ptr<Pending> pending = std::move(pending_);
    if (!status) {
        // The roster stays as it was read and is written back so; the next showing tries again.
        if (auto universe = pending->universe.lock()) {
            auto edit = universe->beginEdit(SaveMode::now);
            for (const Uuid& id : pending->travellers)
                universe->remove<Traveller>(id);
        }
        return;
    }
    campaigns_->edit(pending->campaign, [&](Campaign& c) {
        if (!c.legacyPlayers)
            return;  // migrated meanwhile
        c.players = std::move(pending->entries);
        c.legacyPlayers.reset();
    });
}

}  // namespace orv
