/*
 * Drives the interplanetary travel calculator from a chosen hex to the campaign's clock. The
 * fixture puts two systems in a universe and a campaign store in a temporary folder, and shown()
 * builds a calculator on both and fills in From and To. The picker, the distance and the time
 * table follow from those two body ids, and addTravelTime carries a cell's seconds back into the
 * campaign's date and its list file. The calculator is tied to coordinates and not to one hex, so
 * it also has to keep up as the universe changes.
 */
#include "core/travel/tools/InterplanetaryTravel.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::body;
using testing::hexOf;
using testing::star;
using testing::TempFolder;

using O = Orbits;
using S = PlanetOrbits;

// The last two numbers are the hex printed in the subtitle: 19 and 10 appear as "1910" after the
// sector part "00".
constexpr GalacticCoordinates kRegina{0, 0, 19, 10};
constexpr GalacticCoordinates kBinary{0, 0, 1, 1};

// The minute is left at its default, so the campaign starts at what the texts show as
// 12:00-001-1105.
UniverseDate noonOfDayOne1105() {
    UniverseDate date;
    date.day = 1;
    date.year = 1105;
    date.hour = 12;
    return date;
}

// Regina's system: Regina at orbit 3, an unnamed planet at 5 with an unnamed moon at C, the
// moon stored first.
HexData reginaHex() {
    // Stored order is moon, Regina, planet, so world() finds them at index 0, 1 and 2, while the
    // orbit order checked in the tests is 1, 2, 0. The planet's size 8 sets the moon's distance
    // from it.
    return hexOf(kRegina, "Regina",
                 {star("", O::starOrbitP,
                       {body("", O::starOrbit5, S::planetOrbitC, 2, WorldType::closeSatelliteGG),
                        body("Regina", O::starOrbit3, S::planetOrbit0, 7), body("", O::starOrbit5, S::planetOrbit0, 8)})});
}

// Three stars stored out of orbit order: a companion at 8 with a planet at 1 and its moon at C,
// an unnamed primary with Regina at 3 and a body at P, and a named far companion without bodies.
HexData binaryHex() {
    // Regina is stored before the body at P although P is the inner orbit, so the order within a
    // star's section has to come from sorting as well. In world() this star is index 1, though it
    // is labelled first.
    Star primary = star("", O::starOrbitP, {body("Regina", O::starOrbit3), body("Hot", O::starOrbitP)});
    // Shows up as the 2 in the section heading "G2-V".
    primary.temperature = 2;
    return hexOf(kBinary, "",
                 {star("", O::starOrbit8,
                       {body("", O::starOrbit1, S::planetOrbitC, 1, WorldType::closeSatelliteP),
                        body("", O::starOrbit1, S::planetOrbit0, 8)}),
                  primary, star("Far", O::starOrbit11)});
}

// Members are destroyed in reverse order, so the campaign store goes first, while the log and the
// folder it was given still exist. Keep `campaigns` below them.
struct Calculator : ::testing::Test {
    TempFolder appData;
    CapturedLog log;
    VelmariUniverse universe;
    std::unique_ptr<Gamemastering> campaigns;

    void SetUp() override {
        // The locale is shared by the whole process. It is set before each test and put back
        // afterwards, because the expected numbers depend on its separators and one test switches
        // to German.
        TextServices::setLocale("en_US");
        universe.setData({reginaHex(), binaryHex()});
        selectCampaign(true);
    }
    void TearDown() override { TextServices::setLocale("en_US"); }

