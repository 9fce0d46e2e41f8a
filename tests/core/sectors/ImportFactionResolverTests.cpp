/*
 * Checks how an import turns allegiance codes, races and trade routes into factions of a universe,
 * either finding a faction that fits or creating one. Each test fills a universe of its own, puts
 * a resolver over it and asks for ids, and the faction behind an id is then read back from the
 * universe through factionWithId. The count of created factions belongs to one resolver and leaves
 * out those it found, so a second resolver over the same universe stands for the next import and
 * starts again at zero.
 */
#include "core/sectors/ImportFactionResolver.h"

#include "core/universe/VelmariUniverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// Gets a fresh random id on each call but joins no universe by itself: the tests pass the result
// to setFactions and keep their copy to compare ids with.
Faction existing(std::string name, std::string shortName,
                 FactionCategory category = FactionCategory::political) {
    Faction faction;
    faction.id = Uuid::random();
    faction.name = std::move(name);
    faction.short_ = std::move(shortName);
    faction.category = category;
    return faction;
}

const Faction& factionWithId(const VelmariUniverse& universe, const Uuid& id) {
    for (const Faction& faction : universe.factions())
        if (faction.id == id)
            return faction;
    // A missing id ends the test with an exception, as there is no faction a reference could be
    // bound to.
    throw std::runtime_error("no faction with that id");
}

// Four different numbers, so that two swapped coordinates would fail the homeworld comparison.
const GalacticCoordinates kHome{1, -2, 3, 4};

TEST(ImportFactionResolver, AllegianceFactionsAreCreatedOnceAndReused) {
    auto universe = VelmariUniverse::make();
    ImportFactionResolver resolver(*universe, {});
    // An empty code gives an empty optional and must leave the universe untouched.
    EXPECT_FALSE(resolver.factionForAllegiance("", kHome));
    EXPECT_TRUE(universe->factions().empty());

    const auto first = resolver.factionForAllegiance("Zh", kHome);
    // The other hex is deliberate: the second call must return the first faction, whose homeworld
    // stays kHome as checked below.
    const auto second = resolver.factionForAllegiance("Zh", GalacticCoordinates{9, 9, 9, 9});
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(resolver.createdCount(), 1);
    ASSERT_EQ(universe->factions().size(), 1u);

    const Faction& zh = factionWithId(*universe, *first);
    EXPECT_EQ(zh.name, "Zhodani Consulate");
    EXPECT_EQ(zh.short_, "Zh");
    EXPECT_EQ(zh.homeworld, kHome);
    EXPECT_EQ(zh.category, FactionCategory::political);
    EXPECT_EQ(zh.color, FactionColor::red);
    EXPECT_EQ(zh.description, "Imported from Traveller Map (allegiance code Zh).");
    EXPECT_EQ(std::make_tuple(zh.hp, zh.force, zh.cunning, zh.wealth, zh.credits, zh.xp),
              std::make_tuple(0, 1, 1, 1, 0, 0));
    EXPECT_TRUE(zh.tags.empty() && zh.assets.empty() && zh.notes.empty());

    // A name passed to the resolver is used for its code, so "Xq" becomes "Service Name".
    ImportFactionResolver named(*universe, {{"Xq", "Service Name"}});
    EXPECT_EQ(factionWithId(*universe, *named.factionForAllegiance("Xq", kHome)).name, "Service Name");
}

TEST(ImportFactionResolver, ExistingFactionsAreFoundByShortNameAndRaceName) {
    auto universe = VelmariUniverse::make();
    const Faction mine = existing("The Referee's Empire", "Im");
    // Contains "Aslan" without being equal to it and stands earlier in the list, so a search by
    // part of the name would pick this one by mistake.
    const Faction older = existing("Old Aslan", "", FactionCategory::race);
    Faction aslan = existing("Aslan", "X", FactionCategory::race);
    const Faction notARace = existing("Vargr", "", FactionCategory::political);
    universe->setFactions({mine, older, aslan, notARace});

    ImportFactionResolver resolver(*universe, {});
    EXPECT_EQ(resolver.factionForAllegiance("Im", kHome), mine.id);
    // The same faction is reached by two routes: a code is compared with the short name "X", a
    // race with the name "Aslan".
    EXPECT_EQ(resolver.factionForAllegiance("X", kHome), aslan.id);
    EXPECT_EQ(resolver.factionForRace(Race(BuiltInRace::aslan), kHome), aslan.id);
    EXPECT_EQ(resolver.createdCount(), 0);
    EXPECT_EQ(universe->factions().size(), 4u);

    // The political "Vargr" is no race faction, and a race faction is not found by its code.
    const Uuid vargr = resolver.factionForRace(Race(BuiltInRace::vargr), kHome);
    EXPECT_NE(vargr, notARace.id);
    EXPECT_NE(resolver.factionForAllegiance("Varg", kHome), vargr);
    // One for the Vargr race and one for the code "Varg"; the four factions set at the start are
    // not counted.
    EXPECT_EQ(resolver.createdCount(), 2);
}

