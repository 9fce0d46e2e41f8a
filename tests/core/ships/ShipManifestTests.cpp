/*
 * Checks the ship's manifest: the text each entry shows, the berth and money totals, reading and
 * writing as JSON, and equality with hashing. Small builders make one entry of each kind, and the
 * tests then change single fields where a rule depends on them. The totals are checked at the edge
 * of the 64-bit range as well as with everyday figures. The JSON tests read through readJsonText
 * and write through jsonText, so the strict reading of bad input and the round trip of good input
 * use the same helpers.
 */
#include "core/ships/ShipManifest.h"

#include "core/trade/TradeGood.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;
using TradeTables::PassageClass;

// The members an entry can't be read without, with no braces around them. The cases below wrap it,
// append a member to it or cut one out by searching for its key, so the order id, kind, origin,
// acceptedOn matters here.
constexpr const char* kRequired =
    R"("id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","kind":"cargo","origin":{"sectorX":1,"column":2},)"
    R"("acceptedOn":{"id":"11111111-2222-4333-8444-555555555555","day":3,"year":1105,"hour":4,"minute":5})";

// The part the four builders share. The id is random, so two calls never give equal entries to
// rely on; a test that needs equality copies one entry.
ManifestEntry entry(ManifestEntry::Kind kind) {
    ManifestEntry e;
    e.id = Uuid::random();
    e.kind = kind;
    e.origin = {0, 0, 10, 10};
    e.originName = "Regina";
    e.acceptedOn.year = 1105;
    e.acceptedOn.day = 12;
    return e;
}

// Collected by default, unlike the other builders, so a passenger entry that is still unpaid has
// to be asked for.
ManifestEntry passengers(std::optional<PassageClass> passageClass, std::int64_t count,
                         bool collected = true) {
    ManifestEntry e = entry(ManifestEntry::Kind::passengers);
    e.destination = GalacticCoordinates{0, 0, 10, 12};
    e.destinationName = "Efate";
    e.passageClass = passageClass;
    e.count = count;
    e.creditsPerUnit = 6500;
    e.revenueCollected = collected;
    return e;
}

ManifestEntry freight(std::int64_t tons, std::int64_t perTon, bool collected = false) {
    ManifestEntry e = entry(ManifestEntry::Kind::freight);
    e.destination = GalacticCoordinates{0, 0, 10, 12};
    e.tons = tons;
    e.creditsPerUnit = perTon;
    e.revenueCollected = collected;
    return e;
}

ManifestEntry mail(std::int64_t containers, bool collected = false) {
    ManifestEntry e = entry(ManifestEntry::Kind::mail);
    e.destination = GalacticCoordinates{0, 0, 10, 12};
    e.containers = containers;
    // Five tons for each container: mail(2) takes 10 tons. The payment is per container, not per
    // ton, so these tons must not enter the revenue.
    e.tons = 5 * containers;
    e.creditsPerUnit = 25000;
    e.revenueCollected = collected;
    return e;
}

// Leaves the destination unset, which the other three builders fill in. The test of optional keys
// relies on that difference.
ManifestEntry cargo(std::optional<std::int64_t> good, std::int64_t tons, std::int64_t perTon,
                    bool collected = false) {
    ManifestEntry e = entry(ManifestEntry::Kind::cargo);
    e.goodD66 = good;
    e.tons = tons;
    e.creditsPerUnit = perTon;
    e.revenueCollected = collected;
    return e;
}