    void selectCampaign(bool selected) {
        Campaign campaign;
        campaign.code = "TRAV";
        campaign.date = noonOfDayOne1105();
        // The old store is let go before a new one opens on the same folder, so two of them are
        // not using its files together. A calculator made earlier would be left with the old
        // store, so call this before shown().
        campaigns.reset();
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{campaign},
                                                    AppPaths{{}, appData.path()}, log);
        // The selection is kept in its own file, which the store writes as it changes.
        campaigns->setSelectedCampaignCode(selected ? std::optional<std::string>("TRAV") : std::nullopt);
    }
    std::filesystem::path listFile() const { return appData / Gamemastering::kCampaignsFile; }
    // The date of the campaign as the list file says.
    std::string dateOnDisk() {
        // A second store with no campaigns of its own reads the same folder. What it reports can
        // then come only from the file, and a missing file reads as "no campaign".
        CapturedLog readLog;
        Gamemastering reread(Uuid::random(), {}, AppPaths{{}, appData.path()}, readLog);
        return reread.campaigns().empty() ? "no campaign" : timestampString(reread.campaigns()[0].date);
    }
    // A target's body goes in as From, and chooseDefaultBodies fills whichever ends are still
    // empty. Tests that need the untouched state construct the calculator themselves.
    InterplanetaryTravel shown(GalacticCoordinates at, std::optional<Uuid> from = std::nullopt) {
        InterplanetaryTravel travel(universe, *campaigns, InterplanetaryTravelTarget{at, from});
        travel.chooseDefaultBodies();
        return travel;
    }
    // Both indexes count in stored order, not in orbit order. The result refers into the
    // universe's own data, so it should not be kept across an edit of that hex.
    const WorldData& world(const GalacticCoordinates& at, std::size_t star, std::size_t index) {
        return universe.hexDataAt(at)->starSystem.stars[star].worlds[index];
    }
};

std::vector<std::string> entryTexts(const BodyPickerSection& section) {
    std::vector<std::string> texts;
    for (const BodyPickerEntry& entry : section.entries)
        texts.push_back(entry.text);
    return texts;
}

// Reads the first row, and at() throws if the table has none, so a missing row fails the test
// instead of reading past the end.
std::vector<std::string> cellTexts(const TravelTimeTable& table) {
    std::vector<std::string> texts;
    for (const TravelTimeCell& cell : table.rows.at(0).cells)
        texts.push_back(cell.text);
    return texts;
}

TEST_F(Calculator, OneStarListsItsBodiesInOrbitOrderAndTimesTheFirstTwo) {
    InterplanetaryTravel travel = shown(kRegina);
    EXPECT_EQ(travel.systemName(), "Regina");
    EXPECT_EQ(travel.subtitle(), "HEX 00-1910 \u00B7 12:00-001-1105 \u00B7 Interplanetary travel");
    ASSERT_TRUE(travel.hasEnoughBodies());
    const auto sections = travel.pickerSections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].heading, "");
    // The picker starts the type text with a capital, "Planet", while the distance line below has
    // "planet". A moon has an arrow and its own orbit letter in place of a number, and shows its
    // planet's distance from the star.
    EXPECT_EQ(entryTexts(sections[0]),
              (std::vector<std::string>{"3 \u00B7 Regina \u2014 1.0 AU", "5 \u00B7 Planet \u2014 2.8 AU",
                                        "\u21B3C \u00B7 Close satellite orbiting a GG \u2014 2.8 AU"}));
    // From and To: the first two bodies in orbit order.
    EXPECT_EQ(travel.fromID(), world(kRegina, 0, 1).id);
    EXPECT_EQ(travel.toID(), world(kRegina, 0, 2).id);
    // The labels keep the type text as it is.
    EXPECT_EQ(travel.distanceLine(), "Distance Regina \u2192 planet = 269,276,167 km");
    // The distance is 2.8 - 1.0 = 1.8 AU, and the times fall with the square root of the thrust:
    // about 92 hours at 1G is halved to 46 at 4G.
    const TravelTimeTable table = travel.timeTable();
    EXPECT_FALSE(table.titleColumn);
    // The seventh column is the custom thrust. It starts at 1G and so repeats the first column
    // until setCustomThrust changes it.
    EXPECT_EQ(table.headings, (std::vector<std::string>{"1G", "2G", "3G", "4G", "5G", "6G", "1G"}));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].id, universe.hexDataAt(kRegina)->starSystem.id);
    EXPECT_EQ(table.rows[0].title, "Regina \u2192 planet");
    EXPECT_EQ(table.rows[0].subtitle, "269,276,167 km");
    // The unit changes with the length: about 53 hours at 3G is written in days and hours, but 46
    // hours at 4G in hours and minutes, with the minutes rounded.
    EXPECT_EQ(cellTexts(table),
              (std::vector<std::string>{"3d 20h", "2d 17h", "2d 5h", "46h 1m", "41h 10m", "37h 35m", "3d 20h"}));

    // The planet and its moon at C: 5.38 diameters of a size-8 world.
    travel.setFromID(world(kRegina, 0, 2).id);
    // Both bodies share orbit 5, so the difference between star orbits would be 0. The distance
    // has to come from the moon's orbit around the planet instead.
    travel.setToID(world(kRegina, 0, 0).id);
    EXPECT_EQ(travel.distanceLine(),
              "Distance planet \u2192 Close satellite orbiting a GG = 69,266 km");
    EXPECT_EQ(cellTexts(travel.timeTable())[0], "1h 29m");

    travel.setCustomThrust(2.5);
    EXPECT_EQ(travel.timeTable().headings.back(), "2.5G");

    // The calculator was built under the English locale and is not rebuilt, so its texts must take
    // their separators from the locale in force when they are asked for.
    TextServices::setLocale("de_DE");
    travel.setFromID(world(kRegina, 0, 1).id);
    travel.setToID(world(kRegina, 0, 2).id);
    EXPECT_EQ(travel.distanceLine(), "Distance Regina \u2192 planet = 269.276.167 km");
    EXPECT_EQ(entryTexts(travel.pickerSections()[0])[0], "3 \u00B7 Regina \u2014 1,0 AU");
    EXPECT_EQ(travel.timeTable().headings.back(), "2,5G");
}

