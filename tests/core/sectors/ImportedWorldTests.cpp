/*
 * Checks how one row of sector data becomes a world with its star system, from the hex, UWP, PBG,
 * stars, remarks, allegiance, zone and bases to the notes that keep what has no field of its own.
 * Most tests change a few columns of a valid base row, convert it and inspect the main world; the
 * parsers for single fields are also called directly with tables of odd input. Rows without a
 * usable hex or UWP give no world, whereas other missing or unreadable values fall back to
 * defaults. Star orbits and masses are drawn at random, so they are checked against ranges or fed
 * from a script.
 */
#include "core/sectors/ImportedWorld.h"

#include "core/sectors/AllegianceNames.h"
#include "core/sectors/SecWriter.h"
#include "core/sectors/SophontRaces.h"
#include "core/sectors/StarList.h"
#include "core/sectors/UnknownValues.h"
#include "core/sectors/WorldRowFields.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace TravellerMapImporter;

// With no names supplied, an allegiance note takes its name from the built-in names or, failing
// that, repeats the code.
const AllegianceDictionary kNoNames;

// Every field here can be read and there are no remarks or allegiance, so a test sees the effect
// of just the columns it changes.
SectorRow baseRow() {
    return {{"Hex", "0101"}, {"Name", "Alpha"}, {"UWP", "A788899-C"}, {"PBG", "123"}, {"Stars", "G2 V"}};
}

SectorRow rowWith(std::initializer_list<std::pair<const std::string, std::string>> changes) {
    SectorRow row = baseRow();
    // Replaces a column of the base row or adds a new one; a column cannot be removed this way, so
    // tests blank it with an empty string instead.
    for (const auto& [key, value] : changes)
        row.insert_or_assign(key, value);
    return row;
}

ImportedWorld imported(const SectorRow& row, std::int64_t sectorX = 2, std::int64_t sectorY = -1) {
    std::optional<ImportedWorld> world = importedWorld(row, sectorX, sectorY, kNoNames);
    // For rows that are expected to convert; tests of refused rows call importedWorld themselves
    // and look at the optional.
    if (!world)
        throw std::runtime_error("row gave no world");
    return *world;
}

// The main world is the first world of the first star. The at() calls throw when either is
// missing, which fails the test instead of reading past the end.
const WorldData& mainWorld(const ImportedWorld& world) {
    return world.hexData.starSystem.stars.at(0).worlds.at(0);
}