TEST(ShipManifest, Summaries) {
    struct Case {
        ManifestEntry entry;
        std::string text;
    };
    // Mail alone has a singular, for exactly one container; freight and cargo say "tons" even for
    // 1. A passage without a class drops the class word, and a good code that is absent or has no
    // match (67, -4) reads as Unknown Good. A negative tonnage is shown as it stands.
    const Case cases[] = {
        {passengers(PassageClass::middle, 3), "3 \u00d7 Middle Passage"},
        {passengers(PassageClass::high, 1), "1 \u00d7 High Passage"},
        {passengers(PassageClass::basic, 2), "2 \u00d7 Basic Passage"},
        {passengers(PassageClass::low, 12), "12 \u00d7 Low Passage"},
        {passengers(std::nullopt, 2), "2 \u00d7 Passage"},
        {mail(1), "1 mail container"},
        {mail(0), "0 mail containers"},
        {mail(4), "4 mail containers"},
        {freight(12, 1000), "12 tons freight"},
        {freight(1, 1000), "1 tons freight"},
        {cargo(11, 20, 19000), "20 tons Common Electronics"},
        {cargo(67, 3, 1), "3 tons Unknown Good"},
        {cargo(std::nullopt, 3, 1), "3 tons Unknown Good"},
        {cargo(-4, -2, 1), "-2 tons Unknown Good"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.entry.summary(), c.text);
    // The entry must hand out the very element the table lookup finds, and null when it has no
    // code.
    EXPECT_EQ(cargo(66, 1, 1).tradeGood(), findTradeGood(66));
    EXPECT_EQ(cargo(std::nullopt, 1, 1).tradeGood(), nullptr);
}

TEST(ShipManifest, BerthGroupsAndTotals) {
    ShipManifest m;
    m.entries = {passengers(PassageClass::high, 2),
                 passengers(PassageClass::middle, 3),
                 passengers(PassageClass::basic, 4),
                 passengers(PassageClass::low, 9),
                 passengers(std::nullopt, 2),
                 passengers(PassageClass::high, 1, false),
                 freight(10, 1000),
                 freight(7, 2600, true),
                 mail(2),
                 mail(3, true),
                 cargo(11, 20, 19000),
                 cargo(63, 2, 95000, true)};
    // Entry 6 is the first freight entry. With a count and a class set on it, a total that looked
    // only at those fields would give 53 high passengers instead of 3.
    m.entries[6].count = 50;  // a freight entry's count is no passenger
    m.entries[6].passageClass = PassageClass::high;
    // High is 2 + 1 = 3: the passage not yet collected takes a berth like the others. The two
    // passengers without a class are in none of the groups.
    EXPECT_EQ(m.passengerEntries(ShipManifest::kHighBerths), 3);
    // Middle and basic passengers share one group: 3 + 4 = 7.
    EXPECT_EQ(m.passengerEntries(ShipManifest::kMiddleAndBasicBerths), 7);
    EXPECT_EQ(m.passengerEntries(ShipManifest::kLowBerths), 9);
    // An index outside the berth groups, on either side, counts nobody rather than failing.
    EXPECT_EQ(m.passengerEntries(3), 0);
    EXPECT_EQ(m.passengerEntries(-1), 0);
    // Freight 10 × 1,000 and mail 2 × 25,000 still due; passengers and cargo add nothing.
    EXPECT_EQ(m.revenueDue(), 10000 + 50000);
    // Cargo collected or not.
    EXPECT_EQ(m.cargoValue(), 20 * 19000 + 2 * 95000);

    // An empty manifest has a figure of zero, which is different from having no figure at all.
    const ShipManifest empty;
    EXPECT_EQ(empty.revenueDue(), 0);
    EXPECT_EQ(empty.cargoValue(), 0);
    EXPECT_EQ(empty.passengerEntries(0), 0);
}

// The money totals are optional: a product or a sum that doesn't fit 64 bits gives nullopt. The
// passenger count has no such way out and stops at the largest value instead.
TEST(ShipManifest, TotalsThatLeaveTheRangeGiveNoFigure) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    ShipManifest product;
    // Each product alone is too large. For the cargo, max / 2 + 1 is 2^62, and twice that is 2^63,
    // one more than the largest value.
    product.entries = {freight(max, 2), cargo(11, max / 2 + 1, 2)};
    EXPECT_EQ(product.revenueDue(), std::nullopt);
    EXPECT_EQ(product.cargoValue(), std::nullopt);
    ShipManifest sum;
    // Here each product fits and only the addition fails: the freight comes to max - 1, and the
    // mail adds 25,000; the cargo comes to max, and the second entry adds 1.
    sum.entries = {freight(max / 2, 2), mail(1), cargo(11, max, 1), cargo(12, 1, 1)};
    EXPECT_EQ(sum.revenueDue(), std::nullopt);
    EXPECT_EQ(sum.cargoValue(), std::nullopt);
    // A sum that passes the limit and comes back under it is still refused, not wrapped.
    ShipManifest negative;
    // The true total is max, which would fit, but the running sum is already past the limit after
    // the second entry. The order of the entries matters to this case.
    negative.entries = {freight(max, 1), freight(1, 1), freight(-1, 1)};
    EXPECT_EQ(negative.revenueDue(), std::nullopt);
    ShipManifest many;
    // Adding 5 to max must stay at max, since a wrapped count would turn negative.
    many.entries = {passengers(PassageClass::low, max), passengers(PassageClass::low, 5)};
    EXPECT_EQ(many.passengerEntries(ShipManifest::kLowBerths), max);
}

