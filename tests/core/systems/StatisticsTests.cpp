/*
 * Checks how systems are reduced to statistics and how those become display rows. regionStats
 * folds a list of hexes and the universe's factions into counts, sums and entries per faction and
 * race; regionFigures turns that result into text. UniverseStatistics sits on top: it calculates
 * figures for the universe, a sector or a subsector on demand, keeps results until the systems
 * change and announces the change. It can also hand the universe figures to a worker, in which
 * case the caller gets a null pointer until the result has been posted back.
 */
#include "core/systems/RegionStats.h"
#include "core/systems/StatisticsFigures.h"
#include "core/systems/UniverseStatistics.h"

#include "SystemsFixtures.h"
#include "core/util/ManualTaskRunner.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::hex;
using test::mainWorld;
using test::world;

class StatisticsTest : public test::SystemsTest {};

// The population is the multiplier times ten to the power of the population digit, with a
// multiplier of 0 counted as 1: (6, 5) gives 5,000,000 and (6, 0) gives 1,000,000.
WorldData populated(std::string name, std::int64_t population, std::int64_t multiplier,
                    Race race = BuiltInRace::human) {
    WorldData w = world(std::move(name), population);
    w.uwp.populationMultiplier = multiplier;
    w.prevalentRace = std::move(race);
    return w;
}

TEST_F(StatisticsTest, InhabitedWorldsFeedPopulationAndRacesEveryWorldFeedsTheRest) {
    Faction guild;
    guild.name = "Guild";
    Faction league;
    league.name = "League";
    WorldData outpost = world("Outpost");  // uninhabited, with a naval base, classes and a faction
    outpost.uwp.bases = {Base::navalBase};
    outpost.tradeClasses = {TradeClass::vacuum, TradeClass::asteroid};
    outpost.factionIDs = {guild.id};
    outpost.uwp.techLevel = TechnologyLevel::tl4Plus;
    WorldData home = populated("Home", 6, 0);                  // 1,000,000
    home.factionIDs = {league.id, league.id, Uuid::random()};  // listed twice; an unknown id
    home.uwp.bases = {Base::scoutBase, Base::wayStation, Base::embassy};
    home.uwp.techLevel = TechnologyLevel::tl4;
    home.tradeClasses = {TradeClass::rich};
    WorldData nested = populated("Nested", 9, 9);  // a satellite held inside a world counts nowhere
    nested.uwp.bases = {Base::navalBase};
    nested.factionIDs = {guild.id};
    home.satellites = {nested};
    WorldData colony = populated("", 6, 5, Race::custom("Xeno"));  // 5,000,000, unnamed
    // A hex without stars is still a system, so it raises systemCount to 4 while
    // inhabitedSystemCount stays 3.
    HexData empty = hex({0, 0, 3, 3}, "No stars");
    empty.starSystem.stars.clear();
    const std::vector<HexData> hexes{
        hex({0, 0, 1, 1}, "A", {outpost, home}), hex({0, 0, 2, 2}, "B", {colony}),
        hex({0, 0, 4, 4}, "C", {populated("Twin 1", 6, 1), populated("Twin 2", 2, 0)}), empty};
    const RegionStats stats = regionStats(hexes, {guild, league});

    EXPECT_EQ(stats.systemCount, 4);
    EXPECT_EQ(stats.inhabitedSystemCount, 3);
    EXPECT_EQ(stats.inhabitedWorldCount, 4);
    // Home has 1,000,000, the colony 5,000,000, Twin 1 another 1,000,000 and Twin 2 100. Had the
    // nested satellite counted, it alone would add 9,000,000,000.
    EXPECT_EQ(stats.totalPopulation, 7'000'100);
    // The outpost lists vacuum first, but the merged classes come back in the order of the trade
    // code line: As, Va, Ri.
    EXPECT_EQ(stats.tradeClasses,
              (std::vector<TradeClass>{TradeClass::asteroid, TradeClass::vacuum, TradeClass::rich}));
    EXPECT_EQ(stats.highestTechLevel, TechnologyLevel::ttl0);  // the fixtures' default, above "4+"
    EXPECT_EQ(stats.navalBaseCount, 1);
    // Home's scout base and way station together count as 1.
    EXPECT_EQ(stats.scoutBaseCount, 1);

    // Presence is ordered by population, not by the order of the factions passed in. Each listing
    // counts, so League, named twice by Home, gets 2 worlds and twice Home's 1,000,000. The
    // unknown id yields no entry, and Guild is present with population 0 through the uninhabited
    // outpost.
    ASSERT_EQ(stats.factionPresence.size(), 2u);
    EXPECT_EQ(stats.factionPresence[0].faction.name, "League");
    EXPECT_EQ(stats.factionPresence[0].worldCount, 2);
    EXPECT_EQ(stats.factionPresence[0].population, 2'000'000);
    EXPECT_EQ(stats.factionPresence[1].faction.name, "Guild");
    EXPECT_EQ(stats.factionPresence[1].worldCount, 1);
    EXPECT_EQ(stats.factionPresence[1].population, 0);

    ASSERT_EQ(stats.racePresence.size(), 2u);
    EXPECT_EQ(stats.racePresence[0].id(), "custom:Xeno");
    EXPECT_EQ(stats.racePresence[0].soleWorldName, "planet");  // the shown name of an unnamed world
    EXPECT_EQ(stats.racePresence[0].soleWorldCoordinates, (GalacticCoordinates{0, 0, 2, 2}));
    EXPECT_EQ(stats.racePresence[1].id(), "human");
    // Home and the twins give 1,000,000 + 1,000,000 + 100. The outpost is left out because it has
    // no population. A sole world name is given when a race has just one world, so there is none
    // here.
    EXPECT_EQ(stats.racePresence[1].worldCount, 3);
    EXPECT_EQ(stats.racePresence[1].population, 2'000'100);
    EXPECT_EQ(stats.racePresence[1].soleWorldName, std::nullopt);
}