TEST_F(Calculator, SeveralStarsGiveOneSectionEachInOrbitOrder) {
    InterplanetaryTravel travel = shown(kBinary);
    const HexData& hex = *universe.hexDataAt(kBinary);
    const Star& companion = hex.starSystem.stars[0];
    const Star& primary = hex.starSystem.stars[1];
    // The hex has an empty system name, and the title needs something to show.
    EXPECT_EQ(travel.systemName(), "Unnamed System");
    EXPECT_EQ(travel.starLabel(primary), "A");
    // Letters follow orbit order and not stored order: the companion is stored first but is B. A
    // star with a name keeps it and gets no letter.
    EXPECT_EQ(travel.starLabel(companion), "B");
    EXPECT_EQ(travel.starLabel(hex.starSystem.stars[2]), "Far");

    const auto sections = travel.pickerSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].heading, "A \u00B7 G2-V");
    // Orbit P is written as -1, and the body there says "star" where the others give a distance in
    // AU.
    EXPECT_EQ(entryTexts(sections[0]),
              (std::vector<std::string>{"A.-1 \u00B7 Hot \u2014 star", "A.3 \u00B7 Regina \u2014 1.0 AU"}));
    EXPECT_EQ(sections[1].heading, "B \u00B7 " + companion.displayName());
    EXPECT_EQ(entryTexts(sections[1]),
              (std::vector<std::string>{"B.1 \u00B7 Planet \u2014 0.4 AU",
                                        "B.\u21B3C \u00B7 Close satellite orbiting a planet \u2014 0.4 AU"}));
    EXPECT_EQ(sections[2].heading, "Far \u00B7 " + hex.starSystem.stars[2].displayName());
    // A star without bodies keeps its section and heading, so the sections still match the stars
    // one to one.
    EXPECT_TRUE(sections[2].entries.empty());

    // Labels join star and orbit with a slash, while the picker and the menu text use a dot.
    EXPECT_EQ(travel.bodyLabel(primary.worlds[0].id), "A/3 \u00B7 Regina");
    EXPECT_EQ(travel.bodyLabel(companion.worlds[0].id), "B/\u21B3C \u00B7 Close satellite orbiting a planet");
    EXPECT_EQ(travel.bodyMenuText(companion.worlds[0], &companion),
              "B.\u21B3C \u00B7 Close satellite orbiting a planet \u2014 0.4 AU");
    // Without a star the prefix is left out, and the text is the same as in a system with one
    // star.
    EXPECT_EQ(travel.bodyMenuText(primary.worlds[0], nullptr), "3 \u00B7 Regina \u2014 1.0 AU");

    // Orbit 3 of the primary to orbit 1 of the companion at 8: 19.6 − 1.0 − 0.4 AU.
    travel.setFromID(primary.worlds[0].id);
    travel.setToID(companion.worlds[1].id);
    EXPECT_EQ(travel.distanceLine(), "Distance A/3 \u00B7 Regina \u2192 B/1 \u00B7 planet = 2,722,681,247 km");
}

