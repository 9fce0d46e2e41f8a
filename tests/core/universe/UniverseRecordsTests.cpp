// The universe's queries over its records and the clean-up of older faction references.

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

// Exercises VelmariUniverse's record lookups, its choice of tech scale, its location labels, and
// the way decodeUniverse turns embedded faction objects into ids. Small builders nest worlds in a
// star and the star in a system, so a test spells out only the fields it depends on. The
// random-edit test compares the lookups with a plain walk over data(), while the tests after it
// use fixed cases. The last two build JSON text by hand, because the older faction form has to be
// spliced into freshly written output.
WorldData worldWithLevel(TechnologyLevel level, bool mainWorld) {
    WorldData w;
    w.id = Uuid::random();
    w.mainWorld = mainWorld;
    w.uwp.techLevel = level;
    return w;
}

// Puts the worlds in a single star, in the order given, so worlds[0] is the first world of the
// first star. With an empty list the star has no worlds, which is enough where only id and
// coordinates matter. The id is new on each call, so two calls with equal coordinates give two
// records sharing a hex.
HexData hexWith(std::vector<WorldData> worlds, GalacticCoordinates at = {}) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    Star star;
    star.worlds = std::move(worlds);
    hex.starSystem.stars.push_back(std::move(star));
    return hex;
}