TEST_F(StatisticsTest, HighestTechLevelFollowsCaseOrder) {
    // Levels are ranked by their place in the enumeration, not by number: the ttl scale comes
    // after the tl scale, so ttl2 beats tl6, and 4+ sits between 4 and 5. A system without worlds
    // has no highest level.
    const struct {
        std::vector<TechnologyLevel> levels;
        std::optional<TechnologyLevel> highest;
    } cases[] = {
        {{TechnologyLevel::ttl2, TechnologyLevel::tl6}, TechnologyLevel::ttl2},
        {{TechnologyLevel::tl4, TechnologyLevel::tl4Plus}, TechnologyLevel::tl4Plus},
        {{TechnologyLevel::tl5, TechnologyLevel::tl4Plus}, TechnologyLevel::tl5},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<WorldData> worlds;
        for (TechnologyLevel level : c.levels) {
            worlds.push_back(world("w"));
            worlds.back().uwp.techLevel = level;
        }
        const RegionStats stats = regionStats(std::vector<HexData>{hex({0, 0, 1, 1}, "s", worlds)}, {});
        EXPECT_EQ(stats.highestTechLevel, c.highest);
    }
    const RegionStats highest = regionStats(std::vector<HexData>{hex({0, 0, 1, 1}, "s", {[] {
                                                                         WorldData w = world("w");
                                                                         w.uwp.techLevel =
                                                                             TechnologyLevel::tl4Plus;
                                                                         return w;
                                                                     }()})},
                                            {});
    // Row 4 follows the four count rows that are present even in empty statistics.
    EXPECT_EQ(regionFigures(highest).rows[4],
              "Highest tech level: " + std::string(eraName(TechnologyLevel::tl4Plus)) + " (4+)");
}

TEST_F(StatisticsTest, PopulationsSaturateInsteadOfOverflowing) {
    // 9 × 10^33 is too large for 64 bits by itself, while 9 × 10^18 fits, but two of them do not.
    // Both the power and the running sum must therefore stop at INT64_MAX, for the region and for
    // the race.
    const std::vector<HexData> hexes{
        hex({0, 0, 1, 1}, "s", {populated("Z", 33, 9), populated("Y", 18, 9), populated("X", 18, 9)})};
    const RegionStats stats = regionStats(hexes, {});
    EXPECT_EQ(stats.totalPopulation, INT64_MAX);
    EXPECT_EQ(stats.racePresence[0].population, INT64_MAX);
    EXPECT_FALSE(compactPopulation(stats.totalPopulation).empty());
}

