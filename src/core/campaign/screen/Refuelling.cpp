/*
 * Decides where fuel can be had, fills the main and auxiliary tanks, and processes, transfers or
 * jettisons what they hold. The button functions combine location, ship and free space into flags
 * and change nothing; the action functions then work on the campaign's manifest, credits and date.
 * A refuelling measures the free space, debits the cost, adds the fuel and moves the clock, in
 * that order, so a refusal leaves the campaign as it was. The actions do not look at starports or
 * scoops again, so a caller has to consult the buttons first.
 */
#include "core/campaign/screen/Refuelling.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignClock.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/model/HexData.h"
#include "core/model/RoundToInt64.h"
#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeManifestSection.h"
#include "core/travel/FuelSource.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orv {

std::int64_t pricePerTon(FuelPurchase kind) {
    switch (kind) {
    case FuelPurchase::refined: return kRefinedFuelPrice;
    case FuelPurchase::unrefined: return kUnrefinedFuelPrice;
    case FuelPurchase::scooped: return 0;
    }
    return 0;
}

// Needs no campaign: it answers for the place and the ship alone, and refuelButtons and
// tankButtons add the tests for free space.
FuelAvailability fuelAvailability(const HexData* hex, TravelState state, const ShipDesign* ship) {
    FuelAvailability out;
    if (hex == nullptr)
        return out;
    const bool scoops = ship != nullptr && ship->hasFuelScoop;
    const FuelSource source = fuelSource(hex->starSystem, scoops);
    out.refined = source == FuelSource::refinedStarport;
    // A starport with refined fuel offers unrefined as well, so `refined` has to be settled first.
    out.unrefined = out.refined || source == FuelSource::unrefinedStarport || source == FuelSource::installation;
    if (scoops && state != TravelState::hyperspace) {
        const auto main = hex->starSystem.mainWorld();
        // The main world is tested before its hydrographics are read, since a system may have
        // none. A gas giant is enough by itself.
        out.scoop = hex->starSystem.gasGiant > 0 || (main && main->uwp.hydrographics >= 1);
    }
    return out;
}

std::optional<std::int64_t> fuelCost(double tons, std::int64_t pricePerTon) {
    // The product is rounded once, after the multiplication, so part tons are charged: 40.25 tons
    // at 500 cost 20125.
    return checkedRoundToInt64(tons * static_cast<double>(pricePerTon));
}

std::string refuelTonsText(double tons) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, tons);
    std::string text(buffer, result.ptr);
    // A whole value such as 40 is written without a point and gets \".0\". Text with a point, an
    // exponent, or the \"n\" of inf and nan is left alone.
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

double freeMainTankCapacity(const ShipManifest& manifest, const ShipDesign* ship) {
    const double capacity = ship == nullptr ? 0 : ship->totalFuelTons();
    // Tanks holding more than the design's capacity count as full, and so does a missing ship,
    // whose capacity is 0.
    return std::max(capacity - mainTankFuel(manifest), 0.0);
}

RefuelButtons refuelButtons(const Campaign* campaign, const HexData* hex, TravelState state, const ShipDesign* ship) {
    RefuelButtons out;
    if (campaign == nullptr)
        return out;
    const FuelAvailability where = fuelAvailability(hex, state, ship);
    const bool room = freeMainTankCapacity(campaign->manifest, ship) > 0;
    const bool canBuy = ship != nullptr && hex != nullptr && state != TravelState::hyperspace && room;
    out.refined = canBuy && where.refined;
    out.unrefined = canBuy && where.unrefined;
    // Needs no ship or hyperspace test here: `where.scoop` is already false in both cases.
    out.scoop = where.scoop && room;
    // Processing depends on neither place nor travel state, so it stays available in hyperspace
    // and with full tanks.
    out.process = ship != nullptr && ship->fuelProcessorTonnage > 0 && campaign->manifest.unrefinedFuelTons > 0;
    return out;
}