// The id and hex lookups follow each edit in place rather than being built again; after any
// run of edits they must answer as lookups built afresh from the list would (a walk for the
// first record). Hexes are few, so systems often share one, as an imported file may have them.
TEST(UniverseRecords, TheLookupsAfterRandomEditsEqualLookupsBuiltAfresh) {
    // The seed and step in the trace identify a failing run. The rng drives the choice of
    // operation, position and hex; the ids come from Uuid::random instead, so id values need not
    // repeat between runs.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Gives 0 to n - 1. n must be at least 1, because n - 1 wraps round for an unsigned zero.
        const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        const auto anyHex = [&] {
            // Sector 0, 0 with a column and row from 0 to 4, so 25 hexes in all. Braces evaluate
            // left to right, which fixes the order of the two draws.
            return GalacticCoordinates{0, 0, static_cast<std::int64_t>(below(5)), static_cast<std::int64_t>(below(5))};
        };
        auto u = VelmariUniverse::make();
        std::vector<Uuid> ids{Uuid::random()};  // every id used, and one never used
        std::vector<HexData> start;
        for (int i = 0; i < 20; ++i) {
            start.push_back(hexWith({}, anyHex()));
            ids.push_back(start.back().id);
        }
        u->setData(start);
        // Ids stay in the list after their record is removed, so this often picks one the universe
        // no longer holds. That puts remove, edit and replace through a miss as well as a hit.
        const auto anyId = [&] { return ids[below(ids.size())]; };
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const Uuid id = anyId();
            switch (below(8)) {
                case 0: {
                    HexData added = hexWith({}, anyHex());
                    ids.push_back(added.id);
                    u->insert(added);
                    break;
                }
                case 1:
                    (void)u->remove<HexData>(id);
                    break;
                // A rename touches neither id nor coordinates, so both lookups must answer as
                // before.
                case 2:
                    (void)u->edit<HexData>(id, [&](HexData& hex) { hex.starSystem.name = "Renamed " + std::to_string(step); });
                    break;
                // The record keeps its place in the list while its hex changes. If records 3 and 7
                // exist and 7 alone is on a hex, moving 3 there must make 3 the answer, since it
                // comes first; moving it away must give the hex back to 7.
                case 3:
                    (void)u->edit<HexData>(id, [&](HexData& hex) { hex.coordinates = anyHex(); });
                    break;
                case 4: {
                    // Another record in its place, under a new id or one the list already holds.
                    if (const HexData* found = u->find<HexData>(id)) {
                        // A copy, because found points into the universe's own list, which replace
                        // is about to change.
                        HexData other = *found;
                        // anyId can return an id that another record still holds, leaving two
                        // records with one id. indexOf must then give the lower index, and must
                        // fall back to the other when that one goes.
                        other.id = below(2) == 0 ? Uuid::random() : anyId();
                        ids.push_back(other.id);
                        other.coordinates = below(2) == 0 ? other.coordinates : anyHex();
                        (void)u->replace(id, std::move(other));
                    }
                    break;
                }
                case 5: {
                    // As the system editor saves onto an occupied hex: the occupant goes, the
                    // edited system moves there, in one edit.
                    const GalacticCoordinates to = anyHex();
                    const HexData* occupant = u->hexDataAt(to);
                    const HexData* moving = u->find<HexData>(id);
                    // Nothing to do when the id is absent, or when the hex's first record already
                    // has that id: removing the occupant would then remove the system being moved.
                    if (!moving || (occupant && occupant->id == id))
                        break;
                    // Copied before the removal, which may shift the list and leave moving
                    // pointing at another record.
                    HexData moved = *moving;
                    moved.coordinates = to;
                    // Held to the end of the block, so the removal and the replacement both happen
                    // inside it and the checks below run after it has ended.
                    auto edit = u->beginEdit();
                    // The id is taken from a temporary copy, so it does not refer into the list
                    // while remove changes it. The replacement must then find the moved record at
                    // its new index: with the occupant at 2 and the moving system at 5, it is now
                    // at 4.
                    if (occupant)
                        (void)u->remove<HexData>(HexData(*occupant).id);
                    (void)u->replace(id, std::move(moved));
                    break;
                }
                case 6:
                    // One step in 8 × 20 = 160, so about twice in 300 steps, the whole list is put
                    // back. The lookups must then forget all later records, whose ids are still in
                    // ids and are checked below.
                    if (below(20) == 0)
                        u->setData(start);
                    break;
                default:
                    (void)u->hexDataAt(anyHex());  // lookups in use between edits
                    break;
            }
            const auto& hexes = u->data();
            for (const Uuid& known : ids) {
                // The expected answer, found by walking the list: the lowest index with this id,
                // or empty when no record has it.
                std::optional<std::size_t> first;
                for (std::size_t i = 0; i < hexes.size() && !first; ++i)
                    if (hexes[i].id == known)
                        first = i;
                ASSERT_EQ(u->indexOf<HexData>(known), first);
                // Compares addresses, so find must return the list's own element, not a copy or a
                // later record with the same id.
                ASSERT_EQ(u->find<HexData>(known), first ? &hexes[*first] : nullptr);
            }
            // Covers all 25 hexes anyHex can produce, including empty ones, where the answer must
            // be null.
            for (std::int64_t column = 0; column < 5; ++column)
                for (std::int64_t row = 0; row < 5; ++row) {
                    const GalacticCoordinates at{0, 0, column, row};
                    const HexData* first = nullptr;
                    for (const HexData& hex : hexes)
                        if (hex.coordinates == at) {
                            first = &hex;
                            break;
                        }
                    ASSERT_EQ(u->hexDataAt(at), first) << column << "," << row;
                }
        }
    }
}

