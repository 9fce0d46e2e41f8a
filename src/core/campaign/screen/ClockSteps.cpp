/*
 * Computes new clock fields or a new date for each control that spends time, together with the
 * message reporting it; applying the result is left to the caller. Steps and timed actions work on
 * ClockFields, either through normalizeClock or with carries written out per case, while advances
 * and cargo handling go through UniverseDate::addingMinutes. clockStepped takes its wording from
 * the same table that describes the buttons. Field additions that could overflow saturate instead
 * of wrapping.
 */
#include "core/campaign/screen/ClockSteps.h"

#include "core/campaign/screen/CampaignClock.h"
#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/CheckedMath.h"

namespace orv {
namespace {

std::string advancedBy(std::int64_t minutes) { return "Time advanced by " + campaignDurationText(minutes) + "."; }

// The year carry of the day steps: one year for a day of 366 or more.
void carryDayIntoYear(ClockFields& f) {
    // One carry is enough for a step of up to 28 days from a day within the year: day 360 plus 28
    // is 388, which becomes day 23 of the next year. A stored day far beyond the year keeps its
    // excess, so 800 becomes 435.
    if (f.day >= 366) {
        f.year = saturatingAdd(f.year, 1);
        f.day -= 365;
    }
}

ClockFields minutesLater(ClockFields f, std::int64_t minutes) {
    // The minutes may pass 59 here; the carry is left to normalizeClock. `f` is a copy, so the
    // caller's fields stay as they were.
    f.minutes = saturatingAdd(f.minutes, minutes);
    normalizeClock(f);
    return f;
}

}  // namespace

const std::array<ClockStepButton, 6>& clockStepButtons() {
    // The minutes feed only the message, since clockStepped does its own arithmetic: changing a
    // step means changing both places. 40320 is 28 days and 10080 is 7. Rewinding rows hold
    // positive minutes too, with the direction in the last field.
    static const std::array<ClockStepButton, 6> buttons = {{
        {ClockStep::plusMonth, "+1M", 40320, false},
        {ClockStep::plusWeek, "+1W", 10080, false},
        {ClockStep::plusHour, "+1h", 60, false},
        {ClockStep::plusTenMinutes, "+10m", 10, false},
        {ClockStep::minusTenMinutes, "-10m", 10, true},
        {ClockStep::minusHour, "-1h", 60, true},
    }};
    return buttons;
}

ClockEdit clockStepped(ClockStep step, const ClockFields& fields) {
    ClockFields f = fields;
    switch (step) {
    case ClockStep::plusMonth:
        f.day = saturatingAdd(f.day, 28);
        carryDayIntoYear(f);
        break;
    case ClockStep::plusWeek:
        f.day = saturatingAdd(f.day, 7);
        carryDayIntoYear(f);
        break;
    case ClockStep::plusHour:
        f.hour = saturatingAdd(f.hour, 1);
        if (f.hour >= 24) {
            f.hour = 0;
            f.day = saturatingAdd(f.day, 1);
        }
        // Tested even when the hour did not carry, and sets day 1 instead of subtracting 365. Hour
        // 23 of day 365 becomes hour 0 of day 1; a stored day of 400 also becomes day 1.
        if (f.day >= 366) {
            f.day = 1;
            f.year = saturatingAdd(f.year, 1);
        }
        break;
    case ClockStep::plusTenMinutes:
        f = minutesLater(f, 10);
        break;
    case ClockStep::minusTenMinutes:
        f.minutes = saturatingAdd(f.minutes, -10);
        // Borrows an hour, and a day when the hour is already 0: 00:05 on day 10 gives -5, then
        // 23:55 on day 9.
        if (f.minutes < 0) {
            f.minutes += 60;
            if (f.hour >= 1) {
                f.hour -= 1;
            } else {
                f.hour = 23;
                f.day = saturatingAdd(f.day, -1);
            }
        }
        // Reached when the borrow came from day 1: 00:05 there becomes 23:55 on day 365 of the
        // previous year. A stored day below 1 lands here even without a borrow, which is why the
        // hour is set as well.
        if (f.day <= 0) {
            f.year = saturatingAdd(f.year, -1);
            f.day = 365;
            f.hour = 23;
        }
        break;
    case ClockStep::minusHour:
        f.hour = saturatingAdd(f.hour, -1);
        if (f.hour < 0) {
            f.hour = 23;
            // The day is tested before it is lowered, so day 1 goes straight to 365 without
            // passing through 0.
            if (f.day <= 1) {
                f.day = 365;
                f.year = saturatingAdd(f.year, -1);
            } else {
                f.day -= 1;
            }
        }
        break;
    }
    // Each of the six steps has a row, so the return after the loop serves only a step added
    // without one.
    for (const ClockStepButton& button : clockStepButtons()) {
        if (button.step == step)
            return ClockEdit{f, std::string(button.rewinds ? "Time rewound by " : "Time advanced by ") +
                                    campaignDurationText(button.minutes) + "."};
    }
    return ClockEdit{f, {}};
}

const std::array<TimeAdvanceButton, 5>& timeAdvanceButtons() {
    static const std::array<TimeAdvanceButton, 5> buttons = {{
        {"+30m", 30, 50},
        {"+ 4 hrs", 240, 55},
        {"+ 6 hrs", 360, 55},
        {"+ 8 hrs", 480, 55},
        {"+ 12 hrs", 720, 60},
    }};
    return buttons;
}

DateEdit advancedDate(const UniverseDate& date, std::int64_t minutes) {
    return DateEdit{date.addingMinutes(minutes), advancedBy(minutes)};
}

std::int64_t takeOffOrLandingMinutes(const ShipDesign& ship) {
    std::int64_t thrust = ship.manoeuvreDriveRating;
    // The halving drops fractions and comes before the time bands: a concealed drive rated 3
    // counts as 1 and takes 30 minutes, one rated 5 counts as 2 and takes 20.
    if (ship.highGuard.hasConcealedManoeuvreDrive)
        thrust /= 2;
    if (thrust < 2)
        return 30;
    return thrust == 2 ? 20 : 10;
}

TakeOffOrLanding takeOffOrLand(const ClockFields& fields, const ShipDesign& ship, TravelState state) {
    const std::int64_t minutes = takeOffOrLandingMinutes(ship);
    // Any state other than landed is handled as a landing, the same split takeOffOrLandLabel
    // makes, so label and effect agree.
    const bool takingOff = state == TravelState::landed;
    return TakeOffOrLanding{
        ClockEdit{minutesLater(fields, minutes),
                  std::string(takingOff ? "Took off" : "Landed") + ". " + advancedBy(minutes)},
        takingOff ? TravelState::orbit : TravelState::landed};
}

std::string_view takeOffOrLandLabel(TravelState state) { return state == TravelState::landed ? "Take off" : "Land"; }

ClockEdit astrogationPlotted(const ClockFields& fields, std::int64_t roll) {
    const std::int64_t minutes = saturatingMul(roll, 10);
    return ClockEdit{minutesLater(fields, minutes), "Astrogation plotted. " + advancedBy(minutes)};
}

ClockEdit brokerSearched(const ClockFields& fields, std::int64_t roll) {
    ClockFields f = fields;
    // Moves the day directly, and the 1440 minutes a day serve only the message. Day 363 with a
    // roll of 4 gives 367, carried to day 2 of the next year.
    f.day = saturatingAdd(f.day, roll);
    carryDayIntoYear(f);
    return ClockEdit{f, "Searched for a broker. " + advancedBy(saturatingMul(roll, 1440))};
}

std::optional<std::int64_t> cargoTons(const ShipManifest& manifest) {
    std::int64_t tons = 0;
    for (const ManifestEntry& entry : manifest.entries) {
        if (entry.kind == ManifestEntry::Kind::passengers)
            continue;
        // Checked, not saturating: a clamped sum would look like a real tonnage in the time and
        // message cargoHandled builds from it.
        const std::optional<std::int64_t> sum = checkedAdd(tons, entry.tons);
        if (!sum)
            return std::nullopt;
        tons = *sum;
    }
    return tons;
}

std::int64_t cargoHandlingMinutes(std::int64_t tons, bool cargoCrane) {
    // tons / rate hours, in minutes, rounded up: 60 × tons / rate, exact in whole numbers.
    const std::int64_t perHour = cargoCrane ? 10 : 5;
    // Exact only because both rates divide 60; another rate, such as 8 tons an hour, would lose
    // its fraction here before the multiplication.
    const std::int64_t perRate = 60 / perHour;  // 6 or 12 minutes a ton
    return saturatingMul(tons, perRate);
}

std::optional<DateEdit> cargoHandled(const UniverseDate& date, const ShipManifest& manifest, const ShipDesign* ship) {
    const std::optional<std::int64_t> tons = cargoTons(manifest);
    if (!tons || *tons < 1)
        return std::nullopt;
    // Without a ship the slower rate applies: 7 tons take 84 minutes, against 42 with a crane.
    const std::int64_t minutes = cargoHandlingMinutes(*tons, ship != nullptr && ship->hasCargoCrane);
    return DateEdit{date.addingMinutes(minutes),
                    "Loaded/unloaded " + std::to_string(*tons) + " tons of cargo. " + advancedBy(minutes)};
}

}  // namespace orv
