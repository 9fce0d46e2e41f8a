#pragma once
// What the trade screen's "aboard" block shows of the selected campaign's manifest: the capacity
// line, the warning for a manifest booked against another ship, the entries grouped by
// destination (nearest first) with their rows, the auxiliary tanks that can be dumped, and the
// two confirmations. Numbers are plain digits; a money figure past the 64-bit range reads "—".

#include "core/model/GalacticCoordinates.h"
#include "core/ships/ShipManifest.h"
#include "core/trade/TradeDestination.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ShipDesign;

// The capacity line; `exceeded` draws it orange (always so without a ship).
struct ManifestCapacityLine {
    std::string text;
    bool exceeded = false;
};
ManifestCapacityLine manifestCapacityLine(const ShipDesign* ship, const ShipManifest& manifest);

// Set when the manifest names a design other than the campaign's ship (or the campaign has none).
std::optional<std::string> differentShipWarning(const ShipManifest& manifest, const std::optional<Uuid>& campaignShip);

// An entry is delivered or sold at its destination; one without a destination anywhere.
bool canAct(const ManifestEntry& entry, const std::optional<GalacticCoordinates>& here);

// What delivering pays: 0 for passengers, cargo and collected revenue; none past the 64-bit range.
std::optional<std::int64_t> deliveryRevenue(const ManifestEntry& entry);
// "Cost Cr…", "Cr12000 due" or "Paid at booking".
std::string manifestAmountText(const ManifestEntry& entry);

struct ManifestRow {
    ManifestEntry entry;
    std::string actionTitle;  // "Deliver" or "Sell…"
    bool actionEnabled = false;
    std::string label;  // the entry's summary
    std::string amountText;
};

struct ManifestGroup {
    enum class Badge { none, here, distance };

    std::optional<GalacticCoordinates> destination;  // none: "Unspecified Destination"
    std::string title;
    Badge badge = Badge::none;
    std::string badgeText;  // "HERE", "2 PC"
    std::string itemsText;  // "1 item", "3 items"
    std::vector<ManifestRow> rows;
};

// What the rows need beyond the manifest.
struct ManifestRowContext {
    std::optional<GalacticCoordinates> here;
    std::vector<TradeDestination> candidates;
    std::string distanceUnit = "PC";
    std::int64_t commonCredits = 0;  // a delivery whose revenue would overflow them is disabled
    bool salesOffered = true;        // no "Sell…" while a market is being generated
};

// One group per distinct destination in manifest order within a group; groups ordered by the
// first candidate's parsecs (the world traded at first, at 0), then destinations no candidate
// has, then the group without one.
std::vector<ManifestGroup> manifestGroups(const ShipManifest& manifest, const ManifestRowContext& context);

// "Drop Tank", "Collapsible Tank", "Fuel/Cargo Container".
std::string_view auxiliaryTankName(ShipManifest::AuxiliaryTank tank);
double auxiliaryTankFuelTons(const ShipManifest& manifest, ShipManifest::AuxiliaryTank tank);

struct ManifestTankRow {
    ShipManifest::AuxiliaryTank tank = ShipManifest::AuxiliaryTank::collapsibleTank;
    std::string name;
    std::string fuelText;  // "12t refined, 0t unrefined"
    // Under one whole ton nothing would be dumped, so the button is off and says why.
    bool canJettison = false;
    std::string disabledReason;
};
// The collapsible tank and then the container, each when it holds fuel; never the drop tank.
std::vector<ManifestTankRow> auxiliaryFuelRows(const ShipManifest& manifest);

// The two confirmations' messages ("this" / "tank" when nothing is named).
std::string jettisonCargoMessage(const std::optional<ManifestEntry>& entry);
std::string jettisonFuelMessage(const std::optional<ShipManifest::AuxiliaryTank>& tank);

inline constexpr std::string_view kNothingAboardText = "Nothing aboard yet.";

}  // namespace orv