TEST(UniverseRecords, TravellerScaleFollowsTheFirstSystemsMainWorldOnly) {
    struct Case {
        const char* name;
        std::vector<HexData> data;
        bool expected;
    };
    // Only the main world of the first system decides. In the second case a later system has a
    // Traveller main world, yet the answer stays false. In the fourth, the tl4Plus world is passed
    // over because it is not the main one, and ttl3 behind it gives true.
    const std::vector<Case> cases = {
        {"empty universe", {}, false},
        {"first system without main world",
         {hexWith({worldWithLevel(TechnologyLevel::ttl12, false)}),
          hexWith({worldWithLevel(TechnologyLevel::ttl12, true)})},
         false},
        {"Traveller level", {hexWith({worldWithLevel(TechnologyLevel::ttl12, true)})}, true},
        {"main world second in its star",
         {hexWith(
             {worldWithLevel(TechnologyLevel::tl4Plus, false), worldWithLevel(TechnologyLevel::ttl3, true)})},
         true},
        {"second scale, later Traveller systems",
         {hexWith({worldWithLevel(TechnologyLevel::tl4Plus, true)}),
          hexWith({worldWithLevel(TechnologyLevel::ttl12, true)})},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto u = VelmariUniverse::make();
        u->setData(c.data);
        EXPECT_EQ(u->usesTravellerTechLevels(), c.expected);
    }
}

TEST(UniverseRecords, LocationLabels) {
    // Sector -1, 2, column 3, row 10. The label writes the sector as A2 and pads column and row to
    // two digits, giving A2-0310.
    const GalacticCoordinates at{-1, 2, 3, 10};
    struct Case {
        const char* name;
        bool traveller;
        std::vector<SectorInfo> sectors;
        bool showCode;
        std::string expected;
    };
    // On the Traveller scale the first record matching both sector coordinates supplies the
    // abbreviation, or its name if that is empty. With neither, or with no match, the label falls
    // back to the plain code, and showCode adds nothing to it.
    const std::vector<Case> cases = {
        {"second scale ignores sectors", false, {{-1, 2, "Reft", "rft"}}, true, "A2-0310"},
        {"no sector record", true, {{0, 2, "Other", "oth"}}, false, "A2-0310"},
        {"abbreviation upper-cased", true, {{-1, 2, "Reft", "rft"}}, false, "RFT 0310"},
        {"with the sector code", true, {{-1, 2, "Reft", "rft"}}, true, "RFT 0310 (A2)"},
        {"name when no abbreviation", true, {{-1, 2, "Reft Sector", ""}}, false, "Reft Sector 0310"},
        {"empty name and abbreviation", true, {{-1, 2, "", ""}}, true, "A2-0310"},
        {"first record counts", true, {{-1, 2, "First", "1st"}, {-1, 2, "Second", "2nd"}}, false, "1ST 0310"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto u = VelmariUniverse::make();
        // One main world is enough to set the scale: ttl9 selects the Traveller scale, tl3 the
        // other, where sector records are ignored.
        u->setData(
            {hexWith({worldWithLevel(c.traveller ? TechnologyLevel::ttl9 : TechnologyLevel::tl3, true)})});
        u->setSectors(c.sectors);
        u->setLocationShowsSectorCode(c.showCode);
        EXPECT_EQ(u->locationLabel(at), c.expected);
    }
}

TEST(UniverseRecords, LookupsTakeTheFirstMatchAndSkipDeletedFactions) {
    auto u = VelmariUniverse::make();
    const GalacticCoordinates a{0, 0, 1, 1};
    HexData first = hexWith({}, a), second = hexWith({}, a);
    // The leading record has the same column and row but lies in sector 1, 0, so a lookup that
    // ignored the sector would return it instead of first.
    u->setData({hexWith({}, {1, 0, 1, 1}), first, second});
    ASSERT_NE(u->hexDataAt(a), nullptr);
    EXPECT_EQ(u->hexDataAt(a)->id, first.id);
    EXPECT_EQ(u->hexDataAt({0, 1, 1, 1}), nullptr);
    // The lookup follows every kind of edit: removing the first record makes the second the
    // answer; a record appended or moved onto other coordinates is found there.
    u->remove<HexData>(first.id);
    ASSERT_NE(u->hexDataAt(a), nullptr);
    EXPECT_EQ(u->hexDataAt(a)->id, second.id);
    const GalacticCoordinates b{2, 2, 2, 2}, c{3, 3, 3, 3};
    HexData appended = hexWith({}, b);
    u->insert(appended);
    ASSERT_NE(u->hexDataAt(b), nullptr);
    EXPECT_EQ(u->hexDataAt(b)->id, appended.id);
    // Changes only the local copy; the universe still has the record at b until replace finds it
    // by its id.
    appended.coordinates = c;
    ASSERT_TRUE(u->replace(appended));
    EXPECT_EQ(u->hexDataAt(b), nullptr);
    ASSERT_NE(u->hexDataAt(c), nullptr);
    EXPECT_EQ(u->hexDataAt(c)->id, appended.id);
    u->setData({});
    EXPECT_EQ(u->hexDataAt(a), nullptr);

    Faction x, y;
    x.name = "X";
    y.name = "Y";
    u->setFactions({x, y});
    WorldData world;
    // Four ids, one of them unknown. The unknown one is skipped, while the order and the repeated
    // Y are kept, so three factions come back.
    world.factionIDs = {y.id, Uuid::random(), x.id, y.id};
    const auto factions = u->factionsOfWorld(world);
    ASSERT_EQ(factions.size(), 3u);
    EXPECT_EQ(factions[0].name, "Y");
    EXPECT_EQ(factions[1].name, "X");
    EXPECT_EQ(factions[2].name, "Y");

    Rutter rutter;
    rutter.factionID = x.id;
    ASSERT_NE(u->factionOfRutter(rutter), nullptr);
    EXPECT_EQ(u->factionOfRutter(rutter)->name, "X");
    rutter.factionID = Uuid::random();
    EXPECT_EQ(u->factionOfRutter(rutter), nullptr);
}

// Writes the world in today's form, then swaps its empty factionIDs for an older factions array.
// The world must have no faction ids, and the search text must match the writer's spacing exactly.
// Only the first match is replaced, so a world that already held satellites could have the wrong
// one changed.
std::string worldJsonWithLegacyFactions(const WorldData& world, const std::string& legacyFactions) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    writeJson(w, world);
    std::string text = *w.finish();
    const std::string empty = "\"factionIDs\": []";
    const auto at = text.find(empty);
    // If the text is missing, this records the failure and the replace below throws
    // std::out_of_range.
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, empty.size(), "\"factions\": " + legacyFactions);
}

