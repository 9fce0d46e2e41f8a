// The texts of the star map's system card, in the referee and the player view.

#include "core/map/scene/SystemCardContent.h"

#include "MapFixtures.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::system;

// Sets the locale before each test, so the expected texts do not depend on what an earlier test
// left behind.
struct SystemCard : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
};

// A second-scale system at 0101 of sector 0/0 (location "00-0101 [00-A]").
HexData secondScale(std::string name) {
    HexData h = system(0, 0, std::move(name));
    // The tech level is what takes the world off the Traveller scale; the same fixture without
    // this line is on it, as the last test here shows.
    maptest::mainWorldOf(h).uwp.techLevel = TechnologyLevel::tl4;
    return h;
}

// Each hex differs from the plain fixture in one respect or two, so a wrong field on the card
// points to the condition behind it: no worlds, no main world, no names, or a population on either
// side of the limit for capitals in the title.
TEST_F(SystemCard, HeaderAndMainWorldSectionFollowTheSystem) {
    HexData noWorlds = secondScale("Empty");
    noWorlds.starSystem.stars.front().worlds.clear();
    HexData noMain = secondScale("Drift");
    // The world stays and only its flag goes. That separates this case from the one above: travel
    // times remain on offer, while the main world's name and buttons do not.
    maptest::mainWorldOf(noMain).mainWorld = false;
    HexData unnamedPopulous = secondScale("");
    maptest::mainWorldOf(unnamedPopulous).uwp.population = 9;
    // A main world without a name shows a dash, which keeps it apart from "No main world".
    maptest::mainWorldOf(unnamedPopulous).name = "";
    HexData populous = secondScale("Capital");
    maptest::mainWorldOf(populous).uwp.population = 10;
    maptest::mainWorldOf(populous).name = "Prime";
    HexData eight = secondScale("Quiet");
    maptest::mainWorldOf(eight).uwp.population = 8;
    maptest::mainWorldOf(eight).name = "Quiet Prime";

    // The expected flags follow three separate conditions: travel needs at least one world, wiki
    // needs a system name, and mainButtons needs a main world. Population 10 turns "Capital" into
    // "CAPITAL", while population 8 leaves "Quiet" as stored.
    const struct {
        const char* what;
        HexData hex;
        const char* title;
        bool travel, wiki, mainButtons;
        const char* name;
        bool emptyProfile;
    } cases[] = {
        {"no worlds", noWorlds, "Empty", false, true, false, "No main world", true},
        {"worlds, none main", noMain, "Drift", true, true, false, "No main world", true},
        {"unnamed, population 9", unnamedPopulous, "UNNAMED SYSTEM", true, false, true, "\u2013", false},
        {"population 10", populous, "CAPITAL", true, true, true, "Prime", false},
        {"population 8", eight, "Quiet", true, true, true, "Quiet Prime", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto u = maptest::universeWith({c.hex});
        // One set of expectations serves both views, because these hexes carry no notes, tags or
        // factions that the player view would have to hide.
        for (MapViewMode mode : {MapViewMode::referee, MapViewMode::player}) {
            const SystemCardContent card = SystemCardContent::of(*u, c.hex, mode);
            EXPECT_EQ(card.title, c.title);
            EXPECT_EQ(card.location, "00-0101 [00-A]");
            EXPECT_EQ(card.travelTimes, c.travel);
            EXPECT_EQ(card.wikiHelp.has_value(), c.wiki);
            EXPECT_EQ(card.mainWorldButtons, c.mainButtons);
            EXPECT_TRUE(card.mainWorldCaption);  // off the Traveller scale, in both views
            EXPECT_EQ(card.mainWorldName, c.name);
            EXPECT_EQ(card.profile.empty(), c.emptyProfile);
            EXPECT_TRUE(card.tags.empty());
            EXPECT_TRUE(card.factions.empty());
        }
        // There is text to copy exactly when the card offers the main world buttons.
        EXPECT_EQ(mainWorldCopyText(*u, c.hex).empty(), !c.mainButtons);
    }
    auto u = maptest::universeWith({populous});
    // The wiki text quotes the name as stored, not the capitals of the title.
    EXPECT_EQ(SystemCardContent::of(*u, populous, MapViewMode::referee).wikiHelp,
              "Look up \u201cCapital\u201d in the Traveller Wiki");
}

TEST_F(SystemCard, ProfileLineHasTheTradeCodesOnASecondLine) {
    HexData h = secondScale("Regina");
    h.starSystem.planetoidBelts = 1;
    // Counts above 9 print as one letter: with multiplier 7 and one belt, 12 gas giants end the
    // group as "71C".
    h.starSystem.gasGiant = 12;
    // A reference into h, so the later change to the trade classes shows up in h.starSystem
    // without storing the world again.
    WorldData& w = maptest::mainWorldOf(h);
    // Clears what the fixture had set, so the profile comes from the values below alone. It has to
    // come before them, since it also drops the tech level that secondScale chose.
    w.uwp = UWP{};
    w.uwp.starport = Starport::typeA;
    w.uwp.size = 7;
    w.uwp.atmosphere = 8;
    w.uwp.hydrographics = 8;
    w.uwp.population = 8;
    w.uwp.government = 9;
    w.uwp.lawLevel = 9;
    w.uwp.techLevel = TechnologyLevel::tl5;
    w.uwp.populationMultiplier = 7;
    w.uwp.bases = {Base::navalBase, Base::scoutBase};
    w.dayLength = 20;
    // 8766 hours are 365.25 days of 24 hours, which prints as 1.0y.
    w.yearLength = 8766;
    w.tradeClasses = {TradeClass::rich, TradeClass::agricultural};
    EXPECT_EQ(cardMainWorldProfile(h.starSystem), "A788899-5 KS 71C D:20h\\Y:1.0y\n[Ri Ag]");
    w.tradeClasses.clear();
    // Without trade codes the second line stays, as an empty pair of brackets.
    EXPECT_EQ(cardMainWorldProfile(h.starSystem), "A788899-5 KS 71C D:20h\\Y:1.0y\n[]");
    // The legend under it, one backslash between day and year.
    EXPECT_EQ(std::string(kCardColumnHeader), "StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\\Year [TC]");
}

TEST_F(SystemCard, OnlyTheRefereeSeesNotesTagsAndFactions) {
    HexData h = secondScale("Regina");
    h.notes = "Ambush at the highport.";
    WorldData& w = maptest::mainWorldOf(h);
    w.notes = "Noble house feud.";
    // The repeated tag is deliberate: the card keeps the stored order and does not merge
    // duplicates.
    w.worldTags = {WorldTag::civilWar, WorldTag::gov13, WorldTag::civilWar};
    Faction a, b;
    a.name = "Alpha League";
    a.short_ = "AL";
    a.category = FactionCategory::religious;
    b.name = "Beta";
    b.short_ = "B";
    // The card lists factions in this order, B before Alpha League, not in the order given to
    // setFactions. An id that the universe does not know is skipped without leaving a gap, so
    // three ids give two entries.
    w.factionIDs = {b.id, Uuid::random(), a.id};  // the middle one was deleted
    auto u = maptest::universeWith({h});
    u->setFactions({a, b});

    const SystemCardContent referee = SystemCardContent::of(*u, h, MapViewMode::referee);
    EXPECT_EQ(referee.hexNotes, "Ambush at the highport.");
    EXPECT_EQ(referee.worldNotes, "Noble house feud.");
    EXPECT_EQ(referee.tags, (std::vector<std::string>{"Civil-War", "Religious Dictatorship", "Civil-War"}));
    ASSERT_EQ(referee.factions.size(), 2u);
    EXPECT_EQ(referee.factions[0].shortName, "B");
    // The symbol goes with the faction's category, here religious.
    EXPECT_EQ(referee.factions[1].symbol, "scroll.fill");
    EXPECT_EQ(referee.factions[1].name, "Alpha League");

    const SystemCardContent player = SystemCardContent::of(*u, h, MapViewMode::player);
    EXPECT_FALSE(player.hexNotes.has_value());
    EXPECT_FALSE(player.worldNotes.has_value());
    EXPECT_TRUE(player.tags.empty());
    EXPECT_TRUE(player.factions.empty());
    // The profile is not secret: the player view hides the notes, tags and factions but shows the
    // same line.
    EXPECT_EQ(player.profile, referee.profile);
}

// Counterpart of the second-scale cases, where the caption appears in both views. Here the
// referee's card leaves it out and only the player's has it.
TEST_F(SystemCard, OnTheTravellerScaleOnlyThePlayerViewNamesTheMainWorld) {
    HexData h = system(0, 0, "Regina");  // a main world on the Traveller scale
    maptest::mainWorldOf(h).name = "Regina";
    auto u = maptest::universeWith({h});
    // With a named sector the location starts with its short name in capitals, "SPIN 0101";
    // without one, as in the first test, it starts with the sector's numbers, "00-0101".
    u->setSectors({SectorInfo{0, 0, "Spinward Marches", "Spin"}});
    const SystemCardContent referee = SystemCardContent::of(*u, h, MapViewMode::referee);
    EXPECT_FALSE(referee.mainWorldCaption);
    EXPECT_EQ(referee.location, "SPIN 0101 [00-A]");
    EXPECT_TRUE(SystemCardContent::of(*u, h, MapViewMode::player).mainWorldCaption);
}

}  // namespace
}  // namespace orv