// Follows chooseDefaultBodies through a preset From, a second call, and systems with one body and
// with none. It must fill gaps without undoing a choice, since it runs again whenever the panel is
// shown again.
TEST_F(Calculator, DefaultBodiesFillOnlyEmptySelections) {
    const WorldData& planet = world(kRegina, 0, 2);
    // The target's world as From, and the second body in orbit order as To: here the same one.
    InterplanetaryTravel travel = shown(kRegina, planet.id);
    EXPECT_EQ(travel.fromID(), planet.id);
    EXPECT_EQ(travel.toID(), planet.id);
    // The same body at both ends is allowed. It gives distance 0, and the time reads as a dash and
    // not as zero minutes.
    EXPECT_EQ(travel.transitDistanceKm(), 0);
    EXPECT_EQ(cellTexts(travel.timeTable())[0], "\u2014");

    // Shown again: the user's choice stays.
    travel.setToID(world(kRegina, 0, 0).id);
    travel.chooseDefaultBodies();
    EXPECT_EQ(travel.fromID(), planet.id);
    EXPECT_EQ(travel.toID(), world(kRegina, 0, 0).id);

    // One body: both hold it, and there is no transit to compute.
    const HexData single = hexOf({0, 0, 5, 5}, "Single", {star("", O::starOrbitP, {body("Only", O::starOrbit2)})});
    const HexData none = hexOf({0, 0, 6, 6}, "Empty", {star("", O::starOrbitP)});
    universe.insert(single);
    universe.insert(none);
    InterplanetaryTravel one = shown(single.coordinates);
    // Two bodies are needed for a journey. With one, both ends are still filled in; with none,
    // they stay empty.
    EXPECT_FALSE(one.hasEnoughBodies());
    EXPECT_EQ(one.fromID(), single.starSystem.stars[0].worlds[0].id);
    EXPECT_EQ(one.toID(), single.starSystem.stars[0].worlds[0].id);
    InterplanetaryTravel empty = shown(none.coordinates);
    EXPECT_FALSE(empty.hasEnoughBodies());
    EXPECT_EQ(empty.fromID(), std::nullopt);
    EXPECT_EQ(empty.toID(), std::nullopt);
}

TEST_F(Calculator, ABodyOfAnotherSystemIsNoBody) {
    // The id exists in the universe but in the other system. It counts as a choice, so the
    // defaults leave it in place and fill in To alone.
    InterplanetaryTravel travel = shown(kRegina, world(kBinary, 1, 0).id);
    EXPECT_EQ(travel.bodyLabel(travel.fromID()), "\u2014");
    EXPECT_EQ(travel.distanceLine(), "Distance \u2014 \u2192 planet = 0 km");
    // With one end unknown the row remains, but its cells hold dashes and cannot be pressed, so no
    // time can be added for a journey that has no distance.
    const TravelTimeTable table = travel.timeTable();
    for (const TravelTimeCell& cell : table.rows[0].cells) {
        EXPECT_EQ(cell.text, "\u2014");
        EXPECT_FALSE(cell.enabled);
    }
}

TEST_F(Calculator, NoTargetOrNoHexShowsNoSystem) {
    // Constructed directly, because shown() needs a target. The two cases differ: here there are
    // no coordinates, and below there are coordinates with no hex on them, which the subtitle can
    // still print.
    InterplanetaryTravel withoutTarget(universe, *campaigns, std::nullopt);
    EXPECT_EQ(withoutTarget.hex(), nullptr);
    EXPECT_EQ(withoutTarget.pickerSections().size(), 0u);
    InterplanetaryTravel emptyHex(universe, *campaigns, InterplanetaryTravelTarget{{3, -2, 4, 4}, std::nullopt});
    EXPECT_EQ(emptyHex.hex(), nullptr);
    EXPECT_FALSE(emptyHex.hasEnoughBodies());
    EXPECT_EQ(emptyHex.subtitle(), "HEX 3B-0404 \u00B7 12:00-001-1105 \u00B7 Interplanetary travel");
}