// A reference whose id is a known faction keeps that id, whatever name it carries. Otherwise the
// first faction with exactly the same name gives the id, and failing that the old id stays. So
// league named "Renamed" stays league, goneA named "Empire" becomes empire, and goneB named
// "Nobody" stays goneB.
TEST(UniverseRecords, OlderFactionReferencesBecomeIdsOfFactionsNamedAlike) {
    const std::string empire = "11111111-1111-4111-8111-111111111111";
    const std::string empireTwin = "22222222-2222-4222-8222-222222222222";
    const std::string league = "33333333-3333-4333-8333-333333333333";
    const std::string goneA = "44444444-4444-4444-8444-444444444444";
    const std::string goneB = "55555555-5555-4555-8555-555555555555";
    WorldData satellite;
    satellite.id = Uuid::random();
    WorldData world;
    world.id = Uuid::random();
    const std::string satelliteJson =
        worldJsonWithLegacyFactions(satellite, R"([{"id":")" + goneA + R"(","name":"Empire"}])");
    std::string worldJson = worldJsonWithLegacyFactions(
        world, R"([{"id":")" + goneA + R"(","name":"Empire"},{"id":")" + league + R"(","name":"Renamed"},)" +
                   R"({"id":")" + goneB + R"(","name":"Nobody"}])");
    // The satellite goes in as text after both worlds are converted, so each conversion sees a
    // single factionIDs. It also shows that the clean-up reaches nested worlds.
    worldJson.replace(worldJson.find("\"satellites\": []"), std::string("\"satellites\": []").size(),
                      "\"satellites\": [" + satelliteJson + "]");
    const std::string universe = R"({"factions":[{"id":")" + empire + R"(","name":"Empire"},{"id":")" +
                                 empireTwin + R"(","name":"Empire"},{"id":")" + league +
                                 R"(","name":"League"}],
        "rutters":[
          {"id":"66666666-6666-4666-8666-666666666666","start":{},"end":{},"mainTradeRoute":true,"age":"recent",
           "faction":{"id":")" + goneA +
                                 R"(","name":"Empire"}},
          {"id":"77777777-7777-4777-8777-777777777777","start":{},"end":{},"mainTradeRoute":true,"age":"recent",
           "faction":{"id":")" + goneB +
                                 R"(","name":"empire"}},
          {"id":"88888888-8888-4888-8888-888888888888","start":{},"end":{},"mainTradeRoute":true,"age":"recent",
           "factionID":")" + league +
                                 R"("}],
        "data":[{"id":"99999999-9999-4999-8999-999999999999","coordinates":{},"notes":"",
          "starSystem":{"id":"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA","name":"S","gasGiant":0,"planetoidBelts":0,
            "totalNumberOfWorlds":1,"velmaris":true,"sathar":false,"other":false,
            "stars":[{"id":"BBBBBBBB-BBBB-4BBB-8BBB-BBBBBBBBBBBB","name":"","spectralType":"G","temperature":2,
              "luminosity":"V","mass":1.0,"orbit":-1,"worlds":[)" +
                                 worldJson + R"(]}]}}]})";
    auto read = decodeUniverse(universe);
    ASSERT_TRUE(read.ok()) << read.error();
    // Refers to the universe owned by read, so read has to outlive it.
    const auto& u = **read;
    ASSERT_EQ(u.rutters().size(), 3u);
    EXPECT_EQ(u.rutters()[0].factionID.toString(), empire);  // the first of two named alike
    EXPECT_EQ(u.rutters()[1].factionID.toString(), goneB);   // names match exactly or not at all
    EXPECT_EQ(u.rutters()[2].factionID.toString(), league);
    for (const auto& r : u.rutters())
        EXPECT_FALSE(r.legacyFaction.has_value());

    const WorldData& w = u.data()[0].starSystem.stars[0].worlds[0];
    std::vector<std::string> ids;
    for (const auto& id : w.factionIDs)
        ids.push_back(id.toString());
    // The converted ids keep the order of the old references, including the one that matched
    // nothing.
    EXPECT_EQ(ids, (std::vector<std::string>{empire, league, goneB}));
    EXPECT_FALSE(w.legacyFactions.has_value());
    ASSERT_EQ(w.satellites.size(), 1u);
    EXPECT_EQ(w.satellites[0].factionIDs[0].toString(), empire);
    EXPECT_FALSE(w.satellites[0].legacyFactions.has_value());

    // Written again, only ids remain, and a second reading changes nothing.
    auto again = decodeUniverse(*encodeUniverse(u));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ((*again)->rutters(), u.rutters());
    EXPECT_EQ((*again)->data(), u.data());
    // The closing quote matters: without it the search would also hit the factions and factionIDs
    // keys, which belong in the output.
    EXPECT_EQ(encodeUniverse(u)->find("\"faction\""), std::string::npos);
}

// An older faction object is still decoded in full although only its id and name are used, so one
// bad field fails the whole universe instead of losing one reference.
TEST(UniverseRecords, AMalformedOlderWorldFactionFailsTheRead) {
    WorldData world;
    world.id = Uuid::random();
    const auto universeWith = [&](const std::string& legacy) {
        return R"({"data":[{"id":"99999999-9999-4999-8999-999999999999","coordinates":{},"notes":"",
          "starSystem":{"id":"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA","name":"S","gasGiant":0,"planetoidBelts":0,
            "totalNumberOfWorlds":1,"velmaris":true,"sathar":false,"other":false,
            "stars":[{"id":"BBBBBBBB-BBBB-4BBB-8BBB-BBBBBBBBBBBB","name":"","spectralType":"G","temperature":2,
              "luminosity":"V","mass":1.0,"orbit":-1,"worlds":[)" +
               worldJsonWithLegacyFactions(world, legacy) + R"(]}]}}]})";
    };
    const std::string id = R"("id":"44444444-4444-4444-8444-444444444444")";
    // Shows that the surrounding JSON reads, and that a reference without a name is accepted. The
    // next call differs only in the colour, so its failure comes from that value.
    EXPECT_TRUE(decodeUniverse(universeWith("[{" + id + R"(,"color":"red"}])")).ok());
    const auto bad = decodeUniverse(universeWith("[{" + id + R"(,"color":"plaid"}])"));
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("colour"), std::string::npos) << bad.error();
}

}  // namespace
}  // namespace orv