TEST(ImportedWorld, HexField) {
    // The text must be exactly four characters, two for the column and two for the row, and each
    // half is read as a number that may carry a sign: "+1+1" is 1 and 1, while "+1-1" has row -1
    // and is refused. Columns run from 1 to 32 and rows from 1 to 40. Digits of other scripts do
    // not count as digits.
    const struct {
        const char* hex;
        std::optional<std::pair<std::int64_t, std::int64_t>> columnRow;
    } cases[] = {
        {"0101", std::make_pair(1, 1)},
        {"3240", std::make_pair(32, 40)},
        {"+1+1", std::make_pair(1, 1)},
        // Read, but outside the sector: another sector's hex under this one's number.
        {"0000", std::nullopt},
        {"3301", std::nullopt},
        {"0141", std::nullopt},
        {"9999", std::nullopt},
        {"+1-1", std::nullopt},
        {"-9-9", std::nullopt},
        {"01010", std::nullopt},
        {"010", std::nullopt},
        {"01A1", std::nullopt},
        {"", std::nullopt},
        {"\u0660\u0661\u0660\u0661", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const auto world = importedWorld(rowWith({{"Hex", c.hex}}), 2, -1, kNoNames);
        ASSERT_EQ(world.has_value(), c.columnRow.has_value());
        if (!world)
            continue;
        const GalacticCoordinates expected{2, -1, c.columnRow->first, c.columnRow->second};
        EXPECT_EQ(world->coordinates, expected);
        // The position is held twice, beside the hex data and inside it, and both copies must
        // agree.
        EXPECT_EQ(world->hexData.coordinates, expected);
    }
}

TEST(ImportedWorld, UWPDigitsStarportAndTechLevel) {
    // Digits go on past 9 with capital letters: A is 10, J is 18, L is 20. Anything else reads as
    // 0, so "E9A?-ab-7" gives 9 and 10 and then four zeros for "?", "-", "a" and "b". A starport
    // letter that is not known, lower case included, becomes X. Fewer than seven characters give
    // no UWP at all.
    const struct {
        const char* uwp;
        std::optional<std::string> expected;  // starport code, six digits, tech level stored text
    } cases[] = {
        {"A788899-C", "A 7 8 8 8 9 9 TL12"},
        {"a788899-C", "X 7 8 8 8 9 9 TL12"},
        {"B234567", "B 2 3 4 5 6 7 TL11"},
        {"E9A?-ab-7", "E 9 10 0 0 0 0 TL7"},
        {"CJKL000-Z", "C 18 19 20 0 0 0 TL22"},
        {"X000000-", "X 0 0 0 0 0 0 TL22"},
        {"Y123456--3-", "Y 1 2 3 4 5 6 TL3"},
        {"Q\u00e9IO000", "X 0 17 22 0 0 0 TL22"},
        {"A7888", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uwp);
        // The tech level is the first digit of the last piece between dashes that is not empty:
        // "Y123456--3-" gives 3. Without a dash that piece is the whole text, so "B234567" gives
        // 11 from its B. Z is above the scale and ends at 22.
        const std::optional<UWP> uwp = parseUWP(c.uwp, "", "");
        ASSERT_EQ(uwp.has_value(), c.expected.has_value());
        if (!uwp)
            continue;
        // All fields are joined into one text, so a failure shows the whole reading and not just
        // the first field that differs.
        std::string text(code(uwp->starport));
        for (std::int64_t d : {uwp->size, uwp->atmosphere, uwp->hydrographics, uwp->population,
                               uwp->government, uwp->lawLevel})
            text += " " + std::to_string(d);
        text += " " + std::string(toString(uwp->techLevel));
        EXPECT_EQ(text, *c.expected);
    }
    EXPECT_FALSE(importedWorld(rowWith({{"UWP", "A7888"}}), 0, 0, kNoNames));
    // Values outside the scale are moved to its nearest end, 0 or 22, and not refused.
    EXPECT_EQ(techLevelFromValue(-4), TechnologyLevel::ttl0);
    EXPECT_EQ(techLevelFromValue(33), TechnologyLevel::ttl22);
}

TEST(ImportedWorld, BeltsGasGiantsAndWorldCount) {
    // Size 0 makes the main world itself a belt. In "703" the 7 is the population multiplier, 0
    // the belts and 3 the gas giants; the total is the main world plus these, 1 + 0 + 3 = 4.
    const ImportedWorld belt = imported(rowWith({{"UWP", "A000899-C"}, {"PBG", "703"}}));
    EXPECT_EQ(mainWorld(belt).type, WorldType::asteroidBelt);
    EXPECT_EQ(mainWorld(belt).uwp.populationMultiplier, 7);
    EXPECT_EQ(belt.hexData.starSystem.planetoidBelts, 0);  // one fewer than written, not below 0
    EXPECT_EQ(belt.hexData.starSystem.gasGiant, 3);
    EXPECT_EQ(belt.hexData.starSystem.totalNumberOfWorlds, 4);

    // The main world is one of the two belts written, which leaves 1 in the system. The A is a
    // digit of value 10.
    const ImportedWorld twoBelts = imported(rowWith({{"UWP", "A000899-C"}, {"PBG", "72A"}}));
    EXPECT_EQ(twoBelts.hexData.starSystem.planetoidBelts, 1);
    EXPECT_EQ(twoBelts.hexData.starSystem.gasGiant, 10);

    // An empty PBG counts as three zeros, and the total of 1 is the main world alone.
    const ImportedWorld blank = imported(rowWith({{"PBG", ""}}));
    EXPECT_EQ(mainWorld(blank).uwp.populationMultiplier, 0);
    EXPECT_EQ(blank.hexData.starSystem.planetoidBelts, 0);
    EXPECT_EQ(blank.hexData.starSystem.gasGiant, 0);
    EXPECT_EQ(blank.hexData.starSystem.totalNumberOfWorlds, 1);
    EXPECT_EQ(mainWorld(blank).type, WorldType::planet);

    EXPECT_EQ(imported(rowWith({{"Worlds", "9"}})).hexData.starSystem.totalNumberOfWorlds, 9);
    EXPECT_EQ(imported(rowWith({{"W", "11"}})).hexData.starSystem.totalNumberOfWorlds, 11);
    // A count that is no number is ignored and the total is worked out from the PBG again: 1 + 1
    // belt + 2 gas giants = 4.
    EXPECT_EQ(imported(rowWith({{"W", "many"}, {"PBG", "312"}})).hexData.starSystem.totalNumberOfWorlds, 4);
}

// Writes stars in the form "A:G2 V, B:M3 V", with name, spectral type, temperature digit and
// luminosity, so that whole lists compare as one string. Orbit and mass are left out because they
// are random.
std::string starsSummary(const std::vector<Star>& stars) {
    std::string text;
    for (const Star& star : stars) {
        if (!text.empty())
            text += ", ";
        text += star.name + ":" + std::string(toString(star.spectralType)) +
                std::to_string(star.temperature) + " " + std::string(toString(star.luminosity));
    }
    return text;
}

TEST(StarList, TokensToStars) {
    // A missing luminosity becomes V, an unreadable temperature digit 0, and a lone D a K0 star of
    // luminosity D. BD, NS, BH and PSR give no star and use up no name, so the star after BD is
    // still B. Names run from A to D and then turn into the star's index, which makes the fifth
    // star "4". Type and luminosity may be written together, in either case, and text after them
    // is dropped.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"G2 V M3 V", "A:G2 V, B:M3 V"},
        {"F7 V BD M3 V", "A:F7 V, B:M3 V"},
        {"K5", "A:K5 V"},
        {"M0 D", "A:M0 D"},
        {"D", "A:K0 D"},
        {"NS", ""},
        {"BH PSR x", ""},
        {"G2 V K1 IV M5 VI A0 Ia B3 Ib", "A:G2 V, B:K1 IV, C:M5 VI, D:A0 Ia, 4:B3 Ib"},
        {"GX V", "A:G0 V"},
        {"G3II M2III K3Iv F9v M1D", "A:G3 II, B:M2 III, C:K3 IV, D:F9 V, 4:M1 D"},
        {"G3Vx", "A:G3 V"},
        {"  G2   V  ", "A:G2 V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(starsSummary(parseStars(c.text)), c.expected);
    }
}

TEST(StarList, OrbitsAndMasses) {
    const std::vector<Star> stars = parseStars("G2 V M3 V D");
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0].orbit, Orbits::starOrbitP);
    std::set<Orbits> orbits;
    for (std::size_t i = 1; i < stars.size(); ++i) {
        // Companions share the six orbits 15 to 20, while the first star has an orbit value of its
        // own.
        EXPECT_GE(rawValue(stars[i].orbit), 15);
        EXPECT_LE(rawValue(stars[i].orbit), 20);
        orbits.insert(stars[i].orbit);
    }
    // Two companions need two different orbits, so a shared one would leave a single entry in the
    // set.
    EXPECT_EQ(orbits.size(), 2u);
    for (const Star& star : stars) {
        const auto [low, high] = Star::massRange(star.spectralType, star.luminosity);
        EXPECT_GE(star.mass, low);
        EXPECT_LE(star.mass, high);
    }

    // A taken orbit is not drawn again: the second companion's draw (15, taken) gives way to the
    // free orbits 16-20, of which the script picks the first.
    const auto [low, high] = Star::massRange(SpectralType::M, LuminosityClass::V);
    const double middle = (low + high) / 2;
    ScriptedRandom script;
    // The integers are the first companion's orbit, the second's clashing draw and its pick among
    // the free orbits; the doubles are the three masses in star order. The script has to exist
    // before parseStars draws.
    script.ints({1, 1, 0}).doubles({1.0, middle, low});
    const std::vector<Star> scripted = parseStars("G2 V M3 V M4 V");
    ASSERT_EQ(scripted.size(), 3u);
    EXPECT_EQ(scripted[1].orbit, Orbits::starOrbit15);
    EXPECT_EQ(scripted[2].orbit, Orbits::starOrbit16);
    EXPECT_EQ(scripted[1].mass, middle);
    // Nothing may be left over: the number of draws is part of what is checked, so an added or
    // dropped draw in parseStars needs a new script.
    EXPECT_TRUE(script.remainingInts() == 0 && script.remainingDoubles() == 0);
}

