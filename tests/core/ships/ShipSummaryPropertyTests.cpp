// The summary against the model over many random designs: its figures must add up to the model's
// totals, so that the panel cannot drift from what the designer and the other screens compute.

#include "core/ships/ShipSummary.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"

#include "SummaryLookup.h"
#include "model/ShipFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::isShown;
using testing::lineOf;
using testing::shownLines;

// Makes designs from one seeded engine. Every draw moves the engine on, so adding, removing or
// reordering a line in next() changes the rest of that design and all designs after it, and with
// them the counts the test expects at its end.
class RandomDesigns {
public:
    explicit RandomDesigns(std::uint64_t seed) : random_(seed) {}

    // A design as the designer could make it: counts in range, every kind of component, plants
    // from too small to ample. No hull coatings or High Guard options that follow the hull, whose
    // tons and prices have no row of their own.
    ShipDesign next() {
        ShipDesign d;
        d.tonnage = pick(10, 6'000);
        d.techLevel = pick(7, 15);
        // The number is how many enumerators to draw from, starting at zero, so 3 gives the values
        // 0, 1 and 2. It has to follow the enum: too small a number leaves the later values
        // untested.
        d.configuration = pickEnum<HullConfiguration>(3);
        d.armour = pickEnum<HullArmour>(5);
        d.armourProtection = pick(0, 10);
        d.manoeuvreDriveRating = pick(0, 12);
        d.hasReactionDrive = coin();
        d.reactionDriveRating = pick(0, 17);
        d.reactionDriveOperatingHours = pick(0, 20);
        d.hasJumpDrive = coin();
        d.jumpDriveRating = pick(0, 10);
        d.jumpsCarried = pick(0, 3);
        d.powerPlantType = pickEnum<PowerPlantType>(6);
        // From no plant at all up to a tenth of the hull: 0 or 1 ton for a 10-ton hull, up to 600
        // for 6,000 tons. The low end brings about designs that must power systems down for a
        // jump.
        d.powerPlantTonnage = pick(0, std::max<std::int64_t>(1, d.tonnage / 10));
        d.powerPlantFuelWeeks = pick(0, 16);
        d.useCockpit = coin(0.2);
        d.dualCockpit = coin();
        d.cockpitEjectorSeat = coin();
        d.smallerBridge = coin(0.3);
        d.commandBridge = coin(0.2);
        d.primaryComputer = pickEnum<ComputerModel>(14);
        d.primaryComputerJumpControlSpecialisation = coin();
        d.primaryComputerHardenedSystems = coin();
        d.hasBackupComputer = coin();
        d.backupComputer = pickEnum<ComputerModel>(14);
        d.sensorSuite = pickEnum<SensorSuite>(5);
        // One design in five keeps the default mounts instead of a drawn list, which may itself be
        // empty.
        if (coin(0.8)) {
            std::vector<WeaponMount> mounts;
            // The count is drawn once, when the loop starts, and then runs down to zero.
            for (std::int64_t i = pick(0, 6); i > 0; --i) {
                // Weapons for turrets, barbettes and bays are all filled in whatever the mount
                // type is, so the figures must hold with fields set that don't belong to the
                // chosen mount.
                WeaponMount m;
                m.mountType = pickEnum<WeaponMountType>(9);
                m.popUpMounting = coin(0.2);
                m.turretWeapon = pickEnum<TurretWeapon>(9);
                m.turretWeaponCount = pick(0, 3);
                m.barbetteWeapon = pickEnum<BarbetteWeapon>(9);
                m.bayWeapon = pickEnum<BayWeaponType>(11);
                mounts.push_back(m);
            }
            d.weaponMounts = std::move(mounts);
        }
        d.hasAerofins = coin(0.2);
        d.hasCargoCrane = coin(0.2);
        d.cargoCraneCargoSpaceTons = pick(0, 300);
        d.hasCargoScoop = coin(0.2);
        d.collapsibleFuelTankCapacityTons = small();
        d.concealedCompartmentTonnage = small();
        d.dockingSpaceTonnage = small();
        // Without a craft these fields keep their defaults; the cost check below reads an absent
        // price as zero.
        if (coin(0.2)) {
            d.carriedCraftName = "Launch";
            d.carriedCraftTonnage = pick(10, 40);
            d.carriedCraftPrice = static_cast<double>(pick(0, 20'000'000));
        }
        d.miningDronesTonnage = small();
        d.fuelProcessorTonnage = small();
        d.hasFuelScoop = coin();
        d.hasAirRaft = coin(0.2);
        d.highStateroomCount = small();
        d.hasHolographicControls = coin(0.2);
        d.hasHolographicHull = coin(0.1);
        d.laboratoryTonnage = small();
        d.hasLibrary = coin(0.2);
        // Component counts are drawn apart from the hull's tonnage, so a design may hold more than
        // fits. The totals must agree for those as well.
        d.luxuryStateroomCount = small();
        d.medicalBayCount = small();
        d.multiEnvironmentTonnage = small();
        d.crewType = pickEnum<CrewType>(2);
        d.overrideActualCrewCount = coin(0.2);
        d.actualCrewCount = pick(0, 60);
        d.stateroomCount = pick(0, 40);
        d.doubleOccupancy = coin(0.2);
        d.commonAreaTonnage = pick(0, 60);
        d.lowBerthCount = pick(0, 40);
        d.emergencyLowBerthCount = small();
        d.applyTenPercentDiscount = coin();
        HighGuardOptions& o = d.highGuard;
        o.barracksPassengerCount = small();
        o.brigUnitCount = small();
        o.cabinSpaceTons = small();
        o.stableTons = small();
        o.hasCountermeasuresSuite = coin(0.2);
        o.deepPenetrationScannerTons = small();
        o.sensorArrayEnhancement = pickEnum<SensorArrayEnhancement>(4);
        o.signalProcessingTier = pickEnum<SignalProcessingTier>(3);
        o.hasConcealedManoeuvreDrive = coin(0.2);
        o.workshopCount = small();
        d.software.jumpControlRating = pick(0, 6);
        d.software.evadeRating = pick(0, 3);
        d.software.antiHijackRating = pick(0, 2);
        return d;
    }

private:
    // Both ends are included. The standard fixes the engine's numbers but not how distributions
    // use them, so one seed gives the same designs only with the same standard library.
    std::int64_t pick(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }
    bool coin(double p = 0.5) { return std::bernoulli_distribution(p)(random_); }
    // Mostly none, sometimes a few.
    std::int64_t small() { return coin(0.7) ? 0 : pick(1, 6); }
    template <class E>
    E pickEnum(std::int64_t count) {
        // The cast isn't checked: a count above the number of enumerators would give values that
        // have no name.
        return static_cast<E>(pick(0, count - 1));
    }

    std::mt19937_64 random_;
};

// Adds the figures of one role's lines among those shown in a block. The keys in leftOut are for
// totals and other lines that would otherwise be counted twice or don't belong to the sum.
double figureSum(const ShipSummary& summary, std::string_view blockKey, ShipSummaryRole role,
                 std::initializer_list<std::string_view> leftOut = {}) {
    double sum = 0;
    for (const ShipSummaryLine* line : shownLines(summary, blockKey))
        if (line->role == role && std::find(leftOut.begin(), leftOut.end(), line->key) == leftOut.end())
            sum += line->figure;
    return sum;
}

// The tolerance grows with the figure, as rounding errors do: 5,000,000 credits may be off by
// 0.005. Below 1 it stays at 1e-9, so a model figure of zero doesn't demand exact equality.
void expectClose(double shown, double model, const char* what) {
    EXPECT_NEAR(shown, model, 1e-9 * std::max(1.0, std::abs(model))) << what;
}

// Compares two separate routes to each figure, the lines of the summary and the totals of the
// model, over 1,000 designs. The trace names the design's number, and the fixed seed brings the
// same design back on the next run.
TEST(ShipSummaryProperties, TheFiguresAddUpToTheModelsTotals) {
    TextServices::setLocale("en_US");
    RandomDesigns designs(43);
    // Lives outside the loop on purpose, so that it carries the state of one design into the
    // refresh for the next.
    ShipSummary kept;
    int jumpBlocks = 0;
    int halfPowered = 0;
    for (int i = 0; i < 1'000; ++i) {
        const ShipDesign d = designs.next();
        SCOPED_TRACE("design " + std::to_string(i));
        const ShipSummary summary(d);

        // The power parts shown (all but the jump drive and the total) are the day-to-day power.
        expectClose(figureSum(summary, "power", ShipSummaryRole::statRow, {"power.jump", "power.total"}),
                    d.totalPowerRequired(), "power rows");
        // The total includes the jump drive, which the sum of the rows above left out.
        expectClose(lineOf(summary, "power.total").figure, d.totalPowerRequired() + d.jumpDrivePower(), "power total");

        // The life-support lines shown are its total.
        expectClose(figureSum(summary, "running", ShipSummaryRole::statRow,
                              {"running.maintenance", "running.purchase", "running.lifeSupport", "running.total"}),
                    d.monthlyLifeSupportCost(), "life support");

        // Every component counted once: the tons column is the tons used, the cost column the price
        // but for the carried craft (which has no row).
        double tons = 0;
        double cost = 0;
        // Only shown lines are added, so a component whose row is hidden by mistake makes the
        // columns fall short. The cargo row is skipped because its space isn't part of the tons
        // used.
        for (const ShipSummaryLine* line : shownLines(summary, "breakdown"))
            if (line->role == ShipSummaryRole::breakdownRow && line->key != "breakdown.cargo") {
                tons += line->tonsFigure;
                cost += line->figure;
            }
        expectClose(tons, d.totalTonnageUsed(), "tons column");
        // The craft's price is in the model's total but in no row, so it is added here; without a
        // craft that is zero.
        expectClose(cost + d.carriedCraftPrice.value_or(0), d.totalCost(), "cost column");

        // The jump configuration: each row as its status says, the total what they draw.
        const bool jumpBlock = isShown(summary, "jump.note");
        // Checked both ways: the block must be there when the design powers down for a jump, and
        // absent when it doesn't.
        EXPECT_EQ(jumpBlock, d.needsPowerDownForJump());
        if (jumpBlock) {
            ++jumpBlocks;
            const std::vector<PowerAllocationEntry> entries = d.powerAllocationEntries();
            std::vector<const ShipSummaryLine*> rows;
            for (const ShipSummaryLine* line : shownLines(summary, "jump.configuration"))
                if (line->key == "jump.allocation")
                    rows.push_back(line);
            // Stops the test on a mismatch, since the loop below uses one index for both lists.
            // Rows and entries must also be in the same order.
            ASSERT_EQ(rows.size(), entries.size());
            double drawn = 0;
            for (std::size_t e = 0; e < entries.size(); ++e) {
                EXPECT_EQ(rows[e]->text, entries[e].label);
                const bool half = rows[e]->value.ends_with(" (half)");
                switch (entries[e].status) {
                    // Exact comparison is right here, as the row should carry the model's own
                    // number and not a sum of its own.
                    case PowerAllocationEntry::Status::full:
                        EXPECT_EQ(rows[e]->figure, entries[e].fullPower);
                        EXPECT_FALSE(half);
                        break;
                    case PowerAllocationEntry::Status::half:
                        // A system that needs 30 shows 15, and the suffix in its value must say
                        // so.
                        EXPECT_EQ(rows[e]->figure, entries[e].fullPower / 2);
                        EXPECT_TRUE(half);
                        ++halfPowered;
                        break;
                    case PowerAllocationEntry::Status::off:
                        EXPECT_EQ(rows[e]->value, "off");
                        break;
                }
                // Rows that are off are added too, so a figure left on one of them would count
                // towards the total.
                drawn += rows[e]->figure;
            }
            expectClose(lineOf(summary, "jump.total").figure, drawn, "jump total");
            // What is drawn stays within the plant's output. The exception is a jump drive that
            // needs more than the plant gives by itself: with an output of 20 and a drive of 30
            // the limit is 30. The small margin is for rounding.
            EXPECT_LE(drawn, std::max(d.powerPlantOutput(), d.jumpDrivePower()) + 1e-9);
            EXPECT_EQ(isShown(summary, "jump.hazard"), d.basicSystemsOffDuringJump());
            // The general power warning must not appear beside the jump block.
            EXPECT_FALSE(isShown(summary, "warning.power"));
        } else {
            EXPECT_FALSE(isShown(summary, "jump.hazard"));
        }

        const std::string& roles = lineOf(summary, "crew.roles").text;
        // Whatever the size or crew type drawn, the roles begin with these two, and a medic is
        // named somewhere.
        EXPECT_TRUE(roles.starts_with("Captain, Pilot")) << roles;
        EXPECT_NE(roles.find("Medic"), std::string::npos) << roles;

        // One summary refreshed from design to design, as the designer keeps it, shows what a new one does.
        kept.refresh(d);
        // Compares whole blocks, so a line left over from the previous design or a value not
        // updated shows up even where the sums above would still agree.
        EXPECT_EQ(kept.blocks(), summary.blocks());
    }
    // The designs reach the jump block and its half-powered systems often enough to tell.
    EXPECT_GT(jumpBlocks, 30);
    // Counts rows, where jumpBlocks counts designs. Without these two limits, a change to the
    // generator could leave the jump checks unused while the test still passed.
    EXPECT_GT(halfPowered, 5);
}

}  // namespace
}  // namespace orv
