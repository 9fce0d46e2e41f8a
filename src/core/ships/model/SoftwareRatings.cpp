// The rating tables of the ship programs and what a suite's programs need and cost.

#include "core/ships/model/SoftwareSuite.h"

#include <array>
#include <cstddef>
#include <span>

namespace orv {

namespace {

// The span only refers to the rows and owns none. They are arrays of static storage duration, so
// it stays valid for the whole run of the program.
struct RatingTable {
    std::int64_t firstRating;  // the rating of rows[0]
    std::span<const SoftwareTier> rows;
};

// Rows by rating: bandwidth, lowest technology level, credits.
constexpr std::array<SoftwareTier, 6> kJumpControl{{
    {5, 9, 100'000},
    {10, 11, 200'000},
    {15, 12, 300'000},
    {20, 13, 400'000},
    {25, 14, 500'000},
    {30, 15, 600'000},
}};
// A rating is a row's position, not its bandwidth: evade 2 is the second row, with bandwidth 15,
// level 11 and 2,000,000 credits.
constexpr std::array<SoftwareTier, 3> kEvade{{{10, 9, 1'000'000}, {15, 11, 2'000'000}, {25, 13, 3'000'000}}};
constexpr std::array<SoftwareTier, 5> kFireControl{{
    {5, 9, 2'000'000},
    {10, 10, 4'000'000},
    {15, 11, 6'000'000},
    {20, 12, 8'000'000},
    {25, 13, 10'000'000},
}};
constexpr std::array<SoftwareTier, 2> kAutoRepair{{{10, 10, 5'000'000}, {20, 12, 10'000'000}}};
constexpr std::array<SoftwareTier, 3> kAdvancedFireControl{
    {{15, 10, 12'000'000}, {25, 12, 15'000'000}, {30, 14, 18'000'000}}};
constexpr std::array<SoftwareTier, 3> kAntiHijack{
    {{2, 11, 6'000'000}, {10, 12, 8'000'000}, {15, 13, 10'000'000}}};
constexpr std::array<SoftwareTier, 2> kBattleNetwork{{{5, 12, 5'000'000}, {10, 14, 10'000'000}}};
constexpr std::array<SoftwareTier, 3> kBattleSystem{
    {{5, 9, 18'000'000}, {10, 12, 24'000'000}, {15, 15, 36'000'000}}};
// Falls in bandwidth and price as the rating rises, while the technology level rises.
constexpr std::array<SoftwareTier, 3> kConsciousIntelligence{
    {{40, 16, 25'000'000}, {25, 17, 20'000'000}, {10, 18, 15'000'000}}};
constexpr std::array<SoftwareTier, 3> kElectronicWarfare{
    {{10, 10, 15'000'000}, {15, 13, 18'000'000}, {20, 15, 24'000'000}}};
constexpr std::array<SoftwareTier, 3> kLaunchSolution{
    {{5, 8, 10'000'000}, {10, 10, 12'000'000}, {15, 12, 16'000'000}}};
constexpr std::array<SoftwareTier, 2> kPointDefence{{{12, 9, 8'000'000}, {15, 12, 12'000'000}}};
// From rating 0.
constexpr std::array<SoftwareTier, 3> kVirtualCrew{
    {{5, 10, 1'000'000}, {10, 13, 5'000'000}, {15, 15, 10'000'000}}};
// Starts from rating 0 too. As 0 is a real rating here, it can't also mean that the program is
// absent, and the suite carries a flag for that.
constexpr std::array<SoftwareTier, 3> kVirtualGunner{
    {{5, 9, 1'000'000}, {10, 12, 5'000'000}, {15, 15, 10'000'000}}};

// Indexed by ShipProgram.
constexpr std::array<RatingTable, 14> kTables{{
    {1, kJumpControl},
    {1, kEvade},
    {1, kFireControl},
    {1, kAutoRepair},
    {1, kAdvancedFireControl},
    {1, kAntiHijack},
    {1, kBattleNetwork},
    {1, kBattleSystem},
    {1, kConsciousIntelligence},
    {1, kElectronicWarfare},
    {1, kLaunchSolution},
    {1, kPointDefence},
    {0, kVirtualCrew},
    {0, kVirtualGunner},
}};

// Returns a pointer into the constant tables, or null for a rating without a row. Evade has three
// rows from rating 1, so 3 finds the last one, while 0 and 4 give null. `program` is used as an
// index unchecked, so it must be a declared case.
const SoftwareTier* rowOf(ShipProgram program, std::int64_t rating) {
    const RatingTable& table = kTables[static_cast<std::size_t>(program)];
    // Compared before subtracting, so no rating from a file can overflow.
    if (rating < table.firstRating ||
        rating - table.firstRating >= static_cast<std::int64_t>(table.rows.size()))
        return nullptr;
    return &table.rows[static_cast<std::size_t>(rating - table.firstRating)];
}

// The row a program of the suite counts with: none when its rating is not in the table or, for
// the virtual programs, their flag is off.
const SoftwareTier* installedRow(const SoftwareSuite& s, ShipProgram program) {
    // Links each program to its field in the suite. For the programs whose tables start at 1, a
    // rating of 0 finds no row and so means not installed. The switch has no default label, which
    // lets compilers warn about a program added without a case.
    switch (program) {
        case ShipProgram::jumpControl:
            return rowOf(program, s.jumpControlRating);
        case ShipProgram::evade:
            return rowOf(program, s.evadeRating);
        case ShipProgram::fireControl:
            return rowOf(program, s.fireControlRating);
        case ShipProgram::autoRepair:
            return rowOf(program, s.autoRepairRating);
        case ShipProgram::advancedFireControl:
            return rowOf(program, s.advancedFireControlRating);
        case ShipProgram::antiHijack:
            return rowOf(program, s.antiHijackRating);
        case ShipProgram::battleNetwork:
            return rowOf(program, s.battleNetworkRating);
        case ShipProgram::battleSystem:
            return rowOf(program, s.battleSystemRating);
        case ShipProgram::consciousIntelligence:
            return rowOf(program, s.consciousIntelligenceRating);
        case ShipProgram::electronicWarfare:
            return rowOf(program, s.electronicWarfareRating);
        case ShipProgram::launchSolution:
            return rowOf(program, s.launchSolutionRating);
        case ShipProgram::pointDefence:
            return rowOf(program, s.pointDefenceRating);
        case ShipProgram::virtualCrew:
            // The flag is tested first because rating 0 has a row: without the test, a suite
            // lacking the program would be charged for its first tier.
            return s.hasVirtualCrew ? rowOf(program, s.virtualCrewRating) : nullptr;
        case ShipProgram::virtualGunner:
            return s.hasVirtualGunner ? rowOf(program, s.virtualGunnerRating) : nullptr;
    }
    return nullptr;
}

// The rated programs in the order the totals add them, with the flag programs between.
constexpr std::array<ShipProgram, 8> kFirstPrograms{
    ShipProgram::jumpControl,         ShipProgram::evade,
    ShipProgram::fireControl,         ShipProgram::autoRepair,
    ShipProgram::advancedFireControl, ShipProgram::antiHijack,
    ShipProgram::battleNetwork,       ShipProgram::battleSystem};
// Kept apart from the first eight because Broad Spectrum EW is added between the two groups.
constexpr std::array<ShipProgram, 4> kMiddlePrograms{ShipProgram::consciousIntelligence,
                                                     ShipProgram::electronicWarfare,
                                                     ShipProgram::launchSolution, ShipProgram::pointDefence};

}  // namespace

// Asks the tables alone, whatever a suite has installed, and returns a copy of the row. Use it to
// show what a rating would need; programBandwidth() and programCost() tell what a suite really
// carries.
std::optional<SoftwareTier> softwareTier(ShipProgram program, std::int64_t rating) {
    if (const SoftwareTier* row = rowOf(program, rating))
        return *row;
    return std::nullopt;
}

// A program that isn't installed, or whose rating has no row, counts as 0 rather than as an error,
// so the totals can ask for each program without checking first.
std::int64_t SoftwareSuite::programBandwidth(ShipProgram program) const {
    const SoftwareTier* row = installedRow(*this, program);
    return row ? row->bandwidth : 0;
}

// Goes through the same installedRow() as the bandwidth, so a program never adds cost without
// being counted there as well. A virtual gunner whose flag is off costs 0 whatever its rating.
double SoftwareSuite::programCost(ShipProgram program) const {
    const SoftwareTier* row = installedRow(*this, program);
    return row ? row->cost : 0;
}

// This and the methods after it are shorthands for the first four programs; the others are asked
// for through programBandwidth() and programCost().
std::int64_t SoftwareSuite::jumpControlBandwidth() const {
    return programBandwidth(ShipProgram::jumpControl);
}
std::int64_t SoftwareSuite::evadeBandwidth() const {
    return programBandwidth(ShipProgram::evade);
}
std::int64_t SoftwareSuite::fireControlBandwidth() const {
    return programBandwidth(ShipProgram::fireControl);
}
std::int64_t SoftwareSuite::autoRepairBandwidth() const {
    return programBandwidth(ShipProgram::autoRepair);
}
double SoftwareSuite::jumpControlCost() const {
    return programCost(ShipProgram::jumpControl);
}
double SoftwareSuite::evadeCost() const {
    return programCost(ShipProgram::evade);
}
double SoftwareSuite::fireControlCost() const {
    return programCost(ShipProgram::fireControl);
}
double SoftwareSuite::autoRepairCost() const {
    return programCost(ShipProgram::autoRepair);
}

namespace {

// The rule's order: the eight programs from Jump Control to Battle System, Broad Spectrum EW, the
// four from Conscious Intelligence to Point Defence, Screen Optimiser, then the virtual programs.
template <class T, class Of>
T sumInOrder(const SoftwareSuite& s, Of of, T broadSpectrumEW, T screenOptimiser) {
    // `of` gives one program's share, so bandwidth and cost run through the same sequence and
    // can't drift apart. T is named by the caller and not deduced, which lets the two flag
    // programs' constants convert to it.
    T total = 0;
    for (ShipProgram program : kFirstPrograms)
        total += of(program);
    if (s.hasBroadSpectrumEW)
        total += broadSpectrumEW;
    for (ShipProgram program : kMiddlePrograms)
        total += of(program);
    if (s.hasScreenOptimiser)
        total += screenOptimiser;
    // Added without a test here, since installedRow() already checks the virtual programs' flags
    // and gives 0 when they are off.
    total += of(ShipProgram::virtualCrew);
    total += of(ShipProgram::virtualGunner);
    return total;
}

}  // namespace

// Counts the programs as if all ran at once. Jump control 2 needs 10, evade 1 needs 10 and a
// virtual crew at rating 0 needs 5, which makes 25 with nothing else installed.
std::int64_t SoftwareSuite::totalBandwidth() const {
    return sumInOrder<std::int64_t>(
        *this, [this](ShipProgram p) { return programBandwidth(p); }, kBroadSpectrumEWBandwidth,
        kScreenOptimiserBandwidth);
}

// The same suite of jump control 2, evade 1 and a virtual crew at rating 0 costs 200,000 +
// 1,000,000 + 1,000,000 = 2,200,000.
double SoftwareSuite::totalCost() const {
    return sumInOrder<double>(
        *this, [this](ShipProgram p) { return programCost(p); }, kBroadSpectrumEWCost, kScreenOptimiserCost);
}

}  // namespace orv