TEST(ImportFactionResolver, RaceFactions) {
    auto universe = VelmariUniverse::make();
    ImportFactionResolver resolver(*universe, {});
    // The short name is cut to four characters for some races, Aslan to "Asla" and K'kree to
    // "K'kr", while Solomani and the custom Geonee keep the full name.
    const struct {
        Race race;
        const char* name;
        const char* shortName;
    } cases[] = {
        {Race(BuiltInRace::aslan), "Aslan", "Asla"},
        {Race(BuiltInRace::solomani), "Solomani", "Solomani"},
        {Race(BuiltInRace::kkree), "K'kree", "K'kr"},
        {Race::custom("Geonee"), "Geonee", "Geonee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Uuid id = resolver.factionForRace(c.race, kHome);
        EXPECT_EQ(resolver.factionForRace(c.race, kHome), id);
        const Faction& faction = factionWithId(*universe, id);
        EXPECT_EQ(faction.name, c.name);
        EXPECT_EQ(faction.short_, c.shortName);
        EXPECT_EQ(faction.category, FactionCategory::race);
        EXPECT_EQ(faction.description,
                  "Imported from Traveller Map (prevalent race: " + std::string(c.name) + ").");
    }
    // Each of the four races was asked for twice, so a repeated lookup that created again would
    // give eight.
    EXPECT_EQ(resolver.createdCount(), 4);
}

TEST(ImportFactionResolver, ColoursRotateFromTheFactionCount) {
    // The start colour follows from the number of factions already there, over a cycle of 24: 23
    // gives the last colour, black, and 24 is back at red.
    for (const auto& [count, firstColour, secondColour] :
         std::vector<std::tuple<std::size_t, FactionColor, FactionColor>>{
             {0, FactionColor::red, FactionColor::orangeRed},
             {3, FactionColor::orange, FactionColor::tan},
             {23, FactionColor::black, FactionColor::red},
             {24, FactionColor::red, FactionColor::orangeRed}}) {
        SCOPED_TRACE(count);
        auto universe = VelmariUniverse::make();
        std::vector<Faction> factions;
        // Names such as "F0" and "S0" match nothing asked for below, so both coloured factions are
        // really created.
        for (std::size_t i = 0; i < count; ++i)
            factions.push_back(existing("F" + std::to_string(i), "S" + std::to_string(i)));
        universe->setFactions(factions);
        ImportFactionResolver resolver(*universe, {});
        const Uuid a = *resolver.factionForAllegiance("Im", kHome);
        resolver.tradeRoutesFaction();  // grey, and no step in the rotation
        // With 3 factions at the start, the first gets orange and this one tan, the next step,
        // although the trade routes faction has joined the list in between.
        const Uuid b = resolver.factionForRace(Race(BuiltInRace::hiver), kHome);
        EXPECT_EQ(factionWithId(*universe, a).color, firstColour);
        EXPECT_EQ(factionWithId(*universe, b).color, secondColour);
    }
}

TEST(ImportFactionResolver, TradeRoutesFactionAtMostOnce) {
    auto universe = VelmariUniverse::make();
    ImportFactionResolver resolver(*universe, {});
    const Uuid id = resolver.tradeRoutesFaction();
    EXPECT_EQ(resolver.tradeRoutesFaction(), id);
    EXPECT_EQ(resolver.createdCount(), 1);
    const Faction& routes = factionWithId(*universe, id);
    EXPECT_EQ(routes.name, "Trade Routes");
    EXPECT_EQ(routes.short_, "TR");
    EXPECT_EQ(routes.homeworld, (GalacticCoordinates{0, 0, 0, 0}));
    EXPECT_EQ(routes.category, FactionCategory::other);
    EXPECT_EQ(routes.color, FactionColor::grey);
    EXPECT_EQ(routes.description, "Trade routes imported from Traveller Map without a specific allegiance.");
    // Not entered as the code "TR".
    EXPECT_NE(resolver.factionForAllegiance("TR", kHome), id);

    // The next import finds it by name and short name; once renamed it is not found again.
    auto next = VelmariUniverse::make();
    next->setFactions({existing("Trade Routes", "TR", FactionCategory::other)});
    ImportFactionResolver again(*next, {});
    EXPECT_EQ(again.tradeRoutesFaction(), next->factions()[0].id);
    EXPECT_EQ(again.createdCount(), 0);

    // Only the name changes and the short name stays "TR", which shows that the short name alone
    // is not enough for a match.
    next->edit<Faction>(next->factions()[0].id, [](Faction& faction) { faction.name = "Merchant Lanes"; });
    ImportFactionResolver renamed(*next, {});
    EXPECT_NE(renamed.tradeRoutesFaction(), next->factions()[0].id);
    EXPECT_EQ(renamed.createdCount(), 1);
}

}  // namespace
}  // namespace orv