TEST_F(StatisticsTest, FigureRowsOfTheInformationTool) {
    // Empty statistics give just these four rows; tech level, bases and trade codes appear once
    // there is data, as below.
    EXPECT_EQ(regionFigures(RegionStats{}).rows,
              (std::vector<std::string>{"Systems: 0", "Systems with population: 0",
                                        "Worlds with population: 0", "Total population: 0"}));
    WorldData a = populated("Alpha", 6, 2);
    a.uwp.bases = {Base::scoutBase};
    a.tradeClasses = {TradeClass::rich, TradeClass::garden, TradeClass::water, TradeClass::nonIndustrial,
                      TradeClass::agricultural};
    WorldData b = world("Beta");
    // An exploration base counts as a scout base, which makes the total 2 with Alpha's.
    b.uwp.bases = {Base::explorationBase};
    Faction plain;
    plain.name = "Plain";
    Faction shortened;
    shortened.name = "Long Name";
    shortened.short_ = "LN";
    a.factionIDs = {plain.id, shortened.id};
    b.factionIDs = {shortened.id};
    const RegionFigures figures =
        regionFigures(regionStats(std::vector<HexData>{hex({0, 0, 1, 1}, "s", {a, b})}, {plain, shortened}));
    EXPECT_EQ(std::vector<std::string>(figures.rows.begin() + 3, figures.rows.end()),
              (std::vector<std::string>{
                  "Total population: 2M",
                  "Highest tech level: " + std::string(eraName(TechnologyLevel::ttl0)) + " (TL0)",
                  "Bases: 0 naval, 2 scout", "Trade codes: Ga Wa \u2022 Ni \u2022 Ag Ri"}));
    EXPECT_TRUE(figures.lastRowIsTradeCodes);
    EXPECT_EQ(figures.factionsTitle, "Factions (2)");
    // Both factions have 2,000,000 people: Beta is uninhabited and adds a world to Long Name but
    // no population.
    ASSERT_EQ(figures.factions.size(), 2u);  // equal populations keep the universe's order
    EXPECT_EQ(figures.factions[0].name, "Plain");
    EXPECT_EQ(figures.factions[0].worlds, "1 world");
    EXPECT_FALSE(figures.factions[0].tinted);
    EXPECT_EQ(figures.factions[1].name, "Long Name (LN)");
    EXPECT_EQ(figures.factions[1].worlds, "2 worlds");
    EXPECT_EQ(figures.factions[1].population, "2M");
    EXPECT_TRUE(figures.factions[1].tinted);
    ASSERT_EQ(figures.races.size(), 1u);
    // With a single world the row names it and carries its coordinates as the target; with two
    // worlds, as below, it gives a count and has no target.
    EXPECT_EQ(figures.races[0].worlds, "1 world (Alpha)");
    EXPECT_EQ(figures.races[0].target, (WorldInfoTarget{{0, 0, 1, 1}, std::nullopt}));

    const RegionFigures two = regionFigures(regionStats(
        std::vector<HexData>{hex({0, 0, 1, 1}, "s", {populated("x", 1, 0), populated("y", 1, 0)})}, {}));
    EXPECT_EQ(two.races[0].worlds, "2 worlds");
    EXPECT_EQ(two.races[0].target, std::nullopt);
}

TEST_F(StatisticsTest, TradeCodeLineBreaksBetweenEveryCategory) {
    std::vector<TradeClass> all(allTradeClasses().begin(), allTradeClasses().end());
    // The 49 codes fall into seven categories, with a bullet between neighbouring categories and
    // none at the ends.
    EXPECT_EQ(
        tradeCodesLine(all),
        "As De Fl Ga He Ic Oc Va Wa \u2022 Ba Di Lo Ni Ph Hi \u2022 Pa Ag Na Pi In Po Pr Ri Lt Ht \u2022 "
        "Fr Ho Tr Co Tu Tz Lk \u2022 Fa Mi Mr Px Pe Re \u2022 Cp Cs Cx Cy \u2022 Sa Fo Pz Da Ab An Rs");
    EXPECT_EQ(tradeCodesLine({}), "");
}

TEST_F(StatisticsTest, SectorsSubsectorsAndTheirNames) {
    auto universe = test::universeWith(
        {hex({-1, 2, 1, 1}, "a"), hex({0, 0, 33, 1}, "b"), hex({0, 0, 1, 41}, "c"), hex({-1, 2, 1, 2}, "d")});
    std::vector<std::string> names;
    for (const SectorInfo& s : sectorList(*universe))
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A2", "00"}));  // order of first appearance
    // Letters come back sorted, not by first appearance. With subsectors of 8 by 10 hexes, four
    // across, column 33 gives index 4, which is E, and row 41 gives index 16, past the sixteenth
    // letter P, so it becomes a question mark.
    EXPECT_EQ(subsectorLetters(hexesInSector(*universe, 0, 0)), (std::vector<std::string>{"?", "E"}));

    StarmapLabel other{Uuid::random(), "Lower case",    12, FactionColor::white, 0,
                       {0, 0, 33, 2},  "subsector name"};
    StarmapLabel first{Uuid::random(), "Eastreach",     12, FactionColor::white, 0,
                       {0, 0, 40, 9},  "Subsector Name"};
    StarmapLabel second = first;
    second.text = "Later";
    // The last text of a label must match in case: the lower-case one is passed over although it
    // comes first, and of the two matching labels the earlier wins. A label names a subsector of
    // its own sector, so sector (0, 1) falls back to the plain letter.
    universe->setStarmapLabels({other, first, second});
    EXPECT_EQ(subsectorName(*universe, 0, 0, "E"), "Eastreach");
    EXPECT_EQ(subsectorName(*universe, 0, 0, "?"), "Subsector ?");
    EXPECT_EQ(subsectorName(*universe, 0, 1, "E"), "Subsector E");

    // With sector records, exactly those are listed; hexes elsewhere count only for the universe.
    universe->setSectors({SectorInfo{5, 5, "Empty", ""}, SectorInfo{0, 0, "Core", "CO"}});
    UniverseStatistics statistics(*universe);
    ASSERT_EQ(statistics.sectors().size(), 2u);
    EXPECT_EQ(sectorGroupTitle(statistics.sectors()[0]), "Sector: Empty");
    EXPECT_EQ(statistics.sectorStats(5, 5).systemCount, 0);
    EXPECT_TRUE(statistics.subsectorLetters(5, 5).empty());
    EXPECT_EQ(statistics.sectorStats(0, 0).systemCount, 2);
    EXPECT_EQ(statistics.subsectorStats(0, 0, "E").systemCount, 1);
    // The two systems of sector A2 have no sector record, yet they count here.
    EXPECT_EQ(statistics.universeStats().systemCount, 4);
}