// Ten stars are written, but there is room for the first star and six companions. Since no orbit
// is used twice, an eighth star would find none free.
TEST(StarList, MoreStarsThanCompanionOrbitsEndAtSeven) {
    const std::vector<Star> stars = parseStars("G2 V M1 V M2 V M3 V M4 V M5 V M6 V M7 V M8 V K1 V");
    ASSERT_EQ(stars.size(), kMaxImportedStars);
    std::set<Orbits> orbits;
    for (std::size_t i = 1; i < stars.size(); ++i)
        orbits.insert(stars[i].orbit);
    EXPECT_EQ(orbits.size(), 6u);
    EXPECT_EQ(stars.back().name, "6");
    EXPECT_EQ(stars.back().temperature, 6);  // the first seven are kept, the rest left out
}

// A system is never left without a star: when the text gives none, a G2 V star takes the place,
// with a mass between 0.8 and 1.04.
TEST(ImportedWorld, StarsOrTheDefaultStar) {
    const ImportedWorld noStars = imported(rowWith({{"Stars", "NS"}}));
    ASSERT_EQ(noStars.hexData.starSystem.stars.size(), 1u);
    const Star& star = noStars.hexData.starSystem.stars[0];
    EXPECT_EQ(starsSummary({star}), "A:G2 V");
    EXPECT_GE(star.mass, 0.8);
    EXPECT_LE(star.mass, 1.04);
    // The empty "Stars" column does not hide the "Stellar" one, which is read in its place.
    const ImportedWorld stellar = imported(rowWith({{"Stars", ""}, {"Stellar", "F7 V BD M3 V"}}));
    EXPECT_EQ(starsSummary(stellar.hexData.starSystem.stars), "A:F7 V, B:M3 V");
}

