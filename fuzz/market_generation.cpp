// The market generator over a small fixed map, with the request, a previous market and the dice
// drawn from the input. The generator must always end (the fuzzer's time-out catches a loop, as
// with dice that keep answering an illegal D66 code), and the market it answers must round-trip
// through JSON: read back equal, and the same bytes again. Any difference aborts.

#include "core/trade/MarketGeneration.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Marked noreturn so callers may dereference a result right after testing it. The precision
// argument bounds the print because a string_view need not end in a null.
[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "market generation: %s %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    __builtin_trap();
}

// Builds a hex holding one star with one main world. The number tl feeds both the law level and
// the tech level index, so 12 gives law level 2. It must not be negative: the cast to size_t would
// turn it into a huge index before the remainder is taken.
orv::HexData hexAt(orv::GalacticCoordinates at, orv::Starport port, std::int64_t population, std::int64_t tl,
                   std::vector<orv::TradeClass> codes, std::vector<orv::WorldTag> tags) {
    orv::WorldData world;
    world.name = "World";
    world.mainWorld = true;
    world.uwp.starport = port;
    world.uwp.population = population;
    world.uwp.lawLevel = tl % 10;
    world.uwp.techLevel =
        orv::allTechnologyLevels()[static_cast<std::size_t>(tl) % orv::kTechnologyLevelCount];
    world.tradeClasses = std::move(codes);
    world.worldTags = std::move(tags);
    orv::Star star;
    star.worlds.push_back(std::move(world));
    orv::HexData hex;
    hex.coordinates = at;
    hex.starSystem.stars.push_back(std::move(star));
    return hex;
}

// Spends one draw on the choice, then a second on the value, either from the full 64-bit range or
// from -3 to 15.
std::int64_t level(FuzzedDataProvider& in) {
    // Mostly the game's range, now and then anything a file may hold.
    return in.ConsumeBool() ? in.ConsumeIntegral<std::int64_t>()
                            : in.ConsumeIntegralInRange<std::int64_t>(-3, 15);
}

}  // namespace