TEST_F(StatisticsTest, FiguresAreCachedUntilTheUniverseChanges) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "a", {populated("w", 3, 0)})});
    universe->setName("");
    UniverseStatistics statistics(*universe);
    int announcements = 0;
    ScopedConnection c = statistics.changed.connect([&] { ++announcements; });
    EXPECT_EQ(universeSectionTitle(statistics.universeName()), "Universe: ");
    EXPECT_EQ(statistics.universeStats().totalPopulation, 1000);
    (void)statistics.sectorStats(0, 0);
    (void)statistics.sectorStats(0, 0);
    (void)statistics.universeStats();
    // One reduction for the universe and one for the sector; the repeated calls are answered from
    // the cache.
    EXPECT_EQ(statistics.reductions(), 2);
    universe->setMapShowLabels(!universe->mapShowLabels());  // display settings keep the figures
    EXPECT_EQ(statistics.reductions(), 2);
    EXPECT_EQ(announcements, 0);
    // Raising the digit from 3 to 4 turns 1,000 people into 10,000. The edit has to drop the
    // cached figures and announce itself once.
    universe->edit<HexData>(universe->data()[0].id,
                            [](HexData& edited) { edited.starSystem.stars[0].worlds[0].uwp.population = 4; });
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(statistics.universeStats().totalPopulation, 10000);
}

TEST_F(StatisticsTest, TheUniverseFiguresComeFromAWorkerAndAChangeMeanwhileDropsThem) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "a", {populated("w", 3, 0)})});
    // Splits the work into two steps the test controls: runner.runNext does the counting, and
    // scheduler.runPosted delivers the result. An edit can thus be placed between them.
    ManualScheduler scheduler;
    ManualTaskRunner runner(scheduler);
    UniverseStatistics statistics(*universe);
    int announcements = 0;
    ScopedConnection c = statistics.changed.connect([&] { ++announcements; });

    EXPECT_EQ(statistics.universeStatsIn(runner), nullptr);
    EXPECT_EQ(statistics.universeStatsIn(runner), nullptr);  // one task, not two
    EXPECT_TRUE(runner.runNext());
    EXPECT_FALSE(runner.runNext());
    // An edit while the worker counted: its figures are of the old systems and never shown.
    universe->edit<HexData>(universe->data()[0].id,
                            [](HexData& edited) { edited.starSystem.stars[0].worlds[0].uwp.population = 4; });
    scheduler.runPosted();
    EXPECT_EQ(announcements, 1);  // the edit's, not the stale result's
    // Null again, because the stale result was dropped; this call also queues the new task that
    // runNext finds below.
    EXPECT_EQ(statistics.universeStatsIn(runner), nullptr);

    EXPECT_TRUE(runner.runNext());
    scheduler.runPosted();
    EXPECT_EQ(announcements, 2);
    const RegionStats* stats = statistics.universeStatsIn(runner);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->totalPopulation, 10000);
    EXPECT_EQ(stats->totalPopulation, regionStats(universe->data(), universe->factions()).totalPopulation);
    // Both ways of asking share one cached result, so the addresses are equal and no second
    // reduction is made. The dropped result is not counted either.
    EXPECT_EQ(&statistics.universeStats(), stats);
    EXPECT_EQ(statistics.reductions(), 1);
}

}  // namespace
}  // namespace orv