TEST(ImportedWorld, RemarksGiveTradeClassesRaceAndNotes) {
    const ImportedWorld world = imported(rowWith({{"Remarks", "Ag Ni RsB Huma4 (Aslan)7"}}));
    EXPECT_EQ(mainWorld(world).tradeClasses,
              (std::vector<TradeClass>{TradeClass::agricultural, TradeClass::nonIndustrial,
                                       TradeClass::researchStation}));
    EXPECT_EQ(mainWorld(world).prevalentRace, Race(BuiltInRace::aslan));
    // Codes that a trade class expresses in full, here Ag and Ni, are taken out of the notes. RsB
    // gives the research station class but stays, because its letter B would otherwise be lost.
    EXPECT_EQ(mainWorld(world).notes, "RsB Huma4 (Aslan)7");

    // A race code needs a digit to count, so "Huma" alone gives nothing. Among codes the higher
    // digit wins and a tie goes to the first. A name in parentheses needs no digit, and
    // "(Llellewyloly)" comes out ahead of the later "(Vargr)8". A code that is not known becomes a
    // custom race under its own letters, "Geon6" giving "Geon".
    const struct {
        const char* remarks;
        std::optional<Race> race;
    } races[] = {
        {"(Aslan)7 Huma4", Race(BuiltInRace::aslan)},
        {"Huma4 Varg4", Race(BuiltInRace::human)},
        {"Varg4 Huma5", Race(BuiltInRace::human)},
        {"(Llellewyloly)", Race::custom("Llellewyloly")},
        {"(Llellewyloly) (Vargr)8", Race::custom("Llellewyloly")},
        {"(Humaniti)2", Race(BuiltInRace::human)},
        {"(K'kree)5", Race(BuiltInRace::kkree)},
        {"(1234)9", std::nullopt},
        {"Zhod3", Race(BuiltInRace::zhodani)},
        {"Geon6", Race::custom("Geon")},
        {"Huma", std::nullopt},
        {"Ag Ni", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : races) {
        SCOPED_TRACE(c.remarks);
        EXPECT_EQ(raceFromRemarks(c.remarks), c.race);
    }
}

TEST(ImportedWorld, AllegianceGivesRaceNotesAndCode) {
    // Either half of a four-letter code can tell the race: "CsZh" by its end and "ImDd" by its
    // start. Case matters, so "zh" gives nothing.
    const struct {
        const char* code;
        std::optional<Race> race;
    } races[] = {
        {"NaHu", Race(BuiltInRace::human)},
        {"CsZh", Race(BuiltInRace::zhodani)},
        {"ImDd", Race(BuiltInRace::human)},
        {"NaXX", std::nullopt},
        {"CsVa", Race(BuiltInRace::vargr)},
        {"Na", std::nullopt},
        {"As", Race(BuiltInRace::aslan)},
        {"zh", std::nullopt},
        {"Xy", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : races) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(raceFromAllegiance(c.code), c.race);
    }

    const ImportedWorld unaligned = imported(rowWith({{"Allegiance", "Xy"}}));
    EXPECT_EQ(mainWorld(unaligned).prevalentRace, Race(BuiltInRace::human));
    // The code is not known, so it stands in for its own name, and the race falls back to human.
    EXPECT_EQ(unaligned.hexData.notes, "Allegiance: Xy (Xy)");
    EXPECT_EQ(unaligned.allegiance, "Xy");

    // "A" is another heading for the allegiance column, and the remarks here name no race, so the
    // allegiance decides it.
    const ImportedWorld zhodani = imported(rowWith({{"A", "CsZh"}, {"Remarks", "Ni"}}));
    EXPECT_EQ(mainWorld(zhodani).prevalentRace, Race(BuiltInRace::zhodani));
    EXPECT_EQ(zhodani.hexData.notes, "Allegiance: Zhodani Client State (CsZh)");

    // A race named in the remarks goes before the one the allegiance suggests, here Vargr before
    // Zhodani.
    const ImportedWorld remarksFirst = imported(rowWith({{"Allegiance", "Zh"}, {"Remarks", "(Vargr)"}}));
    EXPECT_EQ(mainWorld(remarksFirst).prevalentRace, Race(BuiltInRace::vargr));

    const ImportedWorld none = imported(baseRow());
    EXPECT_EQ(none.hexData.notes, "");
    EXPECT_EQ(none.allegiance, "");
    // The format's placeholder and a blank field are no allegiance: no note, no faction to make.
    for (const char* blank : {"--", "----", "  ", "\t"}) {
        SCOPED_TRACE(blank);
        const ImportedWorld placeholder = imported(rowWith({{"Allegiance", blank}}));
        EXPECT_EQ(placeholder.hexData.notes, "");
        EXPECT_EQ(placeholder.allegiance, "");
    }

    // A supplied name replaces the built-in one for the same code.
    const AllegianceDictionary names{{"ImDd", "Domain of Deneb (service)"}, {"Zh", ""}};
    EXPECT_EQ(importedWorld(rowWith({{"Allegiance", "ImDd"}}), 0, 0, names)->hexData.notes,
              "Allegiance: Domain of Deneb (service) (ImDd)");
}

TEST(ImportedWorld, ZoneBasesAndExtensionNotes) {
    // Only a single letter counts, in either case; "AR" is not read as both zones but as none.
    const struct {
        const char* zone;
        std::vector<WorldTag> tags;
    } zones[] = {{"a", {WorldTag::amberZone}},
                 {"A", {WorldTag::amberZone}},
                 {"R", {WorldTag::redZone}},
                 {"r", {WorldTag::redZone}},
                 {"AR", {}},
                 {"-", {}},
                 {"", {}}};
    for (const auto& c : zones) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(mainWorld(imported(rowWith({{"Zone", c.zone}}))).worldTags, c.tags);
    }
    EXPECT_EQ(mainWorld(imported(rowWith({{"Z", "r"}}))).worldTags, std::vector<WorldTag>{WorldTag::redZone});

    const ImportedWorld bases = imported(rowWith({{"Bases", "NSA"}, {"Remarks", "Ag"}}));
    EXPECT_EQ(mainWorld(bases).uwp.bases, (BaseSet{Base::imperialNavalBase, Base::scoutBase}));
    // N and S become bases of their own, and the A that has no match is kept in the notes so that
    // it is not lost.
    EXPECT_EQ(mainWorld(bases).notes, "Bases (other): A");
    // Eleven codes give a set of eleven, so no two of them fall together on one base.
    EXPECT_EQ(parseBases("C D E K M N R S T V W").size(), 11u);
    // Blanks are dropped, and a character of more than one byte must come through whole.
    EXPECT_EQ(otherBases(" Nx\u00e9 S"), "x\u00e9");

    // Several headings can carry the same value: a filled "{Ix}" goes before "Ix", but an empty
    // "(Ex)" gives way to "Ex". The notes follow a fixed order that does not depend on the row,
    // and Ag and Cp do not appear in them.
    const ImportedWorld extended = imported(rowWith({{"Remarks", "Ag Cp"},
                                                     {"{Ix}", "{ 2 }"},
                                                     {"Ix", "ignored"},
                                                     {"(Ex)", ""},
                                                     {"Ex", "(A46+2)"},
                                                     {"[Cx]", "[4726]"},
                                                     {"Nobility", "BcC"},
                                                     {"RU", "-280"},
                                                     {"B", "Z"}}));
    EXPECT_EQ(mainWorld(extended).notes,
              "Bases (other): Z\nImportance: { 2 }\nEconomic: (A46+2)\nCultural: [4726]\nNobility: BcC\n"
              "Resource Units: -280");
}

