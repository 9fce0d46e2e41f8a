/*
 * Books a finished route plan into the selected campaign, or stores its legs as rutters in the
 * universe. The campaign actions end in editSelected(), which changes the record and saves the
 * list within one edit scope; the two payments share pay() on the way there. Amounts and lookups
 * are checked before an edit begins, so an action that cannot be done leaves the records as they
 * were. A plan is only read and nothing marks it as booked, so performing an action twice applies
 * it twice.
 */
#include "core/travel/tools/RouteBooking.h"

#include "core/campaign/Gamemastering.h"
#include "core/model/RoundToInt64.h"
#include "core/travel/TravelTime.h"
#include "core/travel/tools/RoutePlannerTexts.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <functional>
#include <string_view>

namespace orv {

namespace {

// Applies `change` to the selected campaign and saves the list: one notification, one write.
bool editSelected(Gamemastering& campaigns, const std::function<void(Campaign&)>& change) {
    const Campaign* campaign = campaigns.selectedCampaign();
    if (!campaign)
        return false;
    const Uuid id = campaign->id;  // the edit stores a new record
    // Held until the function returns, so that it spans both the edit and the save.
    auto scope = campaigns.beginEdit();
    campaigns.edit(id, change);
    (void)campaigns.saveCampaigns();  // a refusal is the store's to tell
    return true;
}

// `what` is the end of the sentence and brings its own leading space. With 500 credits and a cost
// of 1200 the balance becomes -700 and the text starts "Paid Cr1200".
std::optional<std::string> pay(Gamemastering& campaigns, const std::optional<std::int64_t>& cost,
                               std::string_view what) {
    const Campaign* campaign = campaigns.selectedCampaign();
    if (!campaign || !cost || *cost < 1)
        return std::nullopt;
    // Worked out before the edit, so a balance outside the 64-bit range gives the message and
    // changes nothing.
    const std::optional<std::int64_t> left = checkedSub(campaign->commonCredits, *cost);
    if (!left)
        return std::string(routePlannerText::kOutOfRange);
    editSelected(campaigns, [&](Campaign& edited) { edited.commonCredits = *left; });
    return "Paid Cr" + std::to_string(*cost) + std::string(what);
}

}  // namespace

std::vector<RouteActionButton> routeActionButtons(const RoutePlan& plan, const VelmariUniverse& universe) {
    std::vector<RouteActionButton> buttons;
    buttons.push_back({RouteAction::addTime, "Add Time to Campaign", "clock.arrow.circlepath"});
    // The same limit pay() applies: an unknown cost, or one below 1, would have nothing to pay.
    if (plan.totalFuelCostCredits && *plan.totalFuelCostCredits >= 1)
        buttons.push_back(
            {RouteAction::payFuel, "Pay Fuel (Cr" + std::to_string(*plan.totalFuelCostCredits) + ")", "fuelpump"});
    if (plan.upkeepCostCredits && *plan.upkeepCostCredits >= 1)
        buttons.push_back({RouteAction::payUpkeep,
                           "Pay Salaries & Upkeep (Cr" + std::to_string(*plan.upkeepCostCredits) + ")", "banknote"});
    // setRouteLocation() repeats this lookup when pressed, since the hex can be removed while the
    // button is on screen.
    if (!plan.stops.empty() && universe.hexDataAt(plan.stops.back().coordinates))
        buttons.push_back({RouteAction::setLocation, "Set Location to Destination", "mappin.and.ellipse"});
    return buttons;
}

std::optional<std::string> addRouteTime(Gamemastering& campaigns, const RoutePlan& plan) {
    // 5430 s is 90.5 minutes and adds 91. The message below is made from the unrounded seconds.
    const std::int64_t minutes = roundToInt64(plan.totalSeconds / 60.0);
    if (!editSelected(campaigns, [minutes](Campaign& edited) { edited.date = edited.date.addingMinutes(minutes); }))
        return std::nullopt;
    return "Added " + durationText(plan.totalSeconds) + " to the campaign clock.";
}

std::optional<std::string> payRouteFuel(Gamemastering& campaigns, const RoutePlan& plan) {
    return pay(campaigns, plan.totalFuelCostCredits, " in fuel costs from Common Credits.");
}

std::optional<std::string> payRouteUpkeep(Gamemastering& campaigns, const RoutePlan& plan) {
    return pay(campaigns, plan.upkeepCostCredits,
               " in upkeep (maintenance, life support, and salaries) from Common Credits.");
}

std::optional<std::string> setRouteLocation(Gamemastering& campaigns, const RoutePlan& plan,
                                            const VelmariUniverse& universe) {
    if (plan.stops.empty())
        return std::nullopt;
    const HexData* found = universe.hexDataAt(plan.stops.back().coordinates);
    if (!found)
        return std::nullopt;  // removed since the plan was made
    // A copy, so that the edit and the closing message do not depend on a pointer into the
    // universe's records while the campaign change is being announced.
    const HexData hex = *found;
    std::optional<Orbits> orbit;
    std::optional<PlanetOrbits> planetOrbit;
    std::int64_t starIndex = 0;
    // Without a main world the three values above stand as they are, which also clears what an
    // earlier location left in the campaign.
    if (const std::optional<WorldIndex> main = hex.starSystem.mainWorldIndex()) {
        const WorldData& world = hex.starSystem.stars[main->star].worlds[main->world];
        orbit = world.sunOrbit;
        // planetOrbit0 marks a world that is no satellite; the campaign expresses that as no
        // planet orbit.
        if (world.satelliteOrbit != PlanetOrbits::planetOrbit0)
            planetOrbit = world.satelliteOrbit;
        starIndex = static_cast<std::int64_t>(main->star);
    }
    // Set together because the star index and the orbits have meaning only within this hex; a mix
    // of old and new would point into the wrong system.
    const bool edited = editSelected(campaigns, [&](Campaign& campaign) {
        campaign.hex = hex;
        campaign.orbit = orbit;
        campaign.planetOrbit = planetOrbit;
        campaign.starIndex = starIndex;
    });
    if (!edited)
        return std::nullopt;
    const std::string& name = hex.starSystem.name;
    return "Set campaign location to " + (name.empty() ? std::string(routePlannerText::kUnnamedSystem) : name) + ".";
}

std::optional<std::string> performRouteAction(RouteAction action, Gamemastering& campaigns, const RoutePlan& plan,
                                              const VelmariUniverse& universe) {
    // No default case, so a compiler can warn when a new action is left out. The return after the
    // switch covers a value outside the enumeration.
    switch (action) {
        case RouteAction::addTime: return addRouteTime(campaigns, plan);
        case RouteAction::payFuel: return payRouteFuel(campaigns, plan);
        case RouteAction::payUpkeep: return payRouteUpkeep(campaigns, plan);
        case RouteAction::setLocation: return setRouteLocation(campaigns, plan, universe);
    }
    return std::nullopt;
}

std::optional<std::int64_t> createRouteRutters(VelmariUniverse& universe, const RoutePlan& plan, const Uuid& faction,
                                               RutterAge age) {
    // Tested before beginEdit(), so an unknown faction opens no edit.
    if (!universe.find<Faction>(faction))
        return std::nullopt;
    {
        // The enclosing braces end the edit before the count is returned. A plan without legs
        // gives 0, which is distinct from none.
        auto edit = universe.beginEdit();  // one notification, one save
        for (const RouteLeg& leg : plan.legs) {
            Rutter rutter;
            rutter.factionID = faction;
            rutter.start = leg.from;
            rutter.end = leg.to;
            rutter.mainTradeRoute = false;
            rutter.age = age;
            universe.insert(std::move(rutter));
        }
    }
    return static_cast<std::int64_t>(plan.legs.size());
}

}  // namespace orv
