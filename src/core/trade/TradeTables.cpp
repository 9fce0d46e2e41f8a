/*
 * Answers the trade procedure's table lookups from constant arrays and a few threshold chains.
 * Distance lookups check the parsecs before indexing and return none outside the table, price
 * percentages switch to fixed pairs past either end, and the dice lookups count how many
 * thresholds a result reaches. The enumerator values of PassageClass serve as indexes into the
 * names and the price columns, so their order and that of the arrays must stay the same.
 */
#include "core/trade/TradeTables.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace TradeTables {

namespace {

// toString indexes this by enumerator value, and writeJson stores the text, so renaming an entry
// would make values already stored under the old name unreadable.
constexpr std::array<std::string_view, kPassageClassCount> kPassageClassNames = {"high", "middle", "basic",
                                                                                 "low"};

// By parsecs 1 to 6, then by class in case order.
constexpr std::array<std::array<std::int64_t, kPassageClassCount>, 6> kPassagePrices = {{
    {9000, 6500, 2000, 700},
    {14000, 10000, 3000, 1300},
    {21000, 14000, 5000, 2200},
    {34000, 23000, 8000, 3900},
    {60000, 40000, 14000, 7200},
    {210000, 130000, 55000, 27000},
}};

// By parsecs 1 to 6 as well: the rate for 3 parsecs is at index 2, which is 2600.
constexpr std::array<std::int64_t, 6> kFreightRates = {1000, 1600, 2600, 4400, 8500, 32000};

// Results −2 to 24, indexed by result + 2; the ends of the table answer everything beyond.
constexpr std::array<std::int64_t, 27> kPurchasePercents = {250, 200, 175, 150, 135, 125, 120, 115, 110,
                                                            105, 100, 95,  90,  85,  80,  75,  70,  65,
                                                            60,  55,  50,  45,  40,  35,  30,  25,  20};
// Shares its index with the purchase table, so both need the same 27 results. Result 9 is index
// 11: 95 percent to buy and 85 to sell.
constexpr std::array<std::int64_t, 27> kSalePercents = {20,  30,  40,  45,  50,  55,  60,  65,  70,
                                                        75,  80,  85,  90,  100, 105, 110, 115, 120,
                                                        125, 130, 140, 150, 160, 175, 200, 250, 300};

// The lowest result of each band, from the band of one die up; a result below the first band
// rolls no dice.
constexpr std::array<std::int64_t, 10> kPassengerBands = {2, 4, 7, 11, 14, 16, 17, 18, 19, 20};
// The thresholds differ from the passenger ones: a result of 10 reaches three of those (2, 4, 7)
// but four of these (2, 4, 6, 9).
constexpr std::array<std::int64_t, 10> kFreightBands = {2, 4, 6, 9, 12, 15, 17, 18, 19, 20};

// Each threshold reached adds one die, so 1 gives none, 12 on the passenger bands gives 4, and 20
// or more gives all 10.
std::int64_t bandDice(const std::array<std::int64_t, 10>& lowestOfBand, std::int64_t result) {
    std::int64_t dice = 0;
    for (const std::int64_t lowest : lowestOfBand)
        if (result >= lowest)
            ++dice;
    return dice;
}

// Must be asked before a row is indexed: 0 parsecs would turn into -1 and, cast to an unsigned
// type, into a huge index.
bool hasDistanceRow(std::int64_t parsecs) {
    return parsecs >= 1 && parsecs <= 6;
}

}  // namespace

const std::array<PassageClass, kPassageClassCount>& allPassageClasses() {
    return allEnumValues<PassageClass, kPassageClassCount>();
}

std::string_view toString(PassageClass passageClass) {
    return kPassageClassNames[static_cast<std::size_t>(passageClass)];
}

std::optional<PassageClass> parsePassageClass(std::string_view text) {
    return enumFromTable<PassageClass>(kPassageClassNames, text);
}

std::optional<std::int64_t> passagePrice(std::int64_t parsecs, PassageClass passageClass) {
    if (!hasDistanceRow(parsecs))
        return std::nullopt;
    // The row is the distance less one and the column is the class: 2 parsecs in middle passage is
    // row 1, column 1, or 10000.
    return kPassagePrices[static_cast<std::size_t>(parsecs - 1)][static_cast<std::size_t>(passageClass)];
}

std::optional<std::int64_t> freightRate(std::int64_t parsecs) {
    if (!hasDistanceRow(parsecs))
        return std::nullopt;
    return kFreightRates[static_cast<std::size_t>(parsecs - 1)];
}

PricePercents modifiedPricePercents(std::int64_t result) {
    // Results past the ends have pairs of their own, not the nearest entry: -3 gives 300 and 10,
    // while -2 gives 250 and 20. These two tests also keep the index below within 0 to 26.
    if (result < -2)
        return {300, 10};
    if (result > 24)
        return {15, 400};
    const auto i = static_cast<std::size_t>(result + 2);
    return {kPurchasePercents[i], kSalePercents[i]};
}

std::int64_t passengerTrafficDice(std::int64_t result) {
    return bandDice(kPassengerBands, result);
}

std::int64_t trafficDice(std::int64_t result) {
    return bandDice(kFreightBands, result);
}

// The first test that holds decides, so -10 and below give -2, -9 to -5 give -1, -4 to 4 give 0, 5
// to 9 give 1, and 10 and up give 2.
std::int64_t freightTrafficBand(std::int64_t freightTrafficDM) {
    if (freightTrafficDM < -9)
        return -2;
    if (freightTrafficDM < -4)
        return -1;
    if (freightTrafficDM < 5)
        return 0;
    if (freightTrafficDM < 10)
        return 1;
    return 2;
}

}  // namespace TradeTables

TradeTables::PassageClass readPassageClass(const JsonValue& json) {
    return parseEnumOrThrow(json.asStringView("passageClass"), &TradeTables::parsePassageClass,
                            "passage class");
}

void writeJson(JsonWriter& w, TradeTables::PassageClass passageClass) {
    w.value(TradeTables::toString(passageClass));
}

}  // namespace orv
