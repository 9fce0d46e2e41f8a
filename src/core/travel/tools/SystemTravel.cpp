/*
 * Builds the jump point tables of one hex on top of an interplanetary travel session, which
 * supplies the hex, the custom thrust, the campaign state and the star names. jumpRows() picks a
 * star's bodies with a diameter, sorts them by orbit and times the flight to each one's clearance
 * distance. jumpGroups() gathers those rows into one table per star. Nothing is cached here, so
 * each call reflects the session as it stands.
 */
#include "core/travel/tools/SystemTravel.h"

#include "core/model/HexData.h"
#include "core/travel/BodyName.h"
#include "core/travel/OrbitalDistance.h"

#include <algorithm>

namespace orv {

bool hasDiameter(const WorldData& body) {
    return isGasGiant(body.type) || body.uwp.size > 0;
}

SystemTravel::SystemTravel(const VelmariUniverse& universe, Gamemastering& campaigns,
                           std::optional<GalacticCoordinates> coordinates)
    : transit_(universe, campaigns,
               coordinates ? std::optional<InterplanetaryTravelTarget>(InterplanetaryTravelTarget{*coordinates, {}})
                           : std::nullopt) {}

bool SystemTravel::hasBodiesWithDiameter() const {
    const HexData* h = hex();
    if (!h)
        return false;
    return std::any_of(h->starSystem.stars.begin(), h->starSystem.stars.end(), [](const Star& star) {
        return std::any_of(star.worlds.begin(), star.worlds.end(), hasDiameter);
    });
}

std::vector<JumpPointRow> SystemTravel::jumpRows(const Star& star) const {
    const HexData* h = hex();
    if (!h)
        return {};
    const std::vector<Star>& stars = h->starSystem.stars;
    std::vector<const WorldData*> sized;
    for (const WorldData& world : star.worlds)
        if (hasDiameter(world))
            sized.push_back(&world);
    // Sorts pointers, leaving the star's own list untouched; bodies that tie in orbit order keep
    // their listed order.
    std::stable_sort(sized.begin(), sized.end(),
                     [](const WorldData* a, const WorldData* b) { return bodyOrbitOrder(*a, *b); });

    const bool campaignSelected = transit_.addsToCampaign();
    std::vector<JumpPointRow> rows;
    rows.reserve(sized.size());
    for (const WorldData* body : sized) {
        // Passes every star of the system, as another star than the body's own may set the
        // distance.
        const JumpClearance clearance = TravelGeometry::jumpClearance(*body, star, stars);
        std::string subtitle = kilometreText(clearance.distanceKm);
        // The star is named only if one governs the distance and is found in this hex; otherwise
        // the subtitle is the distance alone.
        if (clearance.governingStarID) {
            const auto governing = std::find_if(stars.begin(), stars.end(),
                                                [&](const Star& s) { return s.id == *clearance.governingStarID; });
            if (governing != stars.end())
                subtitle += " \u00B7 clears " + transit_.starLabel(*governing) + "\u2019s 100 D";
        }
        rows.push_back({clearance, travelTimeRow(body->id, orbitLabel(*body) + " \u00B7 " + capitalizedDisplayName(*body),
                                                 std::move(subtitle), clearance.distanceKm, transit_.customThrust(),
                                                 campaignSelected)});
    }
    return rows;
}

std::vector<JumpPointGroup> SystemTravel::jumpGroups() const {
    const std::vector<const Star*> stars = transit_.sortedStars();
    std::vector<JumpPointGroup> groups;
    for (const Star* star : stars) {
        std::vector<JumpPointRow> rows = jumpRows(*star);
        if (rows.empty())
            continue;
        JumpPointGroup& group = groups.emplace_back();
        // Counts the stars of the system, not the groups shown: with two stars of which one has no
        // sized bodies, the single group still gets its heading.
        if (stars.size() >= 2)
            group.heading = transit_.starHeading(*star);
        group.table.titleColumn = true;
        group.table.headings = travelTimeHeadings(transit_.customThrust());
        // The table takes only the time rows; the clearances are dropped with the local list.
        for (JumpPointRow& row : rows)
            group.table.rows.push_back(std::move(row.row));
    }
    return groups;
}

}  // namespace orv