// Two rules together: a key that is absent or null takes its default, while a key that is present
// with the wrong type, or a required one that is absent, fails the whole read.
TEST(ShipManifest, ReadingDefaultsAndStrictness) {
    auto empty = readJsonText("{}", &readShipManifest);
    ASSERT_TRUE(empty.ok()) << empty.error();
    EXPECT_EQ(*empty, ShipManifest{});
    auto nulls = readJsonText(
        R"({"shipDesignID":null,"entries":null,"refinedFuelTons":null,"dropTankJettisoned":null})",
        &readShipManifest);
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    EXPECT_EQ(*nulls, ShipManifest{});

    auto minimal = readJsonText(std::string("{") + kRequired + "}", &readManifestEntry);
    ASSERT_TRUE(minimal.ok()) << minimal.error();
    EXPECT_EQ(minimal->kind, ManifestEntry::Kind::cargo);
    // Only sectorX and column were given, so the other two coordinates are filled with zero.
    EXPECT_EQ(minimal->origin, (GalacticCoordinates{1, 0, 2, 0}));
    EXPECT_EQ(minimal->originName, "");
    EXPECT_EQ(minimal->destination, std::nullopt);
    EXPECT_EQ(minimal->destinationName, "");
    EXPECT_EQ(minimal->passageClass, std::nullopt);
    EXPECT_EQ(minimal->goodD66, std::nullopt);
    // One sum covers six fields; it is enough for defaults of zero, though a failure doesn't tell
    // which field was off.
    EXPECT_EQ(minimal->count + minimal->containers + minimal->tons + minimal->creditsPerUnit +
                  minimal->buyerAttempts + minimal->buyerAttemptsMonth,
              0);
    EXPECT_FALSE(minimal->illegal || minimal->revenueCollected);
    EXPECT_EQ(minimal->acceptedOn.day, 3);

    const std::string required = kRequired;
    // Cuts from the comma before acceptedOn to the end, so what is left is still valid JSON inside
    // braces. The entry must fail for the absent date and not for a stray comma.
    const std::string withoutDate = required.substr(0, required.find(R"(,"acceptedOn")"));
    struct Case {
        const char* name;
        std::string entry;
    };
    // Each case has a single fault in an otherwise readable entry, so a failure can only come from
    // the rule its name gives. Kinds and passage classes are matched by exact case.
    const Case cases[] = {
        {"no date", "{" + withoutDate + "}"},
        {"the kind in capitals",
         "{" + std::string(R"("id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","kind":"Cargo",)") +
             required.substr(required.find(R"("origin")")) + "}"},
        {"no id", "{" + required.substr(required.find(R"("kind")")) + "}"},
        {"a passage class in capitals", "{" + required + R"(,"passageClass":"High"})"},
        {"tons as a fraction", "{" + required + R"(,"tons":1.5})"},
        {"a flag as text", "{" + required + R"(,"illegal":"no"})"},
        {"a name as a number", "{" + required + R"(,"originName":4})"},
        {"a destination as a list", "{" + required + R"(,"destination":[]})"},
        {"a good as text", "{" + required + R"(,"goodD66":"11"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readJsonText(c.entry, &readManifestEntry);
        EXPECT_FALSE(read.ok());
        // A refused read must also say why.
        EXPECT_FALSE(read.error().empty());
        // The manifest that holds it fails as well.
        auto manifest = readJsonText(R"({"entries":[)" + c.entry + "]}", &readShipManifest);
        EXPECT_FALSE(manifest.ok());
    }
    // The same strictness for the manifest's own keys, down to a root that is a list instead of an
    // object. No text or number is converted to fit.
    for (const char* bad : {R"({"entries":{}})", R"({"refinedFuelTons":"5"})", R"({"dropTankJettisoned":0})",
                            R"({"shipDesignID":"Beowulf"})", "[]"})
        EXPECT_FALSE(readJsonText(bad, &readShipManifest).ok()) << bad;
}

// Writes, reads and writes again in both key orders. The record must come back equal and the
// second text must match the first, which also catches a change that the comparison of records
// treats as equal.
TEST(ShipManifest, OptionalKeysAreLeftOutAndReadBackEqual) {
    ShipManifest m;
    m.shipDesignID = Uuid::random();
    m.entries = {passengers(PassageClass::middle, 3), freight(12, 1000), mail(2), cargo(11, 20, 19000)};
    m.entries[3].illegal = true;
    m.entries[3].buyerAttempts = 2;
    m.entries[3].buyerAttemptsMonth = 14366;
    m.refinedFuelTons = 40.5;
    // Equality takes -0.0 and 0.0 as the same, so for this field the comparison of the two texts
    // is the stricter check.
    m.unrefinedFuelTons = -0.0;
    m.dropTankRefinedFuelTons = 1e-3;
    m.dropTankJettisoned = true;
    m.containerUnrefinedFuelTons = 12;
    for (const auto order : {JsonWriter::KeyOrder::AsWritten, JsonWriter::KeyOrder::Sorted}) {
        const std::string text = jsonText(m, order);
        auto back = readJsonText(text, &readShipManifest);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, m);
        EXPECT_EQ(jsonText(*back, order), text);
    }
    const std::string expectedKeys[] = {"passengers", "freight", "mail", "cargo"};
    for (std::size_t i = 0; i < m.entries.size(); ++i) {
        SCOPED_TRACE(expectedKeys[i]);
        const std::string text = jsonText(m.entries[i]);
        // The expected value is whether the key is absent: destination is missing from the cargo
        // entry only, passageClass is present in the passenger entry only, and goodD66 in the
        // cargo entry only.
        EXPECT_EQ(text.find("\"destination\":") == std::string::npos, i == 3) << text;
        EXPECT_EQ(text.find("\"passageClass\"") == std::string::npos, i != 0) << text;
        EXPECT_EQ(text.find("\"goodD66\"") == std::string::npos, i != 3) << text;
    }
    // Declaration order where the campaign list keeps the order written.
    auto doc = JsonDocument::parse(jsonText(m.entries[0]));
    ASSERT_TRUE(doc.ok());
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc->root().asObject())
        keys.emplace_back(key);
    // This entry has no good, so goodD66 is missing from the list; the other keys are written even
    // when they hold zero, false or their default.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "kind", "origin", "originName", "destination",
                                              "destinationName", "acceptedOn", "passageClass", "count",
                                              "containers", "tons", "creditsPerUnit", "illegal",
                                              "revenueCollected", "buyerAttempts", "buyerAttemptsMonth"}));
    EXPECT_EQ(jsonText(ShipManifest{}).find("shipDesignID"), std::string::npos);
}

