/*
 * Caches the campaign's linked ship design and builds the ship picker's list. load() compares the
 * id and the file's stamp with those of the last load to decide whether to read, then settles the
 * jump distance from the ship's rating. setJumpDistance() sets no upper bound; the next load of
 * the same design applies it. The picker's list uses no cache, only the headers and the link.
 */
#include "core/campaign/screen/CampaignShipLink.h"

#include "core/ships/SavedShipDesignsStore.h"

#include <algorithm>

namespace orv {

bool CampaignShipLink::load(const std::optional<Uuid>& id, SavedShipDesignsStore* store) {
    const bool hadShip = ship_.has_value();
    const std::optional<Uuid> idBefore = lastID_;
    const std::int64_t distanceBefore = jumpDistance_;
    if (!id || !store) {
        ship_.reset();
        lastID_.reset();
        stamp_.reset();
        jumpDistance_ = 1;
        return hadShip || idBefore || distanceBefore != 1;
    }
    const bool same = lastID_ == id;
    // Taken before the read: a change after it shows as a new stamp at the next load.
    const std::optional<FileStamp> stamp = regularFileStamp(store->designFileURL(*id));
    // A failed read leaves ship_ empty, so the next load tries the file again even for the same
    // id.
    const bool unchanged = same && ship_ && stamp && stamp_ == stamp && !store->writing();
    bool reread = false;
    if (!unchanged) {
        reread = true;  // a design read afresh may differ in anything
        std::optional<SavedShipDesign> record = store->openDesign(*id);
        ++decodes_;
        if (record) {
            ship_ = std::move(record->design);
            stamp_ = stamp;
        } else {
            ship_.reset();
            stamp_.reset();
        }
    }
    lastID_ = id;
    if (!ship_) {
        jumpDistance_ = 1;
    } else {
        const std::int64_t rating = std::max<std::int64_t>(ship_->jumpDriveRating, 1);
        // With a rating of 2 and a distance of 4, reloading the same design gives 2; a distance of
        // 1 stays 1. Another design starts at its full rating.
        jumpDistance_ = same ? std::min(rating, std::max<std::int64_t>(jumpDistance_, 1)) : rating;
    }
    return reread || lastID_ != idBefore || jumpDistance_ != distanceBefore;
}

bool CampaignShipLink::setJumpDistance(std::int64_t parsecs) {
    const std::int64_t value = std::max<std::int64_t>(parsecs, 1);
    if (value == jumpDistance_)
        return false;
    jumpDistance_ = value;
    return true;
}

CampaignShipChoices campaignShipChoices(const std::vector<SavedShipDesign::Header>& headers,
                                        const std::optional<Uuid>& linked) {
    CampaignShipChoices choices;
    choices.entries.reserve(headers.size() + 2);
    choices.entries.push_back(ShipPickerEntry{"None", std::nullopt});
    for (const SavedShipDesign::Header& header : headers) {
        if (linked && header.id == *linked)
            choices.selected = choices.entries.size();
        choices.entries.push_back(savedShipPickerEntry(header));
    }
    // Entry 0 is "None", so a selection still at 0 means no header matched the link.
    if (linked && choices.selected == 0) {
        choices.selected = choices.entries.size();
        choices.entries.push_back(ShipPickerEntry{std::string(kMissingShipTitle), linked});
    }
    return choices;
}

}  // namespace orv
