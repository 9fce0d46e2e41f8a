#pragma once
// The fixed tables of the trade procedure: passage prices and freight rates by jump distance,
// price percentages by price-check result, traffic dice and the mail DM band. Every lookup is
// total for the integers it takes, or says none where the table has no row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

namespace TradeTables {

// In the order the generator rolls passengers.
enum class PassageClass { high, middle, basic, low };
inline constexpr std::size_t kPassageClassCount = 4;

const std::array<PassageClass, kPassageClassCount>& allPassageClasses();
std::string_view toString(PassageClass passageClass);                  // the case name, also the stored text
std::optional<PassageClass> parsePassageClass(std::string_view text);  // exact, case-sensitive

// Credits per passenger; none unless parsecs is 1 to 6.
std::optional<std::int64_t> passagePrice(std::int64_t parsecs, PassageClass passageClass);
// Credits per ton; none unless parsecs is 1 to 6.
std::optional<std::int64_t> freightRate(std::int64_t parsecs);

struct PricePercents {
    std::int64_t purchase = 0;
    std::int64_t sale = 0;
    friend bool operator==(const PricePercents&, const PricePercents&) = default;
};
// Of the base price, bought and sold, for a price-check result.
PricePercents modifiedPricePercents(std::int64_t result);

// Dice of passengers of one class to one destination (0 to 10), by traffic result.
std::int64_t passengerTrafficDice(std::int64_t result);
// Dice of freight lots of one size to one destination (0 to 10), by traffic result.
std::int64_t trafficDice(std::int64_t result);
// The mail check's DM (−2 to +2) for the origin's freight traffic DM.
std::int64_t freightTrafficBand(std::int64_t freightTrafficDM);

}  // namespace TradeTables

// Throws JsonDecodeError for any text but the four case names.
TradeTables::PassageClass readPassageClass(const JsonValue& json);
void writeJson(JsonWriter& w, TradeTables::PassageClass passageClass);

}  // namespace orv