TEST_F(Calculator, PressingACellMovesTheCampaignsDateAndSavesTheList) {
    InterplanetaryTravel travel = shown(kRegina);
    // Copied before the date moves. The unrounded seconds are handed to addTravelTime, not the "3d
    // 20h" on display, which has already lost the minutes.
    const TravelTimeCell oneG = travel.timeTable().rows[0].cells[0];
    ASSERT_TRUE(oneG.enabled);
    int told = 0;
    auto connection = campaigns->changed.connect([&](const CampaignChange&) { ++told; });
    // 331,355.7 s: 5,523 minutes, three days, twenty hours and three minutes.
    EXPECT_TRUE(travel.addTravelTime(oneG.seconds));
    // From 12:00 on day 1, three days lead to noon on day 4, and 20 hours 3 minutes more to 08:03
    // on day 5. The seconds are rounded to whole minutes: 5,522.6 becomes 5,523.
    EXPECT_EQ(timestampString(campaigns->selectedCampaign()->date), "08:03-005-1105");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(dateOnDisk(), "08:03-005-1105");
    EXPECT_EQ(travel.subtitle(), "HEX 00-1910 \u00B7 08:03-005-1105 \u00B7 Interplanetary travel");

    // Under 30 s: no minute to add, yet the list is saved and the sound plays.
    std::filesystem::remove(listFile());
    // The return value says that the press was accepted, not that the date moved. The change
    // signal stays silent because nothing changed, yet the removed list file must be back.
    EXPECT_TRUE(travel.addTravelTime(29));
    EXPECT_EQ(timestampString(campaigns->selectedCampaign()->date), "08:03-005-1105");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(dateOnDisk(), "08:03-005-1105");

    // No time: nothing at all.
    std::filesystem::remove(listFile());
    // None of these is a usable time: zero, negative, infinite, or finite but far too large to
    // count in minutes. They must be turned away before the conversion to an integer, which is
    // undefined for a value out of range.
    for (const double seconds : {0.0, -1.0, std::numeric_limits<double>::infinity(), 1e300}) {
        SCOPED_TRACE(seconds);
        EXPECT_FALSE(travel.addTravelTime(seconds));
    }
    EXPECT_FALSE(std::filesystem::exists(listFile()));
    EXPECT_EQ(told, 1);
}

