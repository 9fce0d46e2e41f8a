/*
 * Computes, describes, stores and hashes a recorded dice check. The total is derived from dice and
 * modifier on demand and never stored, so the summary and the success test cannot disagree with
 * them. Steps and sources are written to JSON by name through tables indexed by enum value, and
 * the same tables turn the names back into values on reading.
 */
#include "core/trade/TradeCheck.h"

#include "core/trade/TradeJson.h"
#include "core/trade/TradeSums.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Must follow the order of TradeCheck::Step. The names are also the stored text, so renaming one
// changes how saved checks are read.
constexpr std::array<std::string_view, TradeCheck::kStepCount> kStepNames = {"supplier",
                                                                             "blackMarketSupplier",
                                                                             "passengersHigh",
                                                                             "passengersMiddle",
                                                                             "passengersBasic",
                                                                             "passengersLow",
                                                                             "freightMajor",
                                                                             "freightMinor",
                                                                             "freightIncidental",
                                                                             "mail",
                                                                             "purchase",
                                                                             "buyer",
                                                                             "sale",
                                                                             "passengers",
                                                                             "freight"};
constexpr std::array<std::string_view, 2> kSourceNames = {"entered", "rolled"};

// Zero counts as positive and prints as "+0"; negative numbers bring their own minus sign.
std::string signedNumber(std::int64_t value) {
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace

std::int64_t TradeCheck::total() const {
    return saturatingAdd(dice, modifier);
}

std::string TradeCheck::summary() const {
    const std::int64_t sum = total();
    std::string text = std::to_string(diceCount) + "D " + std::to_string(dice) + " " +
                       signedNumber(modifier) + " = " + std::to_string(sum);
    // Without a target there is no outcome or Effect to report, so the text ends at the total.
    if (!target)
        return text;
    // The Effect is the total minus the target: dice 9, modifier -2 and target 8 read "2D 9 -2 = 7
    // vs 8+ → failure, Effect -1". Meeting the target exactly is a success with Effect +0.
    text += " vs " + std::to_string(*target) + "+ \u2192 ";
    text += sum >= *target ? "success" : "failure";
    text += ", Effect " + signedNumber(saturatingDifference(sum, *target));
    return text;
}

const std::array<TradeCheck::Step, TradeCheck::kStepCount>& allTradeCheckSteps() {
    return allEnumValues<TradeCheck::Step, TradeCheck::kStepCount>();
}

std::string_view toString(TradeCheck::Step step) {
    return kStepNames[static_cast<std::size_t>(step)];
}

std::optional<TradeCheck::Step> parseTradeCheckStep(std::string_view text) {
    return enumFromTable<TradeCheck::Step>(kStepNames, text);
}

std::string_view toString(TradeCheck::Source source) {
    return kSourceNames[static_cast<std::size_t>(source)];
}

std::optional<TradeCheck::Source> parseTradeCheckSource(std::string_view text) {
    return enumFromTable<TradeCheck::Source>(kSourceNames, text);
}

TradeCheck readTradeCheck(const JsonValue& json) {
    // The enumerators are positions in kKeys, so both lists must change together. writeJson has
    // its own enum in a different order; the two are not interchangeable.
    enum { kDice, kDiceCount, kId, kLabel, kModifier, kSource, kStep, kTarget };
    static constexpr std::array<std::string_view, 8> kKeys = {"dice",     "diceCount", "id",   "label",
                                                              "modifier", "source",    "step", "target"};
    const RecordMembers members(json, "trade check", kKeys);
    TradeCheck check;
    check.id = members.requiredUuid(kId);
    // The fallbacks here and below repeat the member defaults of TradeCheck and have to be kept
    // equal to them.
    check.step = members.enumOr(kStep, TradeCheck::Step::supplier, &parseTradeCheckStep, "trade check step");
    check.source =
        members.enumOr(kSource, TradeCheck::Source::rolled, &parseTradeCheckSource, "trade check source");
    check.diceCount = members.intOr(kDiceCount, 2);
    check.dice = members.intOr(kDice, 0);
    check.modifier = members.intOr(kModifier, 0);
    check.target = members.optionalInt(kTarget);
    check.label = members.stringOr(kLabel, "");
    return check;
}

void writeJson(JsonWriter& w, const TradeCheck& check) {
    // Numbers the keys in the order kKeys lists them; the switch below relies on that match to
    // pair each key with its value.
    enum { kId, kStep, kSource, kDiceCount, kDice, kModifier, kTarget, kLabel };
    static constexpr RecordKeys<8> kKeys(
        {"id", "step", "source", "diceCount", "dice", "modifier", "target", "label"});
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case kId:
                return w.field(key, check.id);
            case kStep:
                return w.field(key, toString(check.step));
            case kSource:
                return w.field(key, toString(check.source));
            case kDiceCount:
                return w.field(key, check.diceCount);
            case kDice:
                return w.field(key, check.dice);
            case kModifier:
                return w.field(key, check.modifier);
            case kTarget:
                // An absent target writes no key at all, so the check reads back without one
                // instead of with a number such as 0.
                if (check.target)
                    w.field(key, *check.target);
                return;
            // Stands for kLabel, the one key left; a new key needs its own case above, or it would
            // be written with the label's text.
            default:
                return w.field(key, check.label);
        }
    });
}

}  // namespace orv

// Covers the same eight fields as operator==, so equal checks hash alike; a field added to the
// struct belongs here too.
std::size_t std::hash<orv::TradeCheck>::operator()(const orv::TradeCheck& check) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, check.id);
    orv::hashField(seed, orv::toString(check.step));
    orv::hashField(seed, orv::toString(check.source));
    orv::hashField(seed, check.diceCount);
    orv::hashField(seed, check.dice);
    orv::hashField(seed, check.modifier);
    // Whether there is a target is hashed first, so that no target and a target of 0 feed
    // different values into the seed.
    orv::hashField(seed, check.target.has_value());
    if (check.target)
        orv::hashField(seed, *check.target);
    orv::hashField(seed, check.label);
    return seed;
}