namespace {

// Minutes to load `tons` into a tank of `capacity`: a full load takes the die's hours.
std::int64_t loadMinutes(double tons, double capacity, std::int64_t die) {
    // 20 tons into a 40-ton tank with a die of 3 take 20 × 180 / 40 = 90 minutes; part minutes
    // round up. The capacity must be above zero, which callers ensure by stopping when nothing is
    // needed.
    return truncateToInt64(std::ceil(tons * static_cast<double>(die * 60) / capacity));
}

// Debits the cost; false, with no change, when it or the balance leaves 64 bits.
bool debit(Campaign& campaign, double tons, std::int64_t price) {
    // Scooped fuel has a price of 0 and leaves the credits alone.
    if (price <= 0)
        return true;
    const auto cost = fuelCost(tons, price);
    // A cost that does not fit gives no balance either, so the single test below covers both
    // failures. Only the range is checked: 100 credits less 500 leaves -400.
    const auto balance = cost ? checkedSub(campaign.commonCredits, *cost) : std::nullopt;
    if (!balance)
        return false;
    campaign.commonCredits = *balance;
    return true;
}

// Gives pointers into the manifest, refined first, so that a caller changes the stored amounts
// directly. Callers unpack the pair by position, so the order matters, and the pointers last only
// as long as the manifest.
std::pair<double*, double*> tankFields(ShipManifest& m, ShipManifest::AuxiliaryTank kind) {
    switch (kind) {
    case ShipManifest::AuxiliaryTank::dropTank: return {&m.dropTankRefinedFuelTons, &m.dropTankUnrefinedFuelTons};
    case ShipManifest::AuxiliaryTank::collapsibleTank:
        return {&m.collapsibleTankRefinedFuelTons, &m.collapsibleTankUnrefinedFuelTons};
    case ShipManifest::AuxiliaryTank::container: return {&m.containerRefinedFuelTons, &m.containerUnrefinedFuelTons};
    }
    return {&m.containerRefinedFuelTons, &m.containerUnrefinedFuelTons};
}

// Scooped fuel reads as \"unrefined\", matching the tank field it is added to.
const char* kindWord(FuelPurchase kind) { return kind == FuelPurchase::refined ? "refined" : "unrefined"; }

}  // namespace

// Always fills to capacity; there is no part load. With 10 of 40 tons aboard, refined fuel and a
// die of 2, it adds 30 tons, debits 15000 credits and takes 90 minutes.
std::optional<std::string> refuelMainTanks(Campaign& campaign, const ShipDesign* ship, bool hasSystem,
                                           TravelState state, FuelPurchase kind, std::int64_t die) {
    if (ship == nullptr || !hasSystem || state == TravelState::hyperspace)
        return std::nullopt;
    const double needed = freeMainTankCapacity(campaign.manifest, ship);
    if (!(needed > 0))
        return std::nullopt;
    // The debit is the last step that can refuse, so it comes before the fuel, the design ID and
    // the date change.
    if (!debit(campaign, needed, pricePerTon(kind)))
        return std::string(kOutOfRangeMessage);
    (kind == FuelPurchase::refined ? campaign.manifest.refinedFuelTons : campaign.manifest.unrefinedFuelTons) +=
        needed;
    // Ties the manifest to the campaign's current design once its fuel has changed; the early
    // returns leave the ID alone.
    campaign.manifest.shipDesignID = campaign.shipDesignID;
    const std::int64_t minutes = loadMinutes(needed, ship->totalFuelTons(), die);
    campaign.date = campaign.date.addingMinutes(minutes);
    return refuelTonsText(needed) + " tons of " + kindWord(kind) + " fuel added. Time advanced by " +
           campaignDurationText(minutes) + ".";
}

