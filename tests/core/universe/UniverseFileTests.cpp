/*
 * Pins down the JSON form of a universe: which texts are read, which are refused and with what
 * kind of failure, what fills in for missing keys, and which keys a write puts out in which order.
 * Most tests send text through the decode and encode helpers below and then compare single
 * getters, or whole universes with firstStoredDifference. Three ways of reading are held against
 * one another: the record-at-a-time read, the read of the whole document, and the header read that
 * wants only id and name. The file tests add that a failed write leaves the old file untouched and
 * that a file of several megabytes reads back to the same text.
 */
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseSnapshot.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/RandomSource.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

Result<std::shared_ptr<VelmariUniverse>> decode(const std::string& text) {
    return decodeUniverse(text);
}

// The schema version a refusal carries, read through the throwing reader.
std::optional<std::int64_t> refusedSchemaVersion(const std::string& text) {
    // An empty result has several causes: text that does not parse, a read that succeeds, a
    // decoding error, or a refusal that carries no version. Callers must therefore check the
    // failure kind as well to tell them apart.
    auto doc = JsonDocument::parse(text);
    if (!doc)
        return std::nullopt;
    try {
        (void)readVelmariUniverse(doc->root());
    } catch (const UniverseLoadError& e) {
        return e.schemaVersion();
    } catch (const JsonDecodeError&) {
    }
    return std::nullopt;
}

std::string encode(const VelmariUniverse& u) {
    auto bytes = encodeUniverse(u);
    // A failure is recorded without stopping the test, and the caller goes on with an empty
    // string, which decode refuses in turn.
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? *bytes : std::string();
}

// Every object, at every level, must list its keys in byte order.
void expectSortedKeys(const JsonValue& value, const std::string& where) {
    if (value.isObject()) {
        std::string previous;
        // An empty string is itself a valid JSON key, so previous cannot double as the mark for
        // "no key yet"; the strict comparison would fail on it.
        bool first = true;
        for (const auto& [key, member] : value.asObject()) {
            if (!first) {
                // The comparison is strict, so a repeated key fails too. Byte order puts capitals
                // before small letters: "factionLists" comes before "factions", because L sorts
                // below s.
                EXPECT_LT(previous, std::string(key)) << "in " << where;
            }
            previous = std::string(key);
            first = false;
            expectSortedKeys(member, where + "." + previous);
        }
    } else if (value.isArray()) {
        // Elements may stand in any order; only the objects inside them are checked. The path
        // grows on the way down, so a failure in a sector is reported in "universe.sectors[]".
        for (const JsonValue element : value.asArray())
            expectSortedKeys(element, where + "[]");
    }
}

std::set<std::string> topLevelKeys(const std::string& text) {
    auto doc = JsonDocument::parse(text);
    EXPECT_TRUE(doc.ok());
    // A set drops order and repeats, so this answers only which keys occur; their order is the
    // business of expectSortedKeys.
    std::set<std::string> keys;
    for (const auto& [key, value] : doc->root().asObject())
        keys.insert(std::string(key));
    return keys;
}

TEST(UniverseFile, EmptyObjectReadsAsANewUntitledUniverse) {
    auto result = decode("{}");
    ASSERT_TRUE(result.ok()) << result.error();
    // Refers into the universe that result owns, so result has to stay alive as long as u is used.
    const auto& u = **result;
    EXPECT_EQ(u.name(), "Untitled Universe");
    EXPECT_FALSE(u.id().isNil());
    EXPECT_TRUE(u.data().empty());
    EXPECT_TRUE(u.sectors().empty());
    EXPECT_TRUE(u.tradeMarkets().empty());
    EXPECT_EQ(u.displaySettings(), MapDisplaySettings{});
    EXPECT_EQ(u.mapViewMode(), MapViewMode::referee);
    // The defaults are not uniform: the map's show flags start out true, while
    // locationShowsSectorCode below starts out false.
    EXPECT_TRUE(u.mapShowRutters() && u.mapShowRouteDistances() && u.mapShowNebulae() && u.mapShowRegions() &&
                u.mapShowLabels() && u.mapShowSurveyedData() && u.mapShowVelmaris() && u.mapShowSathar() &&
                u.mapShowOther());
    EXPECT_FALSE(u.locationShowsSectorCode());
    EXPECT_FALSE(u.mapTransform().has_value());
    // Two reads of files without an id get different ids.
    EXPECT_NE((*decode("{}"))->id(), u.id());
}

