#pragma once
// The controls panel's rows that spend time: the clock steps ("+1M" … "-1h"), which move the
// screen's clock fields; the advances ("+30m" … "+ 12 hrs"), which move the campaign's date; and
// the timed actions (take-off or landing, astrogation, the broker search, cargo handling). Each
// is a function from fields (or a date) to new ones and the message that reports them.

#include "core/campaign/TravelState.h"
#include "core/campaign/screen/ClockFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct ShipDesign;
struct ShipManifest;

enum class ClockStep { plusMonth, plusWeek, plusHour, plusTenMinutes, minusTenMinutes, minusHour };

struct ClockStepButton {
    ClockStep step;
    std::string_view label;
    std::int64_t minutes;  // the step as the message writes it
    bool rewinds;
};
// In the row's order, "+1M" first.
const std::array<ClockStepButton, 6>& clockStepButtons();
// The fields after the step, reported as "Time advanced by 28 days." or "Time rewound by 10m.".
ClockEdit clockStepped(ClockStep step, const ClockFields& fields);

struct TimeAdvanceButton {
    std::string_view label;
    std::int64_t minutes;
    int width;  // points
};
// "+30m", "+ 4 hrs", "+ 6 hrs", "+ 8 hrs", "+ 12 hrs".
const std::array<TimeAdvanceButton, 5>& timeAdvanceButtons();
// `minutes` later, carried into hours, days and years. "Time advanced by 12h."
DateEdit advancedDate(const UniverseDate& date, std::int64_t minutes);

// Minutes to take off or land: 30 below thrust 2, 20 at 2, 10 from 3; a concealed manoeuvre
// drive halves the thrust.
std::int64_t takeOffOrLandingMinutes(const ShipDesign& ship);
struct TakeOffOrLanding {
    ClockEdit clock;
    TravelState state;  // orbit after a take-off, landed after a landing
};
TakeOffOrLanding takeOffOrLand(const ClockFields& fields, const ShipDesign& ship, TravelState state);
// "Take off" while landed, else "Land".
std::string_view takeOffOrLandLabel(TravelState state);

// Ten minutes per point of one die. "Astrogation plotted. Time advanced by 1h."
ClockEdit astrogationPlotted(const ClockFields& fields, std::int64_t roll);
// A day per point of one die; hour and minute stay. "Searched for a broker. Time advanced by 4 days."
ClockEdit brokerSearched(const ClockFields& fields, std::int64_t roll);

// The tons of freight, mail and cargo in the manifest (passengers are no cargo); none when the
// sum leaves the 64-bit range.
std::optional<std::int64_t> cargoTons(const ShipManifest& manifest);
// Loading or unloading `tons` at 10 tons an hour with a cargo crane, 5 without, rounded up to a
// whole minute.
std::int64_t cargoHandlingMinutes(std::int64_t tons, bool cargoCrane);
// The campaign's date after handling the manifest's cargo; none under 1 ton or when the sum does
// not fit. "Loaded/unloaded 35 tons of cargo. Time advanced by 3h30m."
std::optional<DateEdit> cargoHandled(const UniverseDate& date, const ShipManifest& manifest, const ShipDesign* ship);

inline constexpr std::string_view kCargoHelp =
    "Advances the clock by however long loading/unloading everything in the manifest takes \u2014 10 "
    "tons/hour with a cargo crane, 5 tons/hour without.";

}  // namespace orv