std::optional<std::string> processFuel(Campaign& campaign, const ShipDesign* ship) {
    if (ship == nullptr || ship->fuelProcessorTonnage <= 0)
        return std::nullopt;
    // Tons per day, and above zero because of the check above, so the division for the minutes is
    // defined. Two tons of processors give 40 a day.
    const double rate = static_cast<double>(ship->fuelProcessorTonnage) * kFuelPerProcessorTonPerDay;
    const double amount = std::min(campaign.manifest.unrefinedFuelTons, rate);
    if (!(amount > 0))
        return std::nullopt;
    campaign.manifest.unrefinedFuelTons -= amount;
    campaign.manifest.refinedFuelTons += amount;
    campaign.manifest.shipDesignID = campaign.shipDesignID;
    // The clock moves by the share of a day used: 30 tons at 40 a day take 1080 minutes, or 18
    // hours.
    const std::int64_t minutes = truncateToInt64(std::ceil(amount / rate * 24 * 60));
    campaign.date = campaign.date.addingMinutes(minutes);
    return "Processed " + refuelTonsText(amount) + " tons of fuel. Time advanced by " + campaignDurationText(minutes) +
           ".";
}

// Only the drop tank's capacity depends on the manifest as well as the design; the other two come
// from the design alone.
double auxiliaryTankCapacity(const ShipDesign* ship, const ShipManifest& manifest, ShipManifest::AuxiliaryTank kind) {
    if (ship == nullptr)
        return 0;
    switch (kind) {
    case ShipManifest::AuxiliaryTank::dropTank: return dropTankCapacity(ship, manifest);
    case ShipManifest::AuxiliaryTank::collapsibleTank:
        return static_cast<double>(ship->collapsibleFuelTankCapacityTons);
    case ShipManifest::AuxiliaryTank::container:
        return static_cast<double>(ship->highGuard.fuelCargoContainerCapacityTons);
    }
    return 0;
}

double auxiliaryTankFuel(const ShipManifest& manifest, ShipManifest::AuxiliaryTank kind) {
    switch (kind) {
    case ShipManifest::AuxiliaryTank::dropTank: return dropTankFuel(manifest);
    case ShipManifest::AuxiliaryTank::collapsibleTank:
        return manifest.collapsibleTankRefinedFuelTons + manifest.collapsibleTankUnrefinedFuelTons;
    case ShipManifest::AuxiliaryTank::container:
        return manifest.containerRefinedFuelTons + manifest.containerUnrefinedFuelTons;
    }
    return 0;
}

std::string auxiliaryTankLevelText(const ShipDesign* ship, const ShipManifest& manifest,
                                   ShipManifest::AuxiliaryTank kind) {
    // Both figures lose their fraction for display only: 12.9 tons shows as 12.
    return std::string(auxiliaryTankName(kind)) + " " + std::to_string(truncateToInt64(auxiliaryTankFuel(manifest, kind))) +
           "/" + std::to_string(truncateToInt64(auxiliaryTankCapacity(ship, manifest, kind))) + " tons";
}

TankButtons tankButtons(const Campaign& campaign, const HexData* hex, TravelState state, const ShipDesign* ship,
                        ShipManifest::AuxiliaryTank kind) {
    TankButtons out;
    const ShipManifest& m = campaign.manifest;
    const double capacity = auxiliaryTankCapacity(ship, m, kind);
    const double fuel = auxiliaryTankFuel(m, kind);
    const FuelAvailability where = fuelAvailability(hex, state, ship);
    const bool canBuy = ship != nullptr && hex != nullptr && state != TravelState::hyperspace && fuel < capacity;
    out.refined = canBuy && where.refined;
    out.unrefined = canBuy && where.unrefined;
    out.scoop = where.scoop && capacity - fuel > 0;
    // The last button differs by kind. A drop tank can be jettisoned once, when empty; the others
    // need fuel to move and room in the main tanks.
    if (kind == ShipManifest::AuxiliaryTank::dropTank)
        out.last = !m.dropTankJettisoned && !(fuel > 0);
    else
        out.last = fuel > 0 && freeMainTankCapacity(m, ship) > 0;
    return out;
}

