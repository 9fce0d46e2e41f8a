// Crew, salaries, life support and berths of a design.

#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>

namespace orv {

namespace {

// Monthly life support, credits.
constexpr double kPerStateroom = 1'000;
// Charged for each of peopleAboard(), on top of the stateroom charge: 10 singly occupied
// staterooms with a crew of 8 cost 10,000 for the rooms and 10,000 for the people.
constexpr double kPerPerson = 1'000;
constexpr double kPerLowBerth = 100;
constexpr double kPerHighStateroom = 3'000;
constexpr double kPerLuxuryStateroom = 5'000;
constexpr double kPerBarracksPassenger = 500;
constexpr double kPerBrigUnit = 4'000;
constexpr double kPerCabinTon = 250;
constexpr double kPerStableTon = 250;

bool military(const ShipDesign& d) {
    return d.crewType == CrewType::military;
}

// × the crew size factor, rounded up.
std::int64_t reduced(const ShipDesign& d, std::int64_t count) {
    // Any positive count stays at least 1, as the rounding comes after the scaling: 3 × 0.75 =
    // 2.25 gives 3.
    return ceilToInt64(real(count) * d.crewSizeFactor());
}

// One for each started block of tonsEach: 1,000 tons at 1,000 each gives 1, and 1,001 tons gives
// 2.
std::int64_t perStartedTons(std::int64_t tonnage, double tonsEach) {
    return ceilToInt64(real(tonnage) / tonsEach);
}

// Gunners for one mount, before the size factor. Only the presence of a turret weapon matters, so
// a triple turret needs the same crew with one weapon as with three. Bays need the same number for
// either crew type.
std::int64_t gunnersFor(const WeaponMount& mount, bool military) {
    switch (mount.mountType) {
        case WeaponMountType::fixedMount:
        case WeaponMountType::singleTurret:
        case WeaponMountType::doubleTurret:
        case WeaponMountType::tripleTurret:
            // An empty turret needs no gunner.
            return mount.turretWeaponCount >= 1 ? (military ? 2 : 1) : 0;
        case WeaponMountType::barbette:
            return military ? 2 : 1;
        case WeaponMountType::smallBay:
            return 1;
        case WeaponMountType::mediumBay:
            return 2;
        case WeaponMountType::largeBay:
            return 4;
        case WeaponMountType::none:
            return 0;
    }
    // Reached only by a value outside the enumerators. The switch has no default label, which lets
    // a compiler warn when a new mount type is not handled.
    return 0;
}

// From 2 (commercial, no jump drive) to 5 (military with one). It never goes through reduced(), so
// a large hull doesn't shrink it.
std::int64_t commandCrew(const ShipDesign& d) {
    return (military(d) ? 4 : 2) + (d.hasJumpDrive ? 1 : 0);
}

}  // namespace

// Tonnage is a whole number, so the bands meet without gaps although their tests mix <= and <:
// 19,999 gives 0.75, 20,000 gives 0.67, 50,000 gives 0.5 and 100,000 gives 0.33.
double ShipDesign::crewSizeFactor() const {
    if (tonnage <= 5'000)
        return 1;
    if (tonnage <= 19'999)
        return 0.75;
    if (tonnage < 50'000)
        return 0.67;
    if (tonnage <= 99'999)
        return 0.5;
    return 0.33;
}

// One engineer per started 35 tons of all drives and the plant together. Summing first matters:
// two parts of 10 tons need one engineer, not one each.
std::int64_t ShipDesign::engineerCount() const {
    const double driveAndPlantTons =
        manoeuvreDriveTonnage() + reactionDriveTonnage() + jumpDriveTonnage() + real(powerPlantTonnage);
    return reduced(*this, ceilToInt64(driveAndPlantTons / 35));
}

std::int64_t ShipDesign::maintenanceCrewCount() const {
    return reduced(*this, perStartedTons(tonnage, military(*this) ? 500 : 1'000));
}

std::int64_t ShipDesign::gunnerCount() const {
    std::int64_t gunners = 0;
    if (weaponMounts) {
        for (const WeaponMount& mount : *weaponMounts)
            gunners = saturatingAdd(gunners, gunnersFor(mount, military(*this)));
    }
    // Scaled once, on the sum: five gunners at 0.75 make 3.75, so 4. Scaling mount by mount would
    // round each one up and keep all 5.
    return reduced(*this, gunners);
}

// Rounds twice, before and after the factor: 10,000 military tons give 10, then 7.5, then 8.
std::int64_t ShipDesign::administratorCount() const {
    return reduced(*this, perStartedTons(tonnage, military(*this) ? 1'000 : 2'000));
}

std::int64_t ShipDesign::sensorOperatorCount() const {
    // Tripled before rounding: 8,000 military tons need 4, not 3.
    const double operators = real(tonnage) / 7'500 * (military(*this) ? 3 : 1);
    return reduced(*this, ceilToInt64(operators));
}

namespace {

// Every count at once: the counts that follow the core crew would otherwise compute it again and
// again (the designer asks for all of them on each edit).
struct Roster {
    std::int64_t engineers, maintenance, gunners, administrators, sensorOperators;
    std::int64_t core, stewards, base, medics, officers;
};

// Command crew + the five reduced counts.
std::int64_t coreOf(const ShipDesign& d, const Roster& r) {
    // The five counts in r must already be filled in, so handsOf calls this last.
    std::int64_t core = commandCrew(d);
    for (std::int64_t count : {r.engineers, r.maintenance, r.gunners, r.administrators, r.sensorOperators})
        core = saturatingAdd(core, count);
    return core;
}

Roster handsOf(const ShipDesign& d) {
    Roster r{};
    r.engineers = d.engineerCount();
    r.maintenance = d.maintenanceCrewCount();
    r.gunners = d.gunnerCount();
    r.administrators = d.administratorCount();
    r.sensorOperators = d.sensorOperatorCount();
    r.core = coreOf(d, r);
    return r;
}

// The public count methods call this function, so it must not call stewardCount(), medicCount() or
// the like in turn, or the calls would never end.
Roster rosterOf(const ShipDesign& d) {
    Roster r = handsOf(d);

    // Berths left once the headcount is bunked; negative when the crew outnumbers them.
    const std::int64_t headcount = d.overrideActualCrewCount ? d.actualCrewCount : r.core;
    // Measured against the core crew and not the total, because the total includes the stewards,
    // who are themselves derived from this number.
    const std::int64_t spare = saturatingSub(d.berths(), headcount);
    const std::int64_t inStaterooms = saturatingAdd(d.highStateroomCount, d.luxuryStateroomCount);
    r.stewards = inStaterooms >= 1 ? ceilToInt64(real(inStaterooms) / 10) : 0;
    // With 20 berths and a core crew of 5, the 15 spare berths add one steward. The test keeps a
    // large negative spare from taking stewards away.
    if (spare > 0)
        r.stewards = saturatingAdd(r.stewards, ceilToInt64(real(spare) / 100));
    r.base = saturatingAdd(r.core, r.stewards);

    // Passengers count for the medics of a commercial crew only.
    std::int64_t passengers = 0;
    if (!military(d))
        passengers = saturatingAdd(inStaterooms, std::max<std::int64_t>(0, spare));
    // One per started 120 people: a base crew of 100 with 30 passengers needs 2 medics if
    // commercial, but 1 if military.
    r.medics = ceilToInt64(real(saturatingAdd(r.base, passengers)) / 120);
    r.officers = r.base / (military(d) ? 10 : 20);  // truncated
    return r;
}

// The base already contains the core crew and the stewards, so only medics and officers are added.
std::int64_t totalOf(const Roster& r) {
    return saturatingAdd(saturatingAdd(r.base, r.medics), r.officers);
}

}  // namespace

std::int64_t ShipDesign::stewardCount() const {
    return rosterOf(*this).stewards;
}

std::int64_t ShipDesign::coreCrewCount() const {
    return handsOf(*this).core;
}

std::int64_t ShipDesign::baseCrewCount() const {
    return rosterOf(*this).base;
}

std::int64_t ShipDesign::medicCount() const {
    return rosterOf(*this).medics;
}

std::int64_t ShipDesign::officerCount() const {
    return rosterOf(*this).officers;
}

std::int64_t ShipDesign::totalCrewCount() const {
    return totalOf(rosterOf(*this));
}

// A stated crew replaces the computed one outright, even when it is zero.
std::int64_t ShipDesign::crewAboard() const {
    return overrideActualCrewCount ? actualCrewCount : totalCrewCount();
}

// Ordinary staterooms only: high and luxury staterooms and low berths are not included.
std::int64_t ShipDesign::berths() const {
    return doubleOccupancy ? saturatingMul(stateroomCount, 2) : stateroomCount;
}

// Must match the headcount in rosterOf, so that middlePassengers() agrees with the spare berths
// used for stewards. Unlike crewAboard(), it falls back to the core crew, not the total.
std::int64_t ShipDesign::crewHeadcount() const {
    return overrideActualCrewCount ? actualCrewCount : coreCrewCount();
}

std::int64_t ShipDesign::middlePassengers() const {
    return std::max<std::int64_t>(0, saturatingSub(berths(), crewHeadcount()));
}

std::int64_t ShipDesign::peopleAboard() const {
    return std::max(crewAboard(), berths());
}

double ShipDesign::monthlySalaries() const {
    // Always the computed counts, never the stated crew.
    const Roster r = rosterOf(*this);
    // The starting sum covers the command crew, which has no count in the roster; the jump drive's
    // extra hand is paid just below.
    double salaries = military(*this) ? 28'000 : 16'000;
    if (hasJumpDrive)
        salaries += 5'000;
    salaries += real(r.engineers) * 4'000;
    salaries += real(r.maintenance) * 1'000;
    salaries += real(r.gunners) * 2'000;
    salaries += real(r.stewards) * 2'000;
    salaries += real(r.administrators) * 1'500;
    salaries += real(r.sensorOperators) * 4'000;
    salaries += real(r.medics) * 4'000;
    salaries += real(r.officers) * 5'000;
    return salaries;
}

// The same nine charges as monthlyLifeSupportCost(), grouped for a breakdown. A changed or added
// charge has to go into both, or the parts no longer add up to the cost.
ShipDesign::LifeSupportParts ShipDesign::monthlyLifeSupportParts() const {
    LifeSupportParts parts{};
    parts.staterooms = kPerStateroom * real(stateroomCount);
    parts.peopleAboard = kPerPerson * real(peopleAboard());
    parts.lowBerths = kPerLowBerth * real(lowBerthCount);
    parts.otherQuarters =
        kPerBarracksPassenger * real(highGuard.barracksPassengerCount) +
        kPerBrigUnit * real(highGuard.brigUnitCount) + kPerCabinTon * real(highGuard.cabinSpaceTons) +
        kPerStableTon * real(highGuard.stableTons) + kPerHighStateroom * real(highStateroomCount) +
        kPerLuxuryStateroom * real(luxuryStateroomCount);
    return parts;
}

double ShipDesign::monthlyLifeSupportCost() const {
    // Emergency low berths cost nothing.
    double cost = kPerStateroom * real(stateroomCount);
    cost += kPerPerson * real(peopleAboard());
    cost += kPerLowBerth * real(lowBerthCount);
    cost += kPerHighStateroom * real(highStateroomCount);
    cost += kPerLuxuryStateroom * real(luxuryStateroomCount);
    cost += kPerBarracksPassenger * real(highGuard.barracksPassengerCount);
    cost += kPerBrigUnit * real(highGuard.brigUnitCount);
    cost += kPerCabinTon * real(highGuard.cabinSpaceTons);
    cost += kPerStableTon * real(highGuard.stableTons);
    return cost;
}

// A quarter of the room space at 4, 6 and 10 tons a room: 10 staterooms and 2 high staterooms give
// (40 + 12) × 0.25 = 13.
double ShipDesign::recommendedCommonAreaTonnage() const {
    return (real(stateroomCount) * 4 + real(highStateroomCount) * 6 + real(luxuryStateroomCount) * 10) * 0.25;
}

std::int64_t ShipDesign::emergencyLowBerthCapacity() const {
    return saturatingMul(emergencyLowBerthCount, 4);
}

}  // namespace orv