TEST(ImportedWorld, MainWorldAndSystemDefaults) {
    const ImportedWorld world = imported(rowWith({{"Stars", "G2 V"}}));
    const WorldData& main = mainWorld(world);
    const StarSystem& system = world.hexData.starSystem;
    EXPECT_TRUE(main.mainWorld);
    EXPECT_EQ(main.name, "Alpha");
    EXPECT_EQ(system.name, "Alpha");
    EXPECT_EQ(main.sunOrbit, Star::habitableZoneOrbit(SpectralType::G, LuminosityClass::V));
    EXPECT_EQ(main.satelliteOrbit, PlanetOrbits::planetOrbit0);
    EXPECT_EQ(main.dayLength, 24);
    // The year is calculated from the star the system really holds, because its random mass makes
    // a fixed number impossible here.
    EXPECT_EQ(main.yearLength, system.stars[0].orbitalPeriodHours(main.sunOrbit));
    EXPECT_GT(main.yearLength, 0);
    EXPECT_TRUE(main.factionIDs.empty());
    EXPECT_EQ(main.prevalentRace, Race(BuiltInRace::human));
    EXPECT_EQ(main.uwp.density, 1.0);
    EXPECT_TRUE(system.velmaris && system.surveyed && !system.sathar && !system.other);
    EXPECT_FALSE(system.id.isNil() || world.hexData.id.isNil() || main.id.isNil());
    // The system's own search for its main world must arrive at the world the row produced.
    EXPECT_EQ(system.mainWorld()->id, main.id);
}

