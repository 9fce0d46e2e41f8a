#pragma once
// The campaign's ship as the screen uses it: the linked design read from its file into a cache,
// the jump distance it bounds, and the choices of the ship picker.

#include "core/ships/ShipPickerEntry.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/FileStamp.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

class SavedShipDesignsStore;

class CampaignShipLink {
public:
    // Reads the design `id` (none: no ship) through the store's openDesign, which sets the
    // store's message when it cannot be read. A design read before is read again only when its
    // file changed since (size, modification time, inode) or the store has a write to land.
    // The jump distance becomes the ship's rating (at least 1) for another design, is pulled
    // within 1 to that rating for the same one, and is 1 without a ship. True when the ship,
    // the id or the distance changed.
    bool load(const std::optional<Uuid>& id, SavedShipDesignsStore* store);

    const std::optional<ShipDesign>& ship() const { return ship_; }
    // The design the last load was for, also when it could not be read.
    const std::optional<Uuid>& lastLoadedID() const { return lastID_; }
    std::int64_t jumpDistance() const { return jumpDistance_; }
    // At least 1. True when it changed.
    bool setJumpDistance(std::int64_t parsecs);
    // How many times a design file was decoded (for the measurements and tests).
    std::uint64_t decodes() const { return decodes_; }

private:
    std::optional<ShipDesign> ship_;
    std::optional<Uuid> lastID_;
    std::optional<FileStamp> stamp_;  // of the file the cached ship was read from
    std::int64_t jumpDistance_ = 1;
    std::uint64_t decodes_ = 0;
};

inline constexpr std::string_view kMissingShipTitle = "Missing ship";

// The ship picker: "None", then every saved design in the store's order, and "Missing ship"
// last while the campaign names a design the store does not list (the link stays until another
// is chosen).
struct CampaignShipChoices {
    std::vector<ShipPickerEntry> entries;
    std::size_t selected = 0;  // the entry of the campaign's link
};
CampaignShipChoices campaignShipChoices(const std::vector<SavedShipDesign::Header>& headers,
                                        const std::optional<Uuid>& linked);

}  // namespace orv
