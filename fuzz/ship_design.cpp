// A round-trip oracle for a ship design: whatever the reader accepts, the writer must write, and
// the reader must read back to an equal design with an equal hash, which then writes the same
// bytes again. A refusal always says why. Every statistic of what it accepts is computed too, so
// the sanitizers see the rules run on any values a file can hold.

#include "core/ships/model/ShipDesign.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

namespace {

// Keeps the results alive, so nothing is optimised away.
volatile double sink = 0;

// Adds 1 to sink for a number and 0 for a NaN. The result is of no interest; what matters is that
// each argument has to be computed before the call. A NaN is not added as it stands, because sink
// would then stay NaN for the rest of the process.
void touch(double value) {
    // Written out in full because compound assignment to a volatile is deprecated since C++20.
    sink = sink + (std::isnan(value) ? 0 : 1);
}

// Runs the rules on a decoded design and throws the answers away: no value is judged here, so an
// odd but defined result passes and only a fault inside a rule stops the run.
void computeEveryStatistic(const orv::ShipDesign& d) {
    // The whole list is evaluated, left to right, before the first pass of the loop. Tonnages and
    // power go through wholeCredits along with the prices, so the rounding also meets values that
    // are not money.
    for (double value : {d.effectiveHullTonnage(),
                         d.armourTonnage(),
                         d.hullOptionsCost(),
                         d.hullCost(),
                         d.armourCost(),
                         d.manoeuvreDriveTonnage(),
                         d.reactionDriveTonnage(),
                         d.jumpDriveTonnage(),
                         d.manoeuvreDriveCost(),
                         d.reactionDriveCost(),
                         d.jumpDriveCost(),
                         d.manoeuvreDrivePower(),
                         d.jumpDrivePower(),
                         d.basicSystemsPower(),
                         d.sensorPower(),
                         d.lowBerthsPower(),
                         d.optionalSystemsPower(),
                         d.totalPowerRequired(),
                         d.powerPlantOutput(),
                         d.powerPlantCost(),
                         d.jumpFuelTons(),
                         d.powerPlantFuelTons(),
                         d.reactionFuelTons(),
                         d.totalFuelTons(),
                         d.jumpFuelForDistance(d.jumpDriveRating),
                         d.bridgeTonnage(),
                         d.bridgeCost(),
                         d.primaryComputerCost(),
                         d.backupComputerCost(),
                         d.computersCost(),
                         d.sensorTonnage(),
                         d.sensorCost(),
                         d.weaponMountsTonnage(),
                         d.weaponsCost(),
                         d.weaponsPower(),
                         d.optionalSystemsTonnage(),
                         d.optionalSystemsCost(),
                         d.holographicControlsCost(),
                         d.crewSizeFactor(),
                         d.monthlySalaries(),
                         d.monthlyLifeSupportCost(),
                         d.recommendedCommonAreaTonnage(),
                         d.totalTonnageUsed(),
                         d.cargoSpace(),
                         d.totalCost(),
                         d.discountedPrice(),
                         d.monthlyMaintenance(),
                         d.highGuard.totalTonnage(),
                         d.highGuard.totalCost(),
                         d.highGuard.totalPower(),
                         d.monthlyLifeSupportParts().otherQuarters})
        touch(static_cast<double>(orv::wholeCredits(value)));
    // A loop over a braced list compiles only if all its elements have one type, so the counts
    // cannot join the list above. A statistic of yet another type needs a touch of its own, as the
    // ones below have.
    for (std::int64_t count : {d.hullPoints(),
                               d.maximumArmourProtection(),
                               d.combinedThrust(),
                               d.bridgeDM(),
                               d.primaryJumpProcessing(),
                               d.backupJumpProcessing(),
                               d.hardpointsAvailable(),
                               d.hardpointsUsed(),
                               d.engineerCount(),
                               d.maintenanceCrewCount(),
                               d.gunnerCount(),
                               d.administratorCount(),
                               d.sensorOperatorCount(),
                               d.stewardCount(),
                               d.medicCount(),
                               d.officerCount(),
                               d.coreCrewCount(),
                               d.baseCrewCount(),
                               d.totalCrewCount(),
                               d.crewAboard(),
                               d.berths(),
                               d.crewHeadcount(),
                               d.middlePassengers(),
                               d.peopleAboard(),
                               d.emergencyLowBerthCapacity(),
                               d.freeAirlocks(),
                               d.software.totalBandwidth(),
                               orv::maximumManoeuvreThrust(d.techLevel),
                               orv::maximumReactionThrust(d.techLevel),
                               orv::maximumJumpRating(d.techLevel),
                               orv::hardpointsAvailable(d.tonnage),
                               d.maximumConcealedCompartmentTonnage(),
                               d.highGuard.biospherePassengerCount()})
        touch(static_cast<double>(count));
    // Joined with + because it evaluates all three calls; with || the first true one would skip
    // the rest.
    touch(d.needsPowerDownForJump() + d.softwareFitsComputer() + d.basicSystemsOffDuringJump());
    // A tonnage with no smaller bridge gives an empty result, which counts as 0 here.
    touch(orv::bridgeTonnage(d.tonnage) + orv::smallerBridgeTonnage(d.tonnage).value_or(0) +
          d.software.totalCost());
    for (const orv::PowerAllocationEntry& entry : d.powerAllocationEntries())
        touch(entry.drawnPower());
    touch(static_cast<double>(d.optionalSystemsSummary().size() + d.highGuard.summaryLines().size()));
    touch(orv::cargoCraneTonnage(d.cargoCraneCargoSpaceTons) + orv::cargoCraneCost(d.cargoCraneCargoSpaceTons));
    // A design may hold no mount list at all, which differs from an empty one, and then there is
    // nothing to dereference.
    if (d.weaponMounts) {
        // The hardpoints are asked of the design rather than the mount. A mount type without a
        // turret capacity adds 0.
        for (const orv::WeaponMount& mount : *d.weaponMounts)
            touch(mount.tonnage() + mount.cost() + mount.weaponsCost() + mount.power() +
                  static_cast<double>(mount.minimumTechLevel() + d.mountHardpoints(mount) +
                                      orv::turretWeaponCapacity(mount.mountType).value_or(0)));
    }
}

// Reports a broken promise and ends the process with a trap, which the fuzzer records as a crash.
// As it never returns, the code after each check may dereference the result. The detail is printed
// by length, since a string_view need not end in a null.
[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

}  // namespace

// The fuzzer calls this many times in one process. The bytes may be empty and have no terminator,
// so they are passed on as a view with a length, valid only during this call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto design = orv::decodeShipDesign(text);
    if (!design.ok()) {
        // Refusing the input is a normal outcome, and only a refusal with an empty reason is a
        // fault.
        if (design.error().empty())
            fault("a failure without a reason");
        return 0;
    }
    // Done before writing, so the rules run even on a design the writer would then refuse.
    computeEveryStatistic(*design);
    auto encoded = orv::encodeShipDesign(*design);
    if (!encoded.ok())
        fault("what was read does not write:", encoded.error());
    auto reread = orv::decodeShipDesign(*encoded);
    if (!reread.ok())
        fault("what was written does not read:", reread.error());
    if (!(*reread == *design))
        fault("the design read back differs");
    // Reached only once the two designs are equal, so a mismatch means the hash depends on
    // something equality ignores, which would break lookups in unordered containers.
    if (std::hash<orv::ShipDesign>{}(*reread) != std::hash<orv::ShipDesign>{}(*design))
        fault("the design read back hashes otherwise");
    auto again = orv::encodeShipDesign(*reread);
    // The second text is compared with the first, not with the input, which may spell the same
    // design differently. This also catches a change that equality overlooks. The ok() test comes
    // first so that a failed result is not dereferenced.
    if (!again.ok() || *again != *encoded)
        fault("the design read back writes other bytes");
    return 0;
}