TEST(ImportedWorld, TradeClassesDerivedWithoutCodesFromTheClimate) {
    // An M dwarf's habitable zone is orbit 0: twilight zone; a G dwarf's is further out: temperate.
    const UWP uwp = *parseUWP("A788899-C", "", "");
    // "Xx" is no trade code, so the classes are derived from the UWP and the climate as if the
    // remarks were empty.
    const ImportedWorld dim = imported(rowWith({{"Stars", "M5 V"}, {"Remarks", "Xx"}}));
    EXPECT_EQ(mainWorld(dim).tradeClasses, deriveTradeClasses(uwp, ClimateBand::twilightZone, false));
    const ImportedWorld bright = imported(rowWith({{"Stars", "G2 V"}}));
    EXPECT_EQ(mainWorld(bright).tradeClasses, deriveTradeClasses(uwp, ClimateBand::temperate, false));
    // Guards the two checks above: if both climates gave the same classes, they would pass even
    // with the climate ignored.
    EXPECT_NE(mainWorld(dim).tradeClasses, mainWorld(bright).tradeClasses);
}

// "?" anywhere and "X" where a digit stands are unknown: 0 in the world, named in its notes.
TEST(ImportedWorld, UnknownPlacesReadAsZeroAndAreNamed) {
    const struct {
        const char* uwp;
        const char* pbg;
        const char* note;
        const char* read;  // starport, the six digits and the tech level as the world holds them
    } cases[] = {
        {"??????\?-?", "?15", "Unknown values: UWP, population multiplier", "X000000-0"},
        {"XXXXXXX-X", "XXX", "Unknown values: UWP, PBG", "X000000-0"},
        {"XXXXXXX", "100", "Unknown values: UWP", "X000000-0"},
        {"X788899-C", "703", "", "X788899-C"},  // starport X is no starport
        {"A7?8899-X", "7?3", "Unknown values: atmosphere, tech level, planetoid belts", "A708899-0"},
        {"B234567", "10?", "Unknown values: gas giants", "B234567-B"},  // no dash: the TL is the B
        {"A788899-C", "00A", "", "A788899-C"},                          // a letter digit is known
        {"A78X899-C", "703", "Unknown values: hydrographics", "A780899-C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uwp + std::string(" ") + c.pbg);
        const ImportedWorld world = imported(rowWith({{"UWP", c.uwp}, {"PBG", c.pbg}, {"Remarks", "Ni"}}));
        const WorldData& main = mainWorld(world);
        // The remark "Ni" is taken up as a trade class, so the notes hold nothing but the line on
        // unknown values.
        EXPECT_EQ(main.notes, c.note);
        EXPECT_EQ(world.unknownValues, *c.note != 0);
        EXPECT_EQ(secUWPText(main.uwp), c.read);
        const UnknownFields fields = unknownFieldsOf(c.uwp, c.pbg);
        EXPECT_EQ(unknownValuesNote(fields), c.note);
        // The way back: the fields are recovered from the note even when it stands between other
        // lines, and an empty note must give no fields.
        EXPECT_EQ(unknownFieldsInNotes(std::string("Other\n") + c.note + "\nmore"), fields);
    }
    const ImportedWorld giant = imported(rowWith({{"PBG", "00A"}}));
    EXPECT_EQ(giant.hexData.starSystem.gasGiant, 10);
}

TEST(ImportedWorld, SectorWorldsDropUnusableRows) {
    // The second row fails on its two-character hex and the third on its short UWP. Beta stays
    // although its PBG is empty, since that only means zeros.
    const std::string text =
        "Hex\tName\tUWP\tPBG\n"
        "0101\tAlpha\tA788899-C\t100\n"
        "01\tShort hex\tA788899-C\t100\n"
        "0102\tShort UWP\tA78\t100\n"
        "0103\tBeta\tB234567\t\n";
    const std::vector<ImportedWorld> worlds = parseSectorWorlds(text, 4, 5);
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0].hexData.starSystem.name, "Alpha");
    // Sector 4, 5 comes from the call and 1, 3 from the hex "0103"; the dropped rows leave no gap
    // in the list.
    EXPECT_EQ(worlds[1].coordinates, (GalacticCoordinates{4, 5, 1, 3}));
    // Text without a usable table gives an empty list and no exception.
    EXPECT_TRUE(parseSectorWorlds("nothing here", 0, 0).empty());
}

}  // namespace
}  // namespace orv