TEST(UniverseFile, SchemaVersionDecidesWhetherTheFileIsRead) {
    // A version that is no whole number in range was never written by any version of ours: it
    // is refused like a newer one, so that nothing is ever written over it.
    enum class Outcome { read, newer, newerWithoutVersion };
    struct Case {
        const char* name;
        std::string json;
        Outcome outcome;
        // Empty for texts that are read as well as for refusals without a usable version, so it
        // has to be judged together with outcome.
        std::optional<std::int64_t> version;
    };
    // Null counts as missing, and 0 and -1 are accepted, so of the integers only those above 1 are
    // newer. The written form decides: 2.0 is refused without a version although its value is
    // whole. 18446744073709551615 is 2^64 - 1, which does not fit the std::int64_t that carries
    // the version. The row with "data":7 shows that a newer version outranks a malformed value,
    // even one that stands before it.
    const std::vector<Case> cases = {
        {"missing", R"({"name":"A"})", Outcome::read, std::nullopt},
        {"null", R"({"schemaVersion":null,"name":"A"})", Outcome::read, std::nullopt},
        {"zero", R"({"schemaVersion":0,"name":"A"})", Outcome::read, std::nullopt},
        {"negative", R"({"schemaVersion":-1,"name":"A"})", Outcome::read, std::nullopt},
        {"current", R"({"schemaVersion":1,"name":"A"})", Outcome::read, std::nullopt},
        {"newer", R"({"schemaVersion":2,"name":"A"})", Outcome::newer, 2},
        {"much newer, other keys broken", R"({"data":7,"schemaVersion":99})", Outcome::newer, 99},
        {"a fraction", R"({"schemaVersion":1.5})", Outcome::newerWithoutVersion, std::nullopt},
        {"a whole number written as a fraction", R"({"schemaVersion":2.0})", Outcome::newerWithoutVersion,
         std::nullopt},
        {"a string", R"({"schemaVersion":"2"})", Outcome::newerWithoutVersion, std::nullopt},
        {"an exponent", R"({"schemaVersion":1e30})", Outcome::newerWithoutVersion, std::nullopt},
        {"beyond 64-bit signed", R"({"schemaVersion":18446744073709551615})", Outcome::newerWithoutVersion,
         std::nullopt},
        {"beyond 64 bits", R"({"schemaVersion":184467440737095516150})", Outcome::newerWithoutVersion,
         std::nullopt},
        {"a boolean", R"({"schemaVersion":true})", Outcome::newerWithoutVersion, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = decode(c.json);
        EXPECT_EQ(result.ok(), c.outcome == Outcome::read) << result.error();
        // Compares two truth values, so the row fails both when a refusal has another kind and
        // when a text that should be read is reported as newer.
        EXPECT_EQ(result.failureKind() == FailureKind::newerVersion, c.outcome != Outcome::read);
        EXPECT_EQ(refusedSchemaVersion(c.json), c.version);
        if (c.outcome != Outcome::read) {
            // The message is the same with and without a known version.
            EXPECT_EQ(result.error(), UniverseLoadError::newerSchemaDescription());
        }
    }
}

TEST(UniverseFile, MalformedValuesFailTheWholeRead) {
    // Where a missing or null key would get its default, a value of the wrong type or an unknown
    // word does not: it fails the read. Names are matched by case, so "Player" is refused although
    // "player" is a view mode, and a transform needs both scale and offset.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not an object", "[]"},
        {"not JSON", "{"},
        {"empty text", ""},
        {"id not a UUID", R"({"id":"nope"})"},
        {"name a number", R"({"name":5})"},
        {"unknown view mode", R"({"mapViewMode":"spectator"})"},
        {"view mode in other case", R"({"mapViewMode":"Player"})"},
        {"flag a string", R"({"mapShowRutters":"yes"})"},
        {"transform without offset", R"({"mapTransform":{"scale":2}})"},
        {"transform without scale", R"({"mapTransform":{"offset":[1,2]}})"},
        {"unknown trade class", R"({"mapFilterTradeClasses":["Zz"]})"},
        {"faction id not a UUID", R"({"selectedFactionIDs":["x"]})"},
        {"sectors not an array", R"({"sectors":{}})"},
        {"custom race a number", R"({"customRaces":[1]})"},
    };
    for (const auto& [name, json] : cases) {
        SCOPED_TRACE(name);
        auto result = decode(json);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error().empty());
        // Keeps damaged text distinguishable from a file of a newer version, which has a failure
        // kind of its own.
        EXPECT_NE(result.failureKind(), FailureKind::newerVersion);
    }
}