std::optional<std::string> refuelAuxiliaryTank(Campaign& campaign, const ShipDesign* ship, bool hasSystem,
                                               TravelState state, ShipManifest::AuxiliaryTank kind,
                                               FuelPurchase purchase, std::int64_t die) {
    if (!hasSystem || state == TravelState::hyperspace)
        return std::nullopt;
    const double capacity = auxiliaryTankCapacity(ship, campaign.manifest, kind);
    // A missing ship needs no test of its own: its capacity is 0, so nothing is needed and the
    // call ends below.
    const double needed = std::max(capacity - auxiliaryTankFuel(campaign.manifest, kind), 0.0);
    if (!(needed > 0))
        return std::nullopt;
    if (!debit(campaign, needed, pricePerTon(purchase)))
        return std::string(kOutOfRangeMessage);
    const auto [refined, unrefined] = tankFields(campaign.manifest, kind);
    *(purchase == FuelPurchase::refined ? refined : unrefined) += needed;
    campaign.manifest.shipDesignID = campaign.shipDesignID;
    // Timed against this tank's own capacity, so filling a small tank from empty takes the die's
    // full hours too.
    const std::int64_t minutes = loadMinutes(needed, capacity, die);
    campaign.date = campaign.date.addingMinutes(minutes);
    return refuelTonsText(needed) + " tons of " + kindWord(purchase) + " fuel added to the " +
           std::string(auxiliaryTankName(kind)) + ". Time advanced by " + campaignDurationText(minutes) + ".";
}

std::optional<std::string> jettisonDropTank(Campaign& campaign) {
    ShipManifest& m = campaign.manifest;
    // Compared with exact zero, so even a trace of fuel blocks the jettison.
    if (m.dropTankRefinedFuelTons + m.dropTankUnrefinedFuelTons != 0)
        return std::nullopt;
    m.dropTankJettisoned = true;
    return std::string("Drop tank jettisoned.");
}

std::optional<std::string> transferTankFuelToMain(Campaign& campaign, const ShipDesign* ship,
                                                  ShipManifest::AuxiliaryTank kind) {
    ShipManifest& m = campaign.manifest;
    // Left unclamped, since the next test turns away overfull tanks and a missing ship alike.
    const double free = (ship == nullptr ? 0 : ship->totalFuelTons()) - mainTankFuel(m);
    if (!(free > 0))
        return std::nullopt;
    const auto [refined, unrefined] = tankFields(m, kind);
    // With 10 tons free, 6 refined and 9 unrefined in the tank, 6 refined and then 4 unrefined
    // move, leaving 5. The lower bound of 0 keeps a negative amount from pulling fuel back out of
    // the main tanks.
    const double r = std::max(0.0, std::min(*refined, free));
    *refined -= r;
    m.refinedFuelTons += r;
    const double u = std::max(0.0, std::min(*unrefined, free - r));
    *unrefined -= u;
    m.unrefinedFuelTons += u;
    // With r and u both 0 the steps above changed no amount, so none is still a truthful answer.
    if (!(r + u > 0))
        return std::nullopt;
    m.shipDesignID = campaign.shipDesignID;
    return "Transferred " + std::to_string(truncateToInt64(r + u)) + " tons of fuel from the " +
           std::string(auxiliaryTankName(kind)) + " to the main tanks.";
}

// Without a ship the tech level reads as 0.
std::string jettisonHelp(const ShipDesign* ship) {
    return "Jumping on drop tank fuel applies DM-15 + TL" + std::to_string(ship == nullptr ? 0 : ship->techLevel) +
           " to the Engineer (J-drive) check. Once empty, jettison to shed its mass \u2014 a jettisoned tank can never be "
           "filled again.";
}

}  // namespace orv