TEST_F(Calculator, WithoutASelectedCampaignNothingIsAdded) {
    // Comes before shown(), which hands the current store to the calculator. The campaign itself
    // is still in the list; it is just not selected.
    selectCampaign(false);
    InterplanetaryTravel travel = shown(kRegina);
    EXPECT_EQ(travel.subtitle(), "HEX 00-1910 \u00B7 Interplanetary travel");
    const TravelTimeTable table = travel.timeTable();
    for (const TravelTimeCell& cell : table.rows[0].cells) {
        EXPECT_FALSE(cell.enabled);
        EXPECT_EQ(cell.help, "Select a campaign to add this travel time");
    }
    // A plain call past the disabled cells must refuse as well: no list file is written and the
    // unselected campaign keeps its date.
    EXPECT_FALSE(travel.addTravelTime(331'355.7));
    EXPECT_FALSE(std::filesystem::exists(listFile()));
    EXPECT_EQ(timestampString(campaigns->campaigns()[0].date), "12:00-001-1105");
}

TEST_F(Calculator, FollowsItsOwnHexOnly) {
    InterplanetaryTravel travel = shown(kRegina);
    // The ids are copied now, because the hex is removed later in the test and its own copy goes
    // with it.
    const Uuid reginaID = universe.hexDataAt(kRegina)->id;
    const Uuid binaryID = universe.hexDataAt(kBinary)->id;
    InterplanetaryTravel::Redraw redraw = InterplanetaryTravel::Redraw::nothing;
    // Stands in for the panel: universeChanged judges a change and answers what has to be redrawn.
    // The lambda refers to the local `travel`, so the connection must not outlive it.
    auto listening = universe.changed.connect([&](const UniverseChange& change) { redraw = travel.universeChanged(change); });

    universe.edit<HexData>(binaryID, [](HexData& h) { h.starSystem.name = "Elsewhere"; });
    EXPECT_EQ(redraw, InterplanetaryTravel::Redraw::nothing);
    // A map setting is a change of the universe too, but nothing in the calculator depends on it.
    universe.setMapShowLabels(!universe.mapShowLabels());
    EXPECT_EQ(redraw, InterplanetaryTravel::Redraw::nothing);

    universe.edit<HexData>(reginaID, [](HexData& h) { h.starSystem.name = "Regina Prime"; });
    EXPECT_EQ(redraw, InterplanetaryTravel::Redraw::everything);
    EXPECT_EQ(travel.systemName(), "Regina Prime");

    universe.remove<HexData>(reginaID);
    EXPECT_EQ(redraw, InterplanetaryTravel::Redraw::everything);
    // The calculator stays usable after its hex is gone and keeps its coordinates, which is what
    // lets it pick up the next hex placed there.
    EXPECT_EQ(travel.hex(), nullptr);

    // Another hex moved onto these coordinates is the one shown from then on.
    redraw = InterplanetaryTravel::Redraw::nothing;
    // This hex was ignored at the start of the test. What counts is where it is after the edit,
    // not whether the calculator knew its id.
    universe.edit<HexData>(binaryID, [](HexData& h) { h.coordinates = kRegina; });
    EXPECT_EQ(redraw, InterplanetaryTravel::Redraw::everything);
    ASSERT_NE(travel.hex(), nullptr);
    EXPECT_EQ(travel.hex()->id, binaryID);
    EXPECT_EQ(travel.systemName(), "Elsewhere");
}

TEST_F(Calculator, ASystemOfThreeHundredStarsAndTwoThousandBodies) {
    std::vector<Star> stars;
    for (int i = 0; i < 300; ++i) {
        std::vector<WorldData> worlds;
        // The first 200 stars get ten bodies each, which makes the 2,000 counted below; the other
        // 100 are empty and still need a section.
        for (int w = 0; w < (i < 200 ? 10 : 0); ++w)
            worlds.push_back(body("", static_cast<Orbits>(w % 21), w % 2 ? S::planetOrbitA : S::planetOrbit0, 8));
        // All at one orbit but the last: orbit order is list order, and the last star comes first.
        stars.push_back(star("", i == 299 ? O::starOrbitP : O::starOrbit4, std::move(worlds)));
    }
    const HexData crowded = hexOf({0, 0, 8, 8}, "Crowded", std::move(stars));
    universe.insert(crowded);
    InterplanetaryTravel travel = shown(crowded.coordinates);
    const auto sections = travel.pickerSections();
    ASSERT_EQ(sections.size(), 300u);
    std::size_t entries = 0;
    for (const BodyPickerSection& section : sections)
        entries += section.entries.size();
    EXPECT_EQ(entries, 2000u);
    // The local copy holds the same ids as the hex in the universe, so its stars and bodies can be
    // used to ask for labels.
    const auto& list = crowded.starSystem.stars;
    // The last star sorts first and takes A, which moves the star at index i to place i + 1. The
    // character is 65 plus that place: index 25 gives 91, "[", and index 189 gives 255. Index 190
    // would need 256, so from there the label is the position counted from 1, here 192.
    EXPECT_EQ(travel.starLabel(list[299]), "A");
    EXPECT_EQ(travel.starLabel(list[25]), "[");        // the 27th: the character after Z
    EXPECT_EQ(travel.starLabel(list[189]), "\u00FF");  // the 191st, the last with a character
    EXPECT_EQ(travel.starLabel(list[190]), "192");
    EXPECT_EQ(sections[191].heading.substr(0, 3), "192");
    travel.setFromID(list[0].worlds[0].id);
    travel.setToID(list[199].worlds[9].id);
    // Index 199 is in place 200, hence 201. Its tenth body was given planet orbit A, so it is
    // labelled like a moon.
    EXPECT_EQ(travel.bodyLabel(travel.toID()), "201/\u21B3A \u00B7 planet");
    EXPECT_TRUE(travel.timeTable().rows[0].cells[0].enabled);
}

}  // namespace
}  // namespace orv