TEST(UniverseFile, LargeDoublesOpenAgainAfterASave) {
    // Written by an earlier version, whose saves made bare integers of large doubles.
    auto earlier =
        loadUniverseFile(std::filesystem::path(ORV_TESTS_DIR) / "core/universe/fixtures/large-doubles.json");
    ASSERT_TRUE(earlier.ok()) << earlier.error();
    ASSERT_EQ((*earlier)->starmapLabels().size(), 1u);
    // This is 2^64, one more than the largest unsigned 64-bit integer. Where a double is expected,
    // the reader must therefore take integer digits beyond 64 bits, and the value is an exact
    // double, so plain equality holds.
    EXPECT_EQ((*earlier)->starmapLabels()[0].size, 18446744073709551616.0);

    auto& u = **earlier;
    Star star;
    // 1e20 also lies beyond 2^64, which is about 1.8e19, so this value tests the present writer in
    // the range that the fixture covers for the earlier one.
    star.mass = 1e20;
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.stars = {star};
    u.setData({hex});
    auto back = decode(encode(u));
    ASSERT_TRUE(back.ok()) << back.error();
    // An empty optional means that no stored difference was found.
    EXPECT_EQ(firstStoredDifference(u, **back), std::nullopt);
}

TEST(UniverseFile, ReadsEveryKeyAndNullAsMissing) {
    // Mixes the irregularities a read must absorb: ids in lower and upper case, repeated entries
    // in lists that become sets, a null flag, and an unknown key with nested content.
    auto result = decode(R"({
        "id": "0f8fad5b-d9cb-469f-a165-70867728950e", "name": "Spinward",
        "hiddenLabelCategories": ["Notes", "Notes", "Trade"],
        "locationShowsSectorCode": true,
        "mapViewMode": "player", "mapShowRutters": false, "mapShowOther": false, "mapShowLabels": null,
        "selectedFactionIDs": ["0F8FAD5B-D9CB-469F-A165-70867728950E"],
        "mapTransform": {"scale": 1.5, "offset": [-10, 20.25]},
        "mapFilterTradeClasses": ["Ag", "Ni", "Ag"],
        "sectors": [{"sectorX": -1, "sectorY": 2, "name": "Reft", "abbreviation": "reft"}],
        "unknownKey": {"anything": [1, 2, 3]}
    })");
    ASSERT_TRUE(result.ok()) << result.error();
    const auto& u = **result;
    // The text has this id in lower case; toString gives it in upper case.
    EXPECT_EQ(u.id().toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(u.name(), "Spinward");
    EXPECT_EQ(u.hiddenLabelCategories(), (std::set<std::string>{"Notes", "Trade"}));
    EXPECT_TRUE(u.locationShowsSectorCode());
    EXPECT_EQ(u.mapViewMode(), MapViewMode::player);
    EXPECT_FALSE(u.mapShowRutters());
    EXPECT_FALSE(u.mapShowOther());
    // The text has null here, so the default true stays, unlike the two flags above that were set
    // to false.
    EXPECT_TRUE(u.mapShowLabels());
    EXPECT_EQ(u.selectedFactionIDs().size(), 1u);
    ASSERT_TRUE(u.mapTransform().has_value());
    EXPECT_EQ(*u.mapTransform(), (MapTransform{1.5, {-10, 20.25}}));
    // "Ag" stands twice in the text, so three entries become two.
    EXPECT_EQ(u.mapFilterTradeClasses(),
              (std::set<TradeClass>{TradeClass::agricultural, TradeClass::nonIndustrial}));
    ASSERT_EQ(u.sectors().size(), 1u);
    // The abbreviation is kept as written and not changed to capitals.
    EXPECT_EQ(u.sectors()[0].abbreviation, "reft");
}

