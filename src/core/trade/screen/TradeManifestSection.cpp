/*
 * Derives what is shown of a manifest and changes nothing in it. manifestGroups gathers the
 * entries by destination, has rowOf build each row, and then sorts the groups by distanceOf.
 * canAct and deliveryRevenue decide whether a row's button works, and TradeSession uses
 * deliveryRevenue again for the delivery itself, so screen and payment agree. Money sums are
 * optional: an empty one means the result did not fit 64 bits, and it is shown as text instead of
 * a number.
 */
#include "core/trade/screen/TradeManifestSection.h"

#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeBookingTexts.h"
#include "core/trade/screen/TradeCapacity.h"
#include "core/util/CheckedMath.h"

#include <algorithm>

namespace orv {

namespace {

std::string number(std::int64_t n) {
    return std::to_string(n);
}

// An empty amount gives the no-total text without "Cr" in front.
std::string credits(const std::optional<std::int64_t>& amount) {
    return amount ? "Cr" + number(*amount) : std::string(kNoTotalText);
}

// How far a group is: a candidate's parsecs, then past every candidate, then the group without a
// destination.
struct GroupDistance {
    int band = 0;  // 0 a candidate, 1 no candidate, 2 no destination
    std::int64_t parsecs = 0;
    // The default comparison goes through the members in the order they are declared, so band
    // decides before parsecs: {0, 6} sorts before {1, 0}, and that before {2, 0}. Swapping the two
    // members would change the order of the groups.
    friend auto operator<=>(const GroupDistance&, const GroupDistance&) = default;
};

// Returns the first match as a pointer into the caller's list, so it holds only as long as that
// list is unchanged.
const TradeDestination* candidateAt(const std::vector<TradeDestination>& candidates, const GalacticCoordinates& at) {
    for (const TradeDestination& candidate : candidates)
        if (candidate.profile.coordinates == at)
            return &candidate;
    return nullptr;
}

GroupDistance distanceOf(const std::optional<GalacticCoordinates>& destination, const ManifestRowContext& context) {
    const std::vector<TradeDestination>& candidates = context.candidates;
    if (!destination)
        return {2, 0};
    // The world being traded at is no candidate of its own market, yet it is the nearest.
    if (context.here && *context.here == *destination)
        return {0, 0};
    if (const TradeDestination* candidate = candidateAt(candidates, *destination))
        return {0, candidate->parsecs};
    // Parsecs stay 0 here, so all destinations without a candidate tie and keep their manifest
    // order.
    return {1, 0};
}

ManifestRow rowOf(const ManifestEntry& entry, const ManifestRowContext& context) {
    ManifestRow row;
    row.entry = entry;
    row.label = entry.summary();
    row.amountText = manifestAmountText(entry);
    const bool here = canAct(entry, context.here);
    if (entry.kind == ManifestEntry::Kind::cargo) {
        row.actionTitle = "Sell…";
        // Cargo needs the right place and also a time when sales are offered; a delivery does not
        // depend on salesOffered.
        row.actionEnabled = here && context.salesOffered;
    } else {
        row.actionTitle = "Deliver";
        const std::optional<std::int64_t> revenue = deliveryRevenue(entry);
        // The same two range tests as in deliverEntry, so a delivery it would refuse for its
        // amount has its button off beforehand.
        row.actionEnabled = here && revenue && checkedAdd(context.commonCredits, *revenue);
    }
    return row;
}

}  // namespace

ManifestCapacityLine manifestCapacityLine(const ShipDesign* ship, const ShipManifest& manifest) {
    if (!ship)
        return {"No ship selected — capacity can't be checked.", true};
    const std::int64_t capacity = cargoCapacityTons(*ship, manifest);
    const std::int64_t used = cargoTonsUsed(manifest);
    // Free space stops at zero: 90 tons used of 82 shows 0 free, not -8. The excess still counts
    // in the exceeded test, which compares the raw figures.
    const std::int64_t free = used < capacity ? capacity - used : 0;
    const std::int64_t high = manifest.passengerEntries(ShipManifest::kHighBerths);
    // Middle and basic passage form one count, set against the middle berths.
    const std::int64_t middle = manifest.passengerEntries(ShipManifest::kMiddleAndBasicBerths);
    const std::int64_t low = manifest.passengerEntries(ShipManifest::kLowBerths);
    const std::int64_t highBerths = berthCapacity(*ship, TradeTables::PassageClass::high);
    const std::int64_t middleBerths = berthCapacity(*ship, TradeTables::PassageClass::middle);
    const std::int64_t lowBerths = berthCapacity(*ship, TradeTables::PassageClass::low);

    ManifestCapacityLine line;
    line.text = "Cargo " + number(used) + "/" + number(capacity) + " tons (" + number(free) + " free) · High " +
                number(high) + "/" + number(highBerths) + " · Middle " + number(middle) + "/" + number(middleBerths) +
                " · Low " + number(low) + "/" + number(lowBerths);
    // A sum past the range is shown as such rather than left out: something is due.
    const std::optional<std::int64_t> due = manifest.revenueDue();
    if (!due || *due > 0)
        line.text += " · Due on delivery " + credits(due);
    // Follows the rule for the sum due: zero is left out, and a sum past the range is shown.
    const std::optional<std::int64_t> value = manifest.cargoValue();
    if (!value || *value > 0)
        line.text += " · In cargo " + credits(value);
    // A full ship is not over its limit: 82 of 82 tons passes, 83 does not. One figure over is
    // enough to set the flag.
    line.exceeded = used > capacity || high > highBerths || middle > middleBerths || low > lowBerths;
    return line;
}

std::optional<std::string> differentShipWarning(const ShipManifest& manifest, const std::optional<Uuid>& campaignShip) {
    // A manifest that names no ship gives no warning. An empty campaignShip compares as different
    // from any id.
    if (manifest.shipDesignID && manifest.shipDesignID != campaignShip)
        return "These entries were booked against a different ship than the campaign's current one.";
    return std::nullopt;
}

bool canAct(const ManifestEntry& entry, const std::optional<GalacticCoordinates>& here) {
    return !entry.destination || (here && *here == *entry.destination);
}

std::optional<std::int64_t> deliveryRevenue(const ManifestEntry& entry) {
    // Tested before the kind, so freight or mail whose revenue was already collected is not paid
    // twice.
    if (entry.revenueCollected)
        return 0;
    switch (entry.kind) {
        // Freight pays by the ton and mail by the container: 12 tons at Cr1000 give 12000.
        case ManifestEntry::Kind::freight: return checkedMul(entry.tons, entry.creditsPerUnit);
        case ManifestEntry::Kind::mail: return checkedMul(entry.containers, entry.creditsPerUnit);
        case ManifestEntry::Kind::passengers:
        case ManifestEntry::Kind::cargo: return 0;
    }
    return 0;
}

std::string manifestAmountText(const ManifestEntry& entry) {
    if (entry.kind == ManifestEntry::Kind::cargo)
        return "Cost " + credits(checkedMul(entry.tons, entry.creditsPerUnit));
    if (entry.kind == ManifestEntry::Kind::freight || entry.kind == ManifestEntry::Kind::mail) {
        // An empty result is an overflow and still reads as due. A result of zero, as for revenue
        // already collected, falls through to "Paid at booking", the text passengers get too.
        const std::optional<std::int64_t> due = deliveryRevenue(entry);
        if (!due)
            return std::string(kNoTotalText) + " due";
        if (*due > 0)
            return credits(due) + " due";
    }
    return "Paid at booking";
}

std::vector<ManifestGroup> manifestGroups(const ShipManifest& manifest, const ManifestRowContext& context) {
    std::vector<ManifestGroup> groups;
    for (const ManifestEntry& entry : manifest.entries) {
        // Two empty destinations compare equal, so all entries without one share a group. The
        // group takes its title from its first entry, even if a later one names the same
        // coordinates differently.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ManifestGroup& g) { return g.destination == entry.destination; });
        if (group == groups.end()) {
            ManifestGroup made;
            made.destination = entry.destination;
            if (!entry.destination) {
                made.title = "Unspecified Destination";
            } else {
                made.title = entry.destinationName.empty() ? "Unnamed System" : entry.destinationName;
                if (context.here && *context.here == *entry.destination) {
                    made.badge = ManifestGroup::Badge::here;
                    made.badgeText = "HERE";
                } else if (const TradeDestination* candidate = candidateAt(context.candidates, *entry.destination)) {
                    made.badge = ManifestGroup::Badge::distance;
                    made.badgeText = number(candidate->parsecs) + " " + context.distanceUnit;
                }
            }
            groups.push_back(std::move(made));
            // Adding to the vector may move its contents, so the iterator is taken again before
            // the row is added.
            group = groups.end() - 1;
        }
        group->rows.push_back(rowOf(entry, context));
    }
    // Counted in a pass of its own, once every row is in its group.
    for (ManifestGroup& group : groups) {
        const auto n = static_cast<std::int64_t>(group.rows.size());
        group.itemsText = number(n) + (n == 1 ? " item" : " items");
    }
    // The sort is stable, so groups at equal distance stay in the order the manifest first
    // mentions them. The world traded at comes first, then for example 2 and 5 parsecs, then
    // unknown distances, then no destination.
    std::stable_sort(groups.begin(), groups.end(), [&](const ManifestGroup& a, const ManifestGroup& b) {
        return distanceOf(a.destination, context) < distanceOf(b.destination, context);
    });
    return groups;
}

std::string_view auxiliaryTankName(ShipManifest::AuxiliaryTank tank) {
    switch (tank) {
        case ShipManifest::AuxiliaryTank::dropTank: return "Drop Tank";
        case ShipManifest::AuxiliaryTank::collapsibleTank: return "Collapsible Tank";
        case ShipManifest::AuxiliaryTank::container: return "Fuel/Cargo Container";
    }
    return "Drop Tank";
}

namespace {

// Reads the fields that tankFields in the manifest actions writes, in the same order of refined
// and unrefined; the two switches must name the same fields for each tank.
std::pair<double, double> tankFuel(const ShipManifest& m, ShipManifest::AuxiliaryTank tank) {
    switch (tank) {
        case ShipManifest::AuxiliaryTank::dropTank: return {m.dropTankRefinedFuelTons, m.dropTankUnrefinedFuelTons};
        case ShipManifest::AuxiliaryTank::collapsibleTank:
            return {m.collapsibleTankRefinedFuelTons, m.collapsibleTankUnrefinedFuelTons};
        case ShipManifest::AuxiliaryTank::container: return {m.containerRefinedFuelTons, m.containerUnrefinedFuelTons};
    }
    return {0, 0};
}

}  // namespace

double auxiliaryTankFuelTons(const ShipManifest& manifest, ShipManifest::AuxiliaryTank tank) {
    const auto [refined, unrefined] = tankFuel(manifest, tank);
    return refined + unrefined;
}

std::vector<ManifestTankRow> auxiliaryFuelRows(const ShipManifest& manifest) {
    std::vector<ManifestTankRow> rows;
    for (const auto tank : {ShipManifest::AuxiliaryTank::collapsibleTank, ShipManifest::AuxiliaryTank::container}) {
        const double fuel = auxiliaryTankFuelTons(manifest, tank);
        // Written as a negation so that a value that is not a number is skipped along with zero
        // and less.
        if (!(fuel > 0))
            continue;
        const auto [refined, unrefined] = tankFuel(manifest, tank);
        ManifestTankRow row;
        row.tank = tank;
        row.name = std::string(auxiliaryTankName(tank));
        // Each part is turned into whole tons by itself, while the button goes by their sum, so
        // the two numbers shown need not add up to the tons dumped.
        row.fuelText = number(wholeTons(refined)) + "t refined, " + number(wholeTons(unrefined)) + "t unrefined";
        // The same limit as in jettisonAuxiliaryFuel; if one changes, the other must too, or an
        // enabled button would do nothing.
        row.canJettison = wholeTons(fuel) >= 1;
        if (!row.canJettison)
            row.disabledReason = "Less than one ton of fuel is in this tank; nothing can be jettisoned.";
        rows.push_back(std::move(row));
    }
    return rows;
}

// With no entry the question still reads as a sentence, with "this" in its place.
std::string jettisonCargoMessage(const std::optional<ManifestEntry>& entry) {
    return "Jettison " + (entry ? entry->summary() : std::string("this")) + "? This can't be undone and pays nothing.";
}

std::string jettisonFuelMessage(const std::optional<ShipManifest::AuxiliaryTank>& tank) {
    return "Jettison all fuel from the " + (tank ? std::string(auxiliaryTankName(*tank)) : std::string("tank")) +
           "? This can't be undone.";
}

}  // namespace orv
