#pragma once
// The record of one running campaign: its roster and log, in-game clock, where the party's ship
// is and what it is doing, its universe and ship design (by id), manifest, common credits, trade
// settings, the months paid for maintenance and life support, and the latest feedback. A value:
// a copy shares the notes with the original (one pointer) until one of them changes a note.

#include "core/campaign/CampaignField.h"
#include "core/campaign/CampaignNote.h"
#include "core/campaign/CampaignNotes.h"
#include "core/campaign/CampaignPlayer.h"
#include "core/campaign/PlayerInfo.h"
#include "core/campaign/RawRecord.h"
#include "core/campaign/TravelState.h"
#include "core/model/HexData.h"
#include "core/model/Orbits.h"
#include "core/model/UniverseDate.h"
#include "core/ships/ShipManifest.h"
#include "core/trade/TradeSkillSource.h"
#include "core/util/RealTime.h"
#include "core/util/SharedRecords.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

using CampaignManifest = ShipManifest;

// The manifest of a new campaign: no ship design, no entries, no fuel, drop tank aboard.
inline CampaignManifest emptyManifest() { return {}; }

struct Campaign {
    // A new campaign starts with these: a fresh id, created now, active, no roster or notes,
    // landed, the empty manifest, the default trade sources, broker skill 2, markers at -1.
#define ORV_CAMPAIGN_MEMBER(name, Type, initial, unchanged) Type name = initial;
    ORV_CAMPAIGN_FIELDS(ORV_CAMPAIGN_MEMBER)
#undef ORV_CAMPAIGN_MEMBER

    // "players" as it was read, when it was not read into `players` (a legacy roster, or one in
    // neither form): written back in its place until the roster is first changed (settleEdit).
    std::optional<std::string> playersAsRead;
    // Keys this version does not know, with their values as JSON text, in the order read: written
    // back after the known keys, so what a newer version added survives.
    std::vector<std::pair<std::string, std::string>> unknownKeys;

    friend bool operator==(const Campaign&, const Campaign&) = default;
};

// The fields in which `a` and `b` differ, each by its rule in ORV_CAMPAIGN_FIELDS. What a
// store notifies after an edit; an empty set means the edit changed nothing.
CampaignFields campaignDifferences(const Campaign& a, const Campaign& b);

// JSON has no form for a number that is not finite, and one such number would make every later
// save of the list fail: each becomes 0 (the manifest's tons too). True when one did.
bool zeroNonFiniteNumbers(Campaign& campaign);

// What a store does to a campaign an operation changed, before keeping it: the numbers made
// writable, and the roster kept as read dropped once the roster itself changed and no legacy
// roster is left to convert. Returns the fields that differ from `before`.
CampaignFields settleEdit(Campaign& edited, const Campaign& before);

}  // namespace orv