TEST(UniverseFile, WrittenFileHasEveryKeySortedAtEveryLevel) {
    // The keys of the sector and of the coordinates are out of byte order on purpose, so a writer
    // that merely repeated the order of its input would fail the sorting check.
    auto read = decode(R"({"name":"Sorted",
        "sectors":[{"sectorX":3,"sectorY":1,"name":"Zed","abbreviation":"Z"}],
        "tradeMarkets":[{"zeta":1,"coordinates":{"sectorX":0,"sectorY":0,"column":1,"row":1},"alpha":{"y":1,"b":2}}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    // Records nested several levels deep: hex, system, star, world, UWP; a faction; a Traveller.
    WorldData world;
    world.id = Uuid::random();
    // A copy of the world becomes its own satellite, so that the sorting check also reaches a
    // world inside a world.
    world.satellites.push_back(world);
    Star star;
    star.worlds = {world};
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.stars = {star};
    (*read)->setData({hex});
    (*read)->setFactions({Faction{}});
    (*read)->setTravellers({Traveller{}});
    const std::string text = encode(**read);
    auto doc = JsonDocument::parse(text);
    ASSERT_TRUE(doc.ok());
    expectSortedKeys(doc->root(), "universe");

    // Lists that were left empty, such as rutters and nebulae, and settings still at their
    // defaults are expected too: a key does not drop out because it has nothing special to say.
    // The exception is mapTransform, which appears only once a transform is set, as the last step
    // shows.
    const std::set<std::string> expected = {"schemaVersion",
                                            "id",
                                            "name",
                                            "data",
                                            "factions",
                                            "factionLists",
                                            "travellers",
                                            "rutters",
                                            "nebulae",
                                            "regions",
                                            "starmapLabels",
                                            "hiddenLabelCategories",
                                            "sectors",
                                            "locationShowsSectorCode",
                                            "customRaces",
                                            "tradeMarkets",
                                            "mapViewMode",
                                            "mapShowRutters",
                                            "mapShowRouteDistances",
                                            "mapShowNebulae",
                                            "mapShowRegions",
                                            "mapShowLabels",
                                            "mapShowSurveyedData",
                                            "mapShowVelmaris",
                                            "mapShowSathar",
                                            "mapShowOther",
                                            "selectedFactionIDs",
                                            "mapFilterTradeClasses"};
    EXPECT_EQ(topLevelKeys(text), expected);
    EXPECT_EQ(doc->root().asObject().requireInt("schemaVersion"), 1);

    (*read)->setMapTransform(MapTransform{2, {3, 4}});
    auto withTransform = expected;
    withTransform.insert("mapTransform");
    EXPECT_EQ(topLevelKeys(encode(**read)), withTransform);
}

TEST(UniverseFile, WriteThenReadGivesEqualValues) {
    auto original = VelmariUniverse::make();
    // The dash and the accented letter lie outside ASCII, so the name also tests that such
    // characters survive writing and reading.
    original->setName("Round Trip \u2014 \u00e9");
    original->setHiddenLabelCategories({"Sector Name", "Trade"});
    // Covers a negative sector coordinate and an empty abbreviation, which must come back as
    // empty.
    original->setSectors({{-1, 2, "Reft", "Reft"}, {0, 0, "Core", ""}});
    original->setCustomRaces({"Vargr", "Aslan"});
    original->setLocationShowsSectorCode(true);
    original->setMapViewMode(MapViewMode::player);
    original->setMapShowSathar(false);
    original->setMapShowRouteDistances(false);
    original->setSelectedFactionIDs({Uuid::random(), Uuid::random()});
    // 0.125, -300.5 and 1e6 all have exact binary values, so a difference after the round trip
    // cannot be put down to rounding in these literals.
    original->setMapTransform(MapTransform{0.125, {-300.5, 1e6}});
    original->setMapFilterTradeClasses({TradeClass::rich, TradeClass::agricultural});
    TradeMarket market;
    market.id = Uuid::random();
    market.coordinates = {1, 1, 5, 6};
    market.inputs.negotiator = TradeSkillSource::player(Uuid::random());
    market.cargoOffers = {{Uuid::random(), 63, 4, 120000, true}};
    original->upsertTradeMarket(market);
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = {2, -3, 32, 40};
    // The system gets a star and a world because a read makes something of a system without stars,
    // and the data would then not compare equal.
    hex.starSystem.stars = {Star{}};
    hex.starSystem.stars[0].worlds = {WorldData{}};
    original->setData({hex});
    original->setFactions({Faction{}});
    original->setFactionLists({FactionList{}});
    original->setTravellers({Traveller{}});
    original->setRutters({Rutter{}});
    original->setNebulae({Nebula{}});
    original->setRegions({Region{}});
    original->setStarmapLabels({StarmapLabel{}});
    auto back = decode(encode(*original));
    ASSERT_TRUE(back.ok()) << back.error();
    const auto& u = **back;
    EXPECT_EQ(u.data(), original->data());
    EXPECT_EQ(u.factions(), original->factions());
    EXPECT_EQ(u.factionLists(), original->factionLists());
    EXPECT_EQ(u.travellers(), original->travellers());
    EXPECT_EQ(u.rutters(), original->rutters());
    EXPECT_EQ(u.nebulae(), original->nebulae());
    EXPECT_EQ(u.regions(), original->regions());
    EXPECT_EQ(u.starmapLabels(), original->starmapLabels());
    EXPECT_EQ(u.id(), original->id());
    EXPECT_EQ(u.name(), original->name());
    EXPECT_EQ(u.hiddenLabelCategories(), original->hiddenLabelCategories());
    EXPECT_EQ(u.sectors(), original->sectors());
    EXPECT_EQ(u.customRaces(), original->customRaces());
    EXPECT_EQ(u.displaySettings(), original->displaySettings());
    EXPECT_EQ(u.tradeMarkets(), original->tradeMarkets());
    // The list being equal is not enough: finding a market by its coordinates has to work on a
    // universe that came from a file as well.
    ASSERT_NE(u.tradeMarketAt({1, 1, 5, 6}), nullptr);
    // A second write of the read universe gives the same bytes.
    EXPECT_EQ(encode(u), encode(*original));
}

TEST(UniverseFile, TransformThatCannotBeWrittenFailsTheEncodingAndLeavesTheFileWhole) {
    // Megabytes of systems come before "mapTransform": the file has had chunks of the new text
    // written when the transform fails it.
    auto u = VelmariUniverse::make();
    std::vector<HexData> hexes(400);
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        // Gives the 400 systems different positions: i = 0 ends in 1, 1 and i = 399 ends in 16,
        // 13, since 399 = 12 * 32 + 15.
        hexes[i].coordinates =
            GalacticCoordinates{0, 0, 1 + static_cast<int>(i % 32), 1 + static_cast<int>(i / 32)};
        // 400 notes of 10,000 characters make 4,000,000 bytes, and "data" sorts before
        // "mapTransform", so all of them are written before the failure.
        hexes[i].notes = std::string(10000, 'n');
    }
    u->setData(std::move(hexes));
    // JSON has no form for NaN, so the encoding has to fail here instead of writing text that
    // could not be read again.
    u->setMapTransform(MapTransform{std::nan(""), {0, 0}});
    const auto encoded = encodeUniverse(*u);
    ASSERT_FALSE(encoded.ok());

    testing::TempFolder folder;
    testing::TempFolder::write(folder / "universe.json", "old text");
    const Status written = writeUniverseFile(folder / "universe.json", *u);
    ASSERT_FALSE(written);
    // Writing to a file must pass on the encoder's own error, not one of its own about the file.
    EXPECT_EQ(written.error(), encoded.error());
    EXPECT_EQ(testing::TempFolder::read(folder / "universe.json"), "old text");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // Any extra name here would be a leftover of the failed write, such as a temporary file.
    EXPECT_EQ(names, std::vector<std::string>{"universe.json"});
}

TEST(UniverseHeader, ReadsOnlyIdAndName) {
    const std::string id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    struct Case {
        const char* name;
        std::string json;
        // Empty means that no header at all is expected, not that the header has an empty name.
        std::optional<std::string> expectedName;
    };
    // The header read ignores what the full read would refuse, such as schemaVersion 99 or a
    // mapViewMode of 7, but the text must still be complete JSON. It therefore cannot stop once it
    // has both keys: the texts cut off after the name and the one with a second object behind the
    // first yield nothing.
    const std::vector<Case> cases = {
        {"both keys", R"({"id":")" + id + R"(","name":"Alpha"})", "Alpha"},
        {"other keys skipped, even malformed ones",
         R"({"data":[{"x":[1,{"y":null}]}],"schemaVersion":99,"name":"B","mapViewMode":7,"id":")" + id +
             R"("})",
         "B"},
        {"escaped key and value", R"({"\u0069d":")" + id + R"(","name":"\u00c9toile"})", "\u00c9toile"},
        {"lower-case id", R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"C"})", "C"},
        {"no id", R"({"name":"Alpha"})", std::nullopt},
        {"no name", R"({"id":")" + id + R"("})", std::nullopt},
        {"null name", R"({"id":")" + id + R"(","name":null})", std::nullopt},
        {"bad id", R"({"id":"1234","name":"Alpha"})", std::nullopt},
        {"truncated after the name", R"({"id":")" + id + R"(","name":"Alpha","data":[)", std::nullopt},
        {"missing closing brace", R"({"id":")" + id + R"(","name":"Alpha")", std::nullopt},
        {"trailing content", R"({"id":")" + id + R"(","name":"Alpha"} {})", std::nullopt},
        {"an array", "[]", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = readUniverseHeader(c.json);
        EXPECT_EQ(header.has_value(), c.expectedName.has_value());
        // Either side may be empty; the expectation above has already reported a mismatch, and
        // this guard keeps the test from reading a missing value.
        if (header && c.expectedName) {
            EXPECT_EQ(header->name, *c.expectedName);
            // id is in capitals, so the row with the lower-case id passes only if the header gives
            // it in the same form as the others.
            EXPECT_EQ(header->id.toString(), id);
        }
    }
}

