// The totals of a design: tons used, price, running costs and the power allocation in jump.

#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>

namespace orv {

namespace {

// The floor of 10 tons holds up to a 500-ton hull, where 5 + 5 reaches it; 1,000 tons need 15.
// Tonnage and cost both call this, so the two stay in step.
double ramscoopTonnage(const ShipDesign& d) {
    return std::max(10.0, 0.01 * real(d.tonnage) + 5);
}

}  // namespace

std::int64_t wholeCredits(double credits) {
    return truncateToInt64(credits);
}

// Adds up what each component's own method reports. The result may exceed the hull, as nothing is
// capped here. A new component that takes room and costs money has to be added here and in
// totalCost().
double ShipDesign::totalTonnageUsed() const {
    const double raw = real(tonnage);
    double tons = armourTonnage();
    if (stealth == StealthType::basic)
        tons += 0.02 * raw;  // the other grades take no room
    tons += manoeuvreDriveTonnage();
    tons += reactionDriveTonnage();
    tons += jumpDriveTonnage();
    tons += real(powerPlantTonnage);
    tons += totalFuelTons();
    tons += bridgeTonnage();
    tons += weaponMountsTonnage();
    tons += optionalSystemsTonnage();
    tons += 4 * real(stateroomCount);
    tons += real(commonAreaTonnage);
    tons += 0.5 * real(lowBerthCount);
    tons += real(emergencyLowBerthCount);
    tons += sensorTonnage();
    // The High Guard options that follow the hull or another component.
    if (highGuard.adjustableHullTier == AdjustableHullTier::tl12)
        tons += 0.05 * raw;
    else if (highGuard.adjustableHullTier == AdjustableHullTier::tl15)
        tons += 0.01 * raw;
    if (highGuard.hasPressureHull)
        tons += 0.25 * raw;
    if (highGuard.hasSolarSail)
        tons += 0.05 * raw;
    if (highGuard.hasTowCable)
        tons += 0.01 * raw;
    if (highGuard.hasRamscoops)
        tons += ramscoopTonnage(*this);
    // A tenth of the main plant's tonnage; totalCost() likewise charges a tenth of the plant's
    // price.
    if (highGuard.hasEmergencyPowerSystem)
        tons += 0.1 * real(powerPlantTonnage);
    if (highGuard.hasMetalHydrideStorage)
        tons += totalFuelTons();  // the storage takes as much room again as the fuel
    tons += highGuard.totalTonnage();
    return tons;
}

// An overfull design gives 0, not a negative number, so compare totalTonnageUsed() with the
// tonnage to find out by how much it is over.
double ShipDesign::cargoSpace() const {
    return std::max(0.0, real(tonnage) - totalTonnageUsed());
}

double ShipDesign::totalCost() const {
    const double raw = real(tonnage);
    // Kept apart because the options further down are priced as shares of the bare hull, without
    // armour or hull options. The plant's price is kept for the same reason.
    const double hullPrice = hullCost();
    const double plantPrice = powerPlantCost();
    double cost = hullPrice;
    cost += armourCost();
    cost += hullOptionsCost();
    cost += manoeuvreDriveCost();
    cost += reactionDriveCost();
    cost += jumpDriveCost();
    cost += plantPrice;
    cost += bridgeCost();
    cost += computersCost();
    cost += software.totalCost();
    cost += sensorCost();
    cost += weaponsCost();
    cost += optionalSystemsCost();
    cost += 500'000 * real(stateroomCount);
    cost += 100'000 * real(commonAreaTonnage);
    cost += 50'000 * real(lowBerthCount);
    cost += 1'000'000 * real(emergencyLowBerthCount);
    // The High Guard options that follow the hull or another component.
    if (highGuard.adjustableHullTier == AdjustableHullTier::tl12)
        cost += 0.1 * hullPrice;
    else if (highGuard.adjustableHullTier == AdjustableHullTier::tl15)
        cost += 1.0 * hullPrice;
    if (highGuard.hasPressureHull)
        cost += 10 * hullPrice;
    // A percentage, not a fraction: 30 on a hull of 10,000,000 adds 3,000,000.
    cost += hullPrice * real(highGuard.modularHullPercentage) / 100;
    // Priced by the tons the sail takes: 5 % of 200 tons is 10, at 200,000 each 2,000,000. The
    // share must match the one in totalTonnageUsed().
    if (highGuard.hasSolarSail)
        cost += 0.05 * raw * 200'000;
    if (highGuard.hasTowCable)
        cost += 0.01 * raw * 5'000;
    if (highGuard.hasRamscoops)
        cost += ramscoopTonnage(*this) * 250'000;  // at least 10 tons, so at least 2,500,000
    if (highGuard.hasEmergencyPowerSystem)
        cost += 0.1 * plantPrice;
    if (highGuard.hasMetalHydrideStorage)
        cost += totalFuelTons() * 200'000;
    cost += highGuard.totalCost();
    cost += carriedCraftPrice.value_or(0);
    return cost;
}

// The discount covers the whole sum, including software and the carried craft.
double ShipDesign::discountedPrice() const {
    const double cost = totalCost();
    return applyTenPercentDiscount ? cost * 0.9 : cost;
}

// Follows the discounted price, so the discount lowers the upkeep too: 130,000,000 gives 10,000 a
// month.
double ShipDesign::monthlyMaintenance() const {
    return discountedPrice() / 13'000;
}

// Integer division, so only full hundreds count: 99 tons give 0 and 250 give 2.
std::int64_t ShipDesign::freeAirlocks() const {
    return tonnage / 100;
}

// Hands out the plant's output in a fixed order, each system taking its share from what the
// earlier ones left. The list is empty without a jump drive.
std::vector<PowerAllocationEntry> ShipDesign::powerAllocationEntries() const {
    std::vector<PowerAllocationEntry> entries;
    if (!hasJumpDrive)
        return entries;
    using Supply = PowerAllocationEntry::Status;
    const double jumpPower = effectiveHullTonnage() * 0.1 * real(jumpDriveRating);
    // May start negative: the jump drive is always powered.
    double available = powerPlantOutput() - jumpPower;
    entries.push_back({"Jump Drive", jumpPower, Supply::full});

    // Ties go to the better status: a system that needs exactly what is left is powered.
    const double basicFull = basicSystemsPower();
    const double basicHalf = basicFull * 0.5;
    Supply basic = Supply::off;
    // With an output of 100 and a jump drawing 40, 60 remain. Basic systems of 40 run in full and
    // leave 20; with 30 remaining they would run at half, and with 10 they would be off.
    if (basicFull <= available) {
        basic = Supply::full;
        available -= basicFull;
    } else if (basicHalf <= available) {
        basic = Supply::half;
        available -= basicHalf;
    }
    // The entry carries the full need even when only half is granted; the status tells how much is
    // supplied.
    entries.push_back({"Basic Ship Systems", basicFull, basic});
    // Not needed in jump space.
    entries.push_back({"Manoeuvre Drive", manoeuvreDrivePower(), Supply::off});

    const auto optional = [&](const char* label, double full) {
        // Written as a negation so that NaN is dropped along with zero and negative needs.
        if (!(full > 0))
            return;
        if (full <= available) {
            entries.push_back({label, full, Supply::full});
            available -= full;
        } else {
            // Takes nothing from `available`, so a smaller system later in the list may still be
            // powered after a larger one was refused.
            entries.push_back({label, full, Supply::off});
        }
    };
    // The order of these calls is the order of priority; moving one changes which systems stay on
    // when power is short.
    optional("Low Berths", lowBerthsPower());
    optional("Sensors", sensorPower());
    optional("High Guard Options", highGuard.totalPower());
    optional("Optional Systems", optionalSystemsPower());
    optional("Weapons", weaponsPower());
    return entries;
}

bool ShipDesign::basicSystemsOffDuringJump() const {
    for (const PowerAllocationEntry& entry : powerAllocationEntries()) {
        // Finds the entry by its text, so the label must stay identical to the one
        // powerAllocationEntries() writes. Half power counts as not off.
        if (entry.label == "Basic Ship Systems")
            return entry.status == PowerAllocationEntry::Status::off;
    }
    return false;
}

}  // namespace orv
