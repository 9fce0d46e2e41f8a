#pragma once
// The heavy campaign list of the campaign screen's benchmarks: 50 campaigns of 2,000 notes and 6
// players, each campaign built alike so a list of one without notes is the same work minus the list.

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignNote.h"
#include "core/model/UniverseDate.h"
#include "core/campaign/CampaignNotes.h"
#include "core/util/Uuid.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::bench {

constexpr int kHeavyCampaigns = 50;
constexpr int kHeavyNotes = 2000;
constexpr int kHeavyPlayers = 6;

// Campaign `index` (code "SP<index>") in `universe`, on day 120 of 1105, its markers at that month.
inline Campaign heavyCampaign(int index, int players, int notes, const Uuid& universe) {
    Campaign campaign;
    campaign.name = "Spinward Marches Trade Run " + std::to_string(index);
    campaign.code = "SP" + std::to_string(index);
    campaign.date = UniverseDate{Uuid::random(), 120, 1105, 5, 7};
    campaign.universeID = universe;
    campaign.maintenanceAccruedMonth = tradeMonthIndex(campaign.date);
    campaign.lifeSupportAccruedMonth = campaign.maintenanceAccruedMonth;
    for (int i = 0; i < players; ++i)
        campaign.players.push_back({"Player " + std::to_string(i), Uuid::random(), 14365, 14365, 14365, 14365});
    std::vector<CampaignNote> log;
    log.reserve(static_cast<std::size_t>(notes));
    for (int i = 0; i < notes; ++i) {
        CampaignNote note;
        note.campaignCode = campaign.code;
        note.number = i + 1;
        note.date = campaign.date.addingMinutes(i * 260);
        note.showOnCalendar = i % 7 == 0;
        note.title = "Session " + std::to_string(i / 10) + ": arrival at Regina highport";
        note.content = std::string(400, 'x');
        log.push_back(std::move(note));
    }
    campaign.notes = CampaignNotes(std::move(log));
    return campaign;
}

}  // namespace orv::bench