TEST(UniverseHeader, NameWithoutIdReadsAsUniverseButNotAsHeader) {
    const std::string json = R"({"name":"Orphan"})";
    // The full read draws a new id for a file without one, while the header read has none to
    // report and gives up.
    EXPECT_TRUE(decode(json).ok());
    EXPECT_FALSE(readUniverseHeader(json).has_value());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Both reads of one text, with the same ids drawn for what the text leaves without one.
struct BothReads {
    Result<std::shared_ptr<VelmariUniverse>> streamed;
    Result<std::shared_ptr<VelmariUniverse>> whole;
};

BothReads readBoth(const std::string& text) {
    auto streamed = [&] {
        // Both reads start from the same seeds, and each guard ends with its lambda, so the second
        // read does not continue the sequence of the first. The results agree only if both draw
        // ids and rolls in the same order.
        ScopedUuidSequence ids(7);
        SeededRandom rolls(7);
        return decodeUniverse(text);
    }();
    auto whole = [&] {
        ScopedUuidSequence ids(7);
        SeededRandom rolls(7);
        return decodeUniverseDocument(text);
    }();
    return {std::move(streamed), std::move(whole)};
}

TEST(UniverseFile, TheRecordAtATimeReadAgreesWithTheWholeTextRead) {
    const std::string rich =
        testing::TempFolder::read(std::string(ORV_TESTS_DIR) + "/core/universe/fixtures/rich-universe.json");
    const std::string hex =
        R"({"id":"57BD92D5-614C-4CC6-8F67-E4CCF4F2D423","coordinates":{"sectorX":0,"sectorY":0,)"
        R"("column":1,"row":1},"notes":"n","starSystem":{"id":"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA",)"
        R"("name":"S","stars":[],"gasGiant":0,"planetoidBelts":0,"totalNumberOfWorlds":0,)"
        R"("velmaris":true,"sathar":false,"other":false}})";
    // The parser takes 1,024 levels of nesting, the root object included.
    const auto nested = [](std::size_t levels) {
        // In an unknown key the root object adds one level: 1 + 1023 = 1024 is accepted and 1 +
        // 1024 is not. In a record list the root and the list add two, so 2 + 1022 = 1024 still
        // parses, but the read fails anyway because an array is no record.
        return std::string(levels, '[') + std::string(levels, ']');
    };
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        // Counts only for rows that fail; rows expected to succeed leave it at its default.
        FailureKind kind = FailureKind::general;
    };
    // The rows also fix which failure wins. A newer schema outranks malformed records even when it
    // comes after them, so the streaming read cannot settle on a bad record's error before it has
    // looked for the version. Broken text outranks a newer schema, so neither read may stop at the
    // version. Of a repeated key the first counts: with "name" null and then "Second", the default
    // name stays.
    const std::vector<Case> cases = {
        {"the rich fixture", rich, true},
        {"a repeated key: the first counts, even when null", R"({"name":null,"name":"Second"})", true},
        {"a repeated record list", R"({"data":[)" + hex + R"(],"data":[]})", true},
        {"unknown keys of any shape", R"({"zzz":{"a":[1,{"b":null}]},"name":"N","aaa":[[]]})", true},
        {"records in a list that is null", R"({"data":null})", true},
        {"a record list that is no list", R"({"data":{"id":"x"}})", false},
        {"a malformed record", R"({"data":[{"id":5}]})", false},
        {"a newer schema after malformed records", R"({"data":[{"id":5}],"schemaVersion":2})", false,
         FailureKind::newerVersion},
        {"a newer schema before them", R"({"schemaVersion":"x","data":[1]})", false,
         FailureKind::newerVersion},
        {"broken text after a newer schema", R"({"schemaVersion":2,"data":[)", false},
        {"a bad number inside an unknown key", R"({"other":[01],"name":"N"})", false},
        {"a large integer of an older version", R"({"data":[],"zoom":123456789012345678901234})", true},
        {"an array", "[]", false},
        {"nothing", "", false},
        {"nesting the parser just takes", R"({"unknown":)" + nested(1023) + "}", true},
        {"nesting one level too deep", R"({"unknown":)" + nested(1024) + "}", false},
        {"as deep inside a record list", R"({"data":[)" + nested(1022) + "]}", false},
        {"one level too deep there", R"({"data":[)" + nested(1023) + "]}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BothReads reads = readBoth(c.text);
        ASSERT_EQ(reads.whole.ok(), c.ok) << (reads.whole.ok() ? "" : reads.whole.error());
        ASSERT_EQ(reads.streamed.ok(), c.ok) << (reads.streamed.ok() ? "" : reads.streamed.error());
        if (c.ok) {
            const auto difference = firstStoredDifference(**reads.streamed, **reads.whole);
            // GoogleTest evaluates the streamed message only when the expectation fails, so the
            // optional is read only when it holds a difference.
            EXPECT_EQ(difference, std::nullopt) << toString(*difference);
        } else {
            // Both reads have to give the same kind of failure; their messages are not compared.
            EXPECT_EQ(reads.streamed.failureKind(), c.kind);
            EXPECT_EQ(reads.whole.failureKind(), c.kind);
        }
    }
}

TEST(UniverseFile, AFileOfManyPiecesReadsAsItsText) {
    // Long notes make the file several times the size of one piece of the reader.
    auto universe = VelmariUniverse::make();
    std::vector<HexData> hexes;
    for (int i = 0; i < 700; ++i) {
        HexData hex;
        hex.coordinates = GalacticCoordinates{0, 0, 1 + i % 32, 1 + i / 32};
        // The lengths run from 5,000 to 5,699 before the ending, so the records do not line up
        // evenly with the reader's pieces. The ending looks like the close of a string, list and
        // object, which a reader that loses track of being inside a string would take for the end
        // of the record.
        hex.notes = std::string(5000 + static_cast<std::size_t>(i), static_cast<char>('a' + i % 26)) + "\"]}";
        hexes.push_back(std::move(hex));
    }
    universe->setData(std::move(hexes));
    // Read once, so that the text holds what a read makes of a system without stars.
    const std::string text = encode(**decodeUniverse(encode(*universe)));
    // Guards the premise of the test: 3 << 20 is 3,145,728 bytes, and the notes alone hold over
    // 3.7 million characters.
    ASSERT_GT(text.size(), std::size_t{3} << 20);
    testing::TempFolder folder;
    testing::TempFolder::write(folder / "big.json", text);
    auto loaded = loadUniverseFile(folder / "big.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_TRUE(encode(**loaded) == text);  // not EXPECT_EQ: the texts are megabytes long
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The pinned route lives in memory only: not in the file, not in a save's snapshot, and a
// universe read back has none.
TEST(UniverseFile, ThePinnedRouteIsNeverWritten) {
    auto u = VelmariUniverse::make();
    RoutePlan plan;
    plan.stops.resize(2);
    // A marker that occurs nowhere else, so finding it in the text would show that the route was
    // written, even under another key.
    plan.stops[0].systemName = "pinned-route-marker";
    u->setPinnedRoute(plan);
    const std::string text = encode(*u);
    EXPECT_EQ(text.find("pinnedRoute"), std::string::npos);
    EXPECT_EQ(text.find("pinned-route-marker"), std::string::npos);
    // The snapshot is what a save encodes, so the route has to be absent here already and not just
    // from the final text.
    EXPECT_FALSE(u->snapshot().rest->pinnedRoute());
    const auto fromSnapshot = encodeSnapshot(u->snapshot());
    ASSERT_TRUE(fromSnapshot.ok());
    // Encoding the live universe and encoding its snapshot must give the same bytes.
    EXPECT_EQ(*fromSnapshot, text);
    auto back = decode(text);
    ASSERT_TRUE(back.ok());
    EXPECT_FALSE((*back)->pinnedRoute());
    // Only u has a route at this point, so the comparison must leave the pinned route out of
    // account.
    EXPECT_EQ(firstStoredDifference(*u, **back), std::nullopt);
    // Neither taking a snapshot nor encoding may clear the route of the live universe.
    EXPECT_TRUE(u->pinnedRoute());
}

}  // namespace
}  // namespace orv
