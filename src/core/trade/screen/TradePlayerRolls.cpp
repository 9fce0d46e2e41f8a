/*
 * Supplies the player rolls panel with its rows, modifiers and status texts, and carries typed or
 * rolled values into the session. A caller picks rows with visibleGroups, takes one snapshot with
 * modifierInputs, and passes each row's step and that snapshot to rollModifier; the result goes
 * into rollStatus with the entry. Entries live in the session's manual rolls, and a row's member
 * pointer selects the field to change.
 */
#include "core/trade/screen/TradePlayerRolls.h"

#include "core/campaign/Campaign.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/screen/TradeGenerationRequest.h"
#include "core/trade/screen/TradeSession.h"
#include "core/trade/screen/TradeSkillSourceForm.h"
#include "core/util/RandomSource.h"

#include <charconv>

namespace orv::TradePlayerRolls {

namespace {

using Step = TradeCheck::Step;

// Each row ties a step to the TradeManualRolls member that holds its entry, so an entry can be
// read or written through the row without a switch on the step. The list is built once, on the
// first call.
const std::vector<RollRow>& passengerRows() {
    static const std::vector<RollRow> rows = {
        {Step::passengersHigh, "High", &TradeManualRolls::passengerHigh, std::nullopt},
        {Step::passengersMiddle, "Middle", &TradeManualRolls::passengerMiddle, std::nullopt},
        {Step::passengersBasic, "Basic", &TradeManualRolls::passengerBasic, std::nullopt},
        {Step::passengersLow, "Low", &TradeManualRolls::passengerLow, std::nullopt},
    };
    return rows;
}

const std::vector<RollRow>& freightRows() {
    static const std::vector<RollRow> rows = {
        {Step::freightMajor, "Major", &TradeManualRolls::freightMajor, std::nullopt},
        {Step::freightMinor, "Minor", &TradeManualRolls::freightMinor, std::nullopt},
        {Step::freightIncidental, "Incidental", &TradeManualRolls::freightIncidental, std::nullopt},
    };
    return rows;
}

// These rows have a target, so rollStatus can colour an entry as success or failure; the passenger
// and freight rows have none and get the primary tone.
constexpr RollRow kMailRow{Step::mail, "Mail", &TradeManualRolls::mail, 12};
constexpr RollRow kSupplierRow{Step::supplier, "Supplier", &TradeManualRolls::supplier, 8};
constexpr RollRow kBlackMarketRow{Step::blackMarketSupplier, "Black Market", &TradeManualRolls::blackMarketSupplier,
                                  8};

}  // namespace

// The order of the groups comes from the order of these tests, not from the set. No chosen
// category gives an empty list.
std::vector<RollGroup> visibleGroups(const std::set<TradeCategory>& categories, bool blackMarket) {
    std::vector<RollGroup> groups;
    if (categories.contains(TradeCategory::passengers))
        groups.push_back({TradeCategory::passengers, "Passengers",
                          "Average (8+) Broker, Carouse, or Streetwise check. Page 239.", passengerRows()});
    if (categories.contains(TradeCategory::freight))
        groups.push_back({TradeCategory::freight, "Freight", "Average (8+) Broker or Streetwise check. Page 240.",
                          freightRows()});
    if (categories.contains(TradeCategory::mail))
        // The check succeeds at 12, so the rule says 12+.
        groups.push_back({TradeCategory::mail, "Mail", "Roll 2D. If result with DMs is 12+ there is mail. Page 241.",
                          {kMailRow}});
    if (categories.contains(TradeCategory::cargo)) {
        RollGroup cargo{TradeCategory::cargo, "Speculative Cargo",
                        "Average (8+) Broker check. Black market: Average (8+) Streetwise check.", {kSupplierRow}};
        if (blackMarket)
            cargo.rows.push_back(kBlackMarketRow);
        groups.push_back(std::move(cargo));
    }
    return groups;
}

ModifierInputs modifierInputs(const TradeSession& session) {
    ModifierInputs inputs;
    inputs.origin = session.originProfile();
    inputs.negotiator = session.negotiatorSkills();
    inputs.steward = session.stewardSkills();
    // An empty cached ship is handed on as a null pointer.
    inputs.shipArmed = shipArmed(session.cachedShip() ? &*session.cachedShip() : nullptr);
    const Campaign* campaign = session.selectedCampaign();
    // The month index comes from the campaign's date, so a market alone is not enough to count
    // failures. Both counts use the same index.
    if (session.market() && campaign) {
        const std::int64_t month = tradeMonthIndex(campaign->date);
        inputs.supplierFailures = supplierFailuresThisMonth(*session.market(), month);
        inputs.blackMarketFailures = blackMarketFailuresThisMonth(*session.market(), month);
    }
    return inputs;
}

std::int64_t rollModifier(TradeCheck::Step step, const ModifierInputs& inputs) {
    if (!inputs.origin)
        return 0;
    const TradeWorldProfile& origin = *inputs.origin;
    switch (step) {
        case Step::passengersHigh:
            return passengerStepModifier(origin, inputs.negotiator, inputs.steward, TradeTables::PassageClass::high);
        case Step::passengersMiddle:
            return passengerStepModifier(origin, inputs.negotiator, inputs.steward,
                                         TradeTables::PassageClass::middle);
        case Step::passengersBasic:
            return passengerStepModifier(origin, inputs.negotiator, inputs.steward, TradeTables::PassageClass::basic);
        case Step::passengersLow:
            return passengerStepModifier(origin, inputs.negotiator, inputs.steward, TradeTables::PassageClass::low);
        case Step::freightMajor: return freightStepModifier(origin, inputs.negotiator, FreightLot::Size::major);
        case Step::freightMinor: return freightStepModifier(origin, inputs.negotiator, FreightLot::Size::minor);
        case Step::freightIncidental:
            return freightStepModifier(origin, inputs.negotiator, FreightLot::Size::incidental);
        case Step::mail: return mailStepModifier(origin, inputs.negotiator, inputs.shipArmed);
        case Step::supplier: return supplierStepModifier(origin, inputs.negotiator, inputs.supplierFailures);
        case Step::blackMarketSupplier:
            return blackMarketStepModifier(origin, inputs.negotiator, inputs.blackMarketFailures);
        // Reached by steps that have no row in this panel.
        default: return 0;
    }
}

RollStatus rollStatus(const RollRow& row, std::optional<std::int64_t> value, bool checked, std::int64_t modifier,
                      const std::string& label) {
    // An entry takes precedence over the switch: a row that is off still shows the check its value
    // makes. The check is temporary and lends its summary and success test to the status; the
    // session is not touched.
    if (value) {
        TradeCheck check;
        check.id = Uuid::random();
        check.step = row.step;
        check.source = TradeCheck::Source::entered;
        check.diceCount = 2;
        // The entry stands for the total of both dice, with the modifier kept apart from it. A
        // player therefore types 7 for a 3 and a 4 and leaves the DM out.
        check.dice = *value;
        check.modifier = modifier;
        check.target = row.target;
        check.label = label;
        const StatusTone tone =
            !row.target ? StatusTone::primary : (check.succeeded() ? StatusTone::success : StatusTone::failure);
        return {check.summary(), tone};
    }
    if (!checked)
        return {std::string(kKeepsPrevious), StatusTone::secondary};
    return {"DM " + signedModifierText(modifier), StatusTone::secondary};
}

// Reads "+7" as 7 and "-3" as -3. "+-3", "--3", "+" and " 7" give nothing, because the character
// after the one permitted sign must be a digit.
std::optional<std::int64_t> parseRollEntry(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    const std::string_view digits = !plus && !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // from_chars takes a leading "-" but not "+"; a second sign or a blank must fail.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error catches numbers beyond 64 bits, and the end test catches trailing characters, as
    // in "7a", where from_chars would stop after the 7 and report success.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Gives the plain form of an entry, so a typed "+7" comes back as "7", and an empty entry as empty
// text.
std::string rollEntryText(std::optional<std::int64_t> value) {
    return value ? std::to_string(*value) : std::string();
}

// Text that does not parse clears the field; the former value is not kept. The session receives a
// whole changed copy, so its own comparison decides whether anyone is notified.
void setRollEntry(TradeSession& session, RollField field, std::string_view text) {
    TradeManualRolls rolls = session.manualRolls();
    rolls.*field = parseRollEntry(text);
    session.setManualRolls(rolls);
}

void rollForMe(TradeSession& session, RollField field) {
    // Two separate draws give the 2D spread, in which 7 comes up in 6 of 36 cases and 2 in only
    // one. A single draw from 2 to 12 would make them equally likely.
    RandomSource& random = RandomSource::current();
    const std::int64_t first = random.uniformInt(1, 6);
    const std::int64_t second = random.uniformInt(1, 6);
    TradeManualRolls rolls = session.manualRolls();
    rolls.*field = first + second;
    session.setManualRolls(rolls);
}

}  // namespace orv::TradePlayerRolls