// The order of the draws is the input format, so moving one changes what a saved input means.
// FuzzedDataProvider takes integers from the end of the data and the random-length string from the
// front.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    orv::ScopedUuidSequence ids(1);

    const auto allCodes = orv::allTradeClasses();
    std::vector<orv::TradeClass> originCodes;
    // Draws are independent, so a code may appear twice, and a count of 0 leaves the origin
    // without codes.
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
        originCodes.push_back(allCodes[in.ConsumeIntegralInRange<std::size_t>(0, allCodes.size() - 1)]);
    const orv::GalacticCoordinates origin{0, 0, 10, 10};
    const auto port = static_cast<orv::Starport>(in.ConsumeIntegralInRange(0, 9));
    // Three neighbours share the origin's column, 1, 6 and 7 rows away, so the maxRange drawn
    // below (-1 to 9) can fall short of them, between them or beyond them.
    std::vector<orv::HexData> hexes = {
        hexAt({0, 0, 10, 11}, orv::Starport::typeB, 6, 12, {orv::TradeClass::rich}, {}),
        hexAt(origin, port, in.ConsumeIntegralInRange<std::int64_t>(-2, 15), in.ConsumeIntegralInRange(0, 30),
              originCodes,
              in.ConsumeBool() ? std::vector{orv::WorldTag::amberZone} : std::vector<orv::WorldTag>{}),
        hexAt({0, 0, 12, 12}, orv::Starport::typeX, 0, 2, {}, {orv::WorldTag::redZone}),
        hexAt({0, 0, 10, 16}, orv::Starport::typeA, 9, 15, {orv::TradeClass::industrial}, {}),
        hexAt({0, 0, 10, 17}, orv::Starport::typeC, 4, 8, {}, {}),
    };

    orv::MarketRequest request;
    request.origin = origin;
    request.label = "Fuzz";
    for (std::int64_t* field :
         {&request.negotiator.broker, &request.negotiator.streetwise, &request.negotiator.carouse,
          &request.negotiator.steward, &request.negotiator.admin, &request.negotiator.socialStanding,
          &request.negotiator.navalRank, &request.negotiator.scoutRank, &request.steward.steward,
          &request.inputs.supplierBrokerSkill})
        *field = level(in);
    // A roll whose flag comes up false keeps its default, so typed and untyped rolls mix within
    // one request.
    for (auto* typed : {&request.inputs.manualRolls.passengerHigh, &request.inputs.manualRolls.freightMajor,
                        &request.inputs.manualRolls.mail, &request.inputs.manualRolls.supplier,
                        &request.inputs.manualRolls.blackMarketSupplier})
        if (in.ConsumeBool())
            *typed = level(in);
    request.blackMarket = in.ConsumeBool();
    request.shipArmed = in.ConsumeBool();
    request.date.year = in.ConsumeIntegralInRange<std::int64_t>(1100, 1110);
    // Reaches past both ends of a year, from -2 to 370.
    request.date.day = in.ConsumeIntegralInRange<std::int64_t>(-2, 370);
    request.maxRange = in.ConsumeIntegralInRange<std::int64_t>(-1, 9);
    // One bit for each enum value: 5 (binary 101) picks the categories with values 0 and 2. A
    // value of 8 or more would need a wider mask.
    const auto categories = in.ConsumeIntegral<std::uint8_t>();
    for (const orv::TradeCategory category : orv::allTradeCategories())
        if (categories & (1u << static_cast<unsigned>(category)))
            request.categories.insert(category);
    const auto steps = in.ConsumeIntegral<std::uint16_t>();
    for (const orv::TradeCheck::Step step : orv::allTradeCheckSteps())
        if (steps & (1u << static_cast<unsigned>(step)))
            request.stepsToRoll.insert(step);
    // A backslash followed by another character ends this string early, which leaves input for the
    // dice even when the text is short.
    const std::string previousText = in.ConsumeRandomLengthString(4096);
    // Text that does not parse, or parses but is no market, leaves request.previous as it was, and
    // the run goes on.
    if (auto parsed = orv::JsonDocument::parse(previousText)) {
        try {
            request.previous = orv::readTradeMarket(parsed->root());
        } catch (const orv::JsonDecodeError&) {
        }
    }

    // The rest of the input is the dice: fair ones, or a broken source that answers anything
    // (and, once the input is spent, an illegal code for every D66).
    const bool broken = in.ConsumeBool();
    orv::TradeDice dice;
    // Once the input is spent, the provider returns the lower bound, so every further die shows 1.
    const auto die = [&in] { return in.ConsumeIntegralInRange<std::int64_t>(1, 6); };
    // The cap of 10 dice keeps a huge count from stalling the run. A count of 0 or less returns
    // the modifier alone, and a count of 12 with modifier 2 on spent input gives 10 + 2 = 12.
    const auto sum = [die](std::int64_t count, std::int64_t modifier) {
        std::int64_t total = modifier;
        for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 10); ++i)
            total += die();
        return total;
    };
    // The closures copy sum, but the die inside it still refers to the provider, so dice must not
    // outlive in.
    dice.roll2D = [=](std::int64_t modifier) { return sum(2, modifier); };
    dice.roll3D = [=](std::int64_t modifier) { return sum(3, modifier); };
    dice.rollND = [=](std::int64_t count, std::int64_t modifier) { return sum(count, modifier); };
    // The broken source ranges over 0 to 99, including numbers no two dice can show. On spent
    // input it repeats 63, so a caller that rolls again gets the same answer each time.
    dice.rollD66 = [&in, die, broken]() -> std::int64_t {
        if (broken)
            return in.remaining_bytes() > 0 ? in.ConsumeIntegralInRange<std::int64_t>(0, 99) : 63;
        // Stored first because the two calls in a single expression could run in either order. A 4
        // and then a 2 make 42.
        const std::int64_t first = die();
        return first * 10 + die();
    };

    const auto market = orv::generateMarket(hexes, request, dice);
    if (!market)
        fault("an origin with a main world gave no market");

    // Both writers must use the same key order, or the byte comparison at the end would mean
    // nothing.
    orv::JsonWriter w(orv::JsonWriter::KeyOrder::Sorted);
    writeJson(w, *market);
    auto text = w.finish();
    if (!text)
        fault("the market does not write:", text.error());
    auto back = orv::decodeJson(*text, [](const orv::JsonValue& v) { return orv::readTradeMarket(v); });
    if (!back)
        fault("the market does not read back:", back.error());
    if (!(*back == *market))
        fault("the market read back differs");
    orv::JsonWriter again(orv::JsonWriter::KeyOrder::Sorted);
    writeJson(again, *back);
    // Comparing bytes as well as values catches a difference in the written form that operator==
    // does not see.
    if (auto second = again.finish(); !second || *second != *text)
        fault("the market read back writes other bytes");
    return 0;
}
