/*
 * Checks the generator's state between screen and universe: default options, generation from them,
 * edits of the main world and the label for the target hex. Options are changed in place and take
 * effect on the next generateSystem call, whereas the label follows the target coordinates at
 * once. Constructing a generator already produces a system, so there is something to show and edit
 * before the first explicit call.
 */
#include "core/generation/SystemGenerator.h"

#include "GenerationTestSupport.h"
#include "core/model/Star.h"
#include "core/universe/VelmariUniverse.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(SystemGenerator, StartsFromTheDefaultsOnASystemAtExactlyTL4) {
    const SystemGenerator generator;
    const SystemGenerator::Options& o = generator.options();
    EXPECT_TRUE(o.randomStar && o.randomLuminosity && o.randomTL && o.swnTL && o.velmarisAware);
    EXPECT_FALSE(o.satharAware || o.otherAware || o.surveyed || o.binary);
    EXPECT_EQ(o.maxTechLevel, TechnologyLevel::tl4);
    EXPECT_EQ(o.spectralType, SpectralType::G);
    EXPECT_EQ(o.temperature, 0);
    EXPECT_EQ(o.luminosity, LuminosityClass::V);
    // The default target is column 1, row 1 of sector 0, 0; hex numbers start at 1, not at 0.
    EXPECT_EQ(generator.targetCoordinates(), (GalacticCoordinates{0, 0, 1, 1}));

    EXPECT_EQ(generator.starSystem().stars.size(), 1u);
    ASSERT_TRUE(generator.mainWorld());
    EXPECT_EQ(generator.mainWorld()->uwp.techLevel, TechnologyLevel::tl4);
}

TEST(SystemGenerator, AChosenStarIsUsedAloneWhateverBinarySays) {
    SystemGenerator generator;
    // A reference to the generator's live options, not a copy, so every assignment below is seen
    // by the next generateSystem.
    SystemGenerator::Options& o = generator.options();
    o.randomStar = false;
    o.randomLuminosity = false;
    o.binary = true;
    o.spectralType = SpectralType::K;
    o.temperature = 7;
    o.luminosity = LuminosityClass::IV;
    o.maxTechLevel = TechnologyLevel::ttl10;
    o.randomTL = false;
    // Repeated because the dice are real here: a companion or a rolled luminosity that slipped in
    // now and then could be missed by a single run.
    for (int i = 0; i < 20; ++i) {
        generator.generateSystem();
        const StarSystem& system = generator.starSystem();
        ASSERT_EQ(system.stars.size(), 1u);
        const Star& star = system.stars[0];
        EXPECT_EQ(star.spectralType, SpectralType::K);
        EXPECT_EQ(star.temperature, 7);
        EXPECT_EQ(star.luminosity, LuminosityClass::IV);
        EXPECT_EQ(star.orbit, Orbits::starOrbitP);
        EXPECT_EQ(star.name, "A");
        // The mass is still rolled for a chosen star, so only the range for its type and
        // luminosity can be checked.
        const auto [lowest, highest] = Star::massRange(SpectralType::K, LuminosityClass::IV);
        EXPECT_GE(star.mass, lowest);
        EXPECT_LE(star.mass, highest);
        EXPECT_EQ(generator.mainWorld()->uwp.techLevel, TechnologyLevel::ttl10);
        EXPECT_EQ(o.luminosity, LuminosityClass::IV);  // not rolled
    }
    // binary has been true all along and counts only from here on, once the star is random again.
    o.randomStar = true;
    bool sawCompanion = false;
    for (int i = 0; i < 5; ++i) {
        generator.generateSystem();
        sawCompanion = sawCompanion || generator.starSystem().stars.size() == 2;
    }
    EXPECT_TRUE(sawCompanion);
}

TEST(SystemGenerator, RandomLuminosityWritesTheRolledClassIntoTheOptions) {
    SystemGenerator generator;
    SystemGenerator::Options& o = generator.options();
    o.randomStar = false;
    o.spectralType = SpectralType::K;
    o.temperature = 2;
    // Has to come after the generator is constructed, because the constructor rolls a system too
    // and would use up the script.
    ScriptedRandom dice;
    // The index is the flux plus 7, so 1 - 6 + 7 = 2. randomLuminosity is still on by default,
    // which is why these dice are read at all.
    test::script(dice, {1, 6});  // luminosity index 2 on the K row: III
    dice.doubles({Star::massRange(SpectralType::K, LuminosityClass::III).second});
    test::pad(dice);
    generator.generateSystem();
    EXPECT_EQ(o.luminosity, LuminosityClass::III);
    EXPECT_EQ(generator.starSystem().stars[0].luminosity, LuminosityClass::III);
    EXPECT_EQ(generator.starSystem().stars[0].mass,
              Star::massRange(SpectralType::K, LuminosityClass::III).second);
}

TEST(SystemGenerator, MainWorldEditsChangeOnlyTheShownSystemUntilTheNextGenerate) {
    SystemGenerator generator;
    StarSystem expected = generator.starSystem();
    WorldData edited = *generator.mainWorld();
    edited.uwp.starport = Starport::typeE;
    edited.name = "Edited";
    // The edited world is put into the expected copy by index, so the comparison also shows that
    // no other part of the system changed.
    const WorldIndex index = *expected.mainWorldIndex();
    expected.stars[index.star].worlds[index.world] = edited;
    ASSERT_TRUE(generator.setMainWorld(edited));
    EXPECT_EQ(generator.starSystem(), expected);

    generator.generateSystem();
    EXPECT_NE(generator.mainWorld()->id, edited.id);
    EXPECT_TRUE(generator.mainWorld()->name.empty());

    // Unflagging the world through the editor leaves the system without a main world.
    WorldData unflagged = *generator.mainWorld();
    unflagged.mainWorld = false;
    // Succeeds because a flagged main world still exists at the time of the call; the edit itself
    // then removes the flag.
    ASSERT_TRUE(generator.setMainWorld(unflagged));
    EXPECT_FALSE(generator.mainWorld());
    const StarSystem before = generator.starSystem();
    // The world to replace is looked up in the current system. None is flagged now, so the call
    // returns false and changes nothing, even though edited carries the flag itself.
    EXPECT_FALSE(generator.setMainWorld(edited));
    EXPECT_EQ(generator.starSystem(), before);
}

TEST(SystemGenerator, CommitLabelFollowsTheTargetHex) {
    auto universe = VelmariUniverse::make();
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = {-1, 2, 3, 5};
    universe->setData({hex});

    SystemGenerator generator;
    // The universe holds one hex, at {-1, 2, 3, 5}, while the generator still points at its
    // default target, so that hex does not count.
    EXPECT_FALSE(generator.targetHexOccupied(*universe));
    EXPECT_EQ(generator.commitButtonLabel(*universe), "Save");
    SystemGenerator::Options& o = generator.options();
    o.sectorX = -1;
    o.sectorY = 2;
    o.homeworldColumn = 3;
    o.homeworldRow = 5;
    EXPECT_TRUE(generator.targetHexOccupied(*universe));
    EXPECT_EQ(generator.commitButtonLabel(*universe), "Replace");
    // One row off is enough to make the target free again, and the label follows without a new
    // generateSystem.
    o.homeworldRow = 6;
    EXPECT_EQ(generator.commitButtonLabel(*universe), "Save");
}

}  // namespace
}  // namespace orv