TEST(ShipManifest, EqualityAndHashing) {
    const ManifestEntry a = cargo(11, 20, 19000);
    ManifestEntry b = a;
    // The id inside the acceptance date takes no part in equality. The hash must leave it out as
    // well, or equal entries would land in different buckets.
    b.acceptedOn.id = Uuid::random();
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<ManifestEntry>{}(a), std::hash<ManifestEntry>{}(b));
    b.buyerAttemptsMonth = 1;
    EXPECT_NE(a, b);

    ShipManifest m;
    m.entries = {a};
    m.refinedFuelTons = 0.0;
    ShipManifest n = m;
    n.entries[0].acceptedOn.id = Uuid::random();
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash over the raw bits would break
    // the rule that equal values hash alike.
    n.refinedFuelTons = -0.0;
    EXPECT_EQ(m, n);
    EXPECT_EQ(std::hash<ShipManifest>{}(m), std::hash<ShipManifest>{}(n));
    n.containerRefinedFuelTons = 0.5;
    EXPECT_NE(m, n);
    n = m;
    n.entries.push_back(a);
    EXPECT_NE(m, n);
    n = m;
    // A default id is still an id: it differs from a manifest that has none.
    n.shipDesignID = Uuid();
    EXPECT_NE(m, n);
    EXPECT_EQ(allAuxiliaryTanks().size(), 3u);
    EXPECT_EQ(allAuxiliaryTanks()[0], ShipManifest::AuxiliaryTank::dropTank);
    EXPECT_EQ(allManifestEntryKinds().size(), 4u);
    // Each kind's written name must parse back to the same kind.
    for (const auto kind : allManifestEntryKinds())
        EXPECT_EQ(parseManifestEntryKind(toString(kind)), kind);
}

}  // namespace
}  // namespace orv
