#pragma once
// The ship programs a design's computer runs, by rating, and the rating tables that give each
// program's bandwidth, lowest technology level and price.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class JsonValue;
class JsonWriter;

// The programs with a rating table, in the order the totals add them.
enum class ShipProgram {
    jumpControl,
    evade,
    fireControl,
    autoRepair,
    advancedFireControl,
    antiHijack,
    battleNetwork,
    battleSystem,
    consciousIntelligence,
    electronicWarfare,
    launchSolution,
    pointDefence,
    virtualCrew,
    virtualGunner,
};

// One row of a program's rating table.
struct SoftwareTier {
    std::int64_t bandwidth = 0;
    std::int64_t minimumTechLevel = 0;
    double cost = 0;  // credits

    friend bool operator==(const SoftwareTier&, const SoftwareTier&) = default;
};

// The row of `program`'s table for `rating`; none for a rating the table lacks (0 for the rated
// programs, a negative rating, one above the table), which counts nothing: there is no clamping.
// Virtual Crew and Virtual Gunner have a row for rating 0.
std::optional<SoftwareTier> softwareTier(ShipProgram program, std::int64_t rating);

// The two programs without a rating table.
inline constexpr std::int64_t kBroadSpectrumEWBandwidth = 12;
inline constexpr double kBroadSpectrumEWCost = 14'000'000;
inline constexpr std::int64_t kScreenOptimiserBandwidth = 10;
inline constexpr double kScreenOptimiserCost = 5'000'000;

struct SoftwareSuite {
    std::int64_t jumpControlRating = 0;            // Jump Control
    std::int64_t evadeRating = 0;                  // Evade
    std::int64_t fireControlRating = 0;            // Fire Control
    std::int64_t autoRepairRating = 0;             // Auto-Repair
    std::int64_t advancedFireControlRating = 0;    // Advanced Fire Control
    std::int64_t antiHijackRating = 0;             // Anti-Hijack
    std::int64_t battleNetworkRating = 0;          // Battle Network
    std::int64_t battleSystemRating = 0;           // Battle System
    bool hasBroadSpectrumEW = false;               // Broad Spectrum EW installed
    std::int64_t consciousIntelligenceRating = 0;  // Conscious Intelligence
    std::int64_t electronicWarfareRating = 0;      // Electronic Warfare
    std::int64_t launchSolutionRating = 0;         // Launch Solution
    std::int64_t pointDefenceRating = 0;           // Point Defence
    bool hasScreenOptimiser = false;               // Screen Optimiser installed
    bool hasVirtualCrew = false;                   // Virtual Crew installed
    std::int64_t virtualCrewRating = 0;    // counts only when hasVirtualCrew (its table has a rating 0)
    bool hasVirtualGunner = false;         // Virtual Gunner installed
    std::int64_t virtualGunnerRating = 0;  // counts only when hasVirtualGunner (its table has a rating 0)

    // Bandwidth and credits of one of the four basic programs at its rating; 0 when the rating is
    // not in its table.
    std::int64_t jumpControlBandwidth() const;
    std::int64_t evadeBandwidth() const;
    std::int64_t fireControlBandwidth() const;
    std::int64_t autoRepairBandwidth() const;
    double jumpControlCost() const;
    double evadeCost() const;
    double fireControlCost() const;
    double autoRepairCost() const;

    // What one program adds to the totals: its table row at the suite's rating, 0 when the rating is
    // not in the table or (for the virtual programs) the program's flag is off.
    std::int64_t programBandwidth(ShipProgram program) const;
    double programCost(ShipProgram program) const;

    // Every installed program, Jump Control included (the computer check takes it out again), and
    // the two flag programs.
    std::int64_t totalBandwidth() const;
    // Credits of the same programs, added in the same order.
    double totalCost() const;

    friend bool operator==(const SoftwareSuite&, const SoftwareSuite&) = default;
};

// All 18 keys required and of their type; other keys are ignored.
SoftwareSuite readSoftwareSuite(const JsonValue& json);
void writeJson(JsonWriter& w, const SoftwareSuite& suite);

}  // namespace orv

template <>
struct std::hash<orv::SoftwareSuite> {
    std::size_t operator()(const orv::SoftwareSuite& suite) const noexcept;
};
