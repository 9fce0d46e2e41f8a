/*
 * Checks the model behind the generator screen without drawing it: which controls are enabled, how
 * typed location values are pulled into range, and which texts and technology level choices it
 * offers. Each test builds its own model, changes it through setters or directly through
 * options(), and reads the result back. The scale tests also pass in a universe, because
 * prepareOnAppear takes the scale from the worlds stored there and scaleLockText reports it.
 */
#include "core/generation/GeneratorScreenModel.h"

#include "core/universe/VelmariUniverse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

// Turns the levels into their display text, so that a whole choice list can be compared with plain
// literals, order included.
std::vector<std::string> rawValues(const std::vector<TechnologyLevel>& levels) {
    std::vector<std::string> out;
    for (TechnologyLevel level : levels)
        out.emplace_back(toString(level));
    return out;
}

// A universe whose first system's main world sits at `level`.
std::shared_ptr<VelmariUniverse> universeAt(TechnologyLevel level) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = {0, 0, 5, 5};
    WorldData world;
    world.id = Uuid::random();
    world.mainWorld = true;
    world.uwp.techLevel = level;
    Star star;
    star.id = Uuid::random();
    // The braces copy world, so its fields must be filled in before this line. The same holds for
    // star and hex below: a later change to the local variable would not reach the universe.
    star.worlds = {world};
    hex.starSystem.stars = {star};
    auto universe = VelmariUniverse::make();
    universe->setData({hex});
    return universe;
}

TEST(GeneratorScreenModel, RandomStarDecidesWhichStarControlsAreEnabled) {
    GeneratorScreenModel model;
    EXPECT_TRUE(model.binaryEnabled());
    EXPECT_FALSE(model.randomLuminosityEnabled());
    EXPECT_FALSE(model.starPickersEnabled());
    model.options().randomStar = false;
    EXPECT_FALSE(model.binaryEnabled());
    EXPECT_TRUE(model.randomLuminosityEnabled());
    EXPECT_TRUE(model.starPickersEnabled());
}

TEST(GeneratorScreenModel, LocationIsPulledIntoTheSectorAndWrittenWithLetters) {
    GeneratorScreenModel model;
    EXPECT_EQ("HEX: 00-0101", model.hexText());

    struct Case {
        std::int64_t typed;
        std::int64_t column;
        std::int64_t row;
    };
    // The same typed number goes into both setters to show their different upper ends: 33 becomes
    // column 32 but stays row 33, and 41 becomes column 32 and row 40. Zero and negative input end
    // at 1.
    for (const Case c :
         {Case{0, 1, 1}, Case{-7, 1, 1}, Case{33, 32, 33}, Case{41, 32, 40}, Case{12, 12, 12}}) {
        SCOPED_TRACE(c.typed);
        model.setColumn(c.typed);
        model.setRow(c.typed);
        EXPECT_EQ(c.column, model.options().homeworldColumn);
        EXPECT_EQ(c.row, model.options().homeworldRow);
    }

    // Sector values stop at 26 either side of zero. Negative ones are written as letters counted
    // away from zero, so -1 is A and -27, held at -26, is Z.
    model.setSectorX(-27);
    model.setSectorY(27);
    EXPECT_EQ("X: Z", model.sectorXText());
    EXPECT_EQ("Y: 26", model.sectorYText());

    model.setSectorX(-1);
    model.setSectorY(2);
    model.setColumn(3);
    model.setRow(5);
    EXPECT_EQ("X: A", model.sectorXText());
    EXPECT_EQ("HEX: A2-0305", model.hexText());
}

TEST(GeneratorScreenModel, TheSwitchInAnEmptyUniverseChangesScaleAndStartingLevel) {
    auto universe = VelmariUniverse::make();
    GeneratorScreenModel model;
    model.prepareOnAppear(*universe);
    EXPECT_EQ(std::nullopt, model.scaleLockText(*universe));
    EXPECT_EQ("Tech Level (SWN)", model.techLevelHeading());
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "4+", "5", "6"}),
              rawValues(model.techLevelChoices()));
    EXPECT_EQ((std::vector<std::string>{"Velmaris", "Sathar", "Other"}),
              GeneratorScreenModel::awarenessTitles(*universe));

    model.setSwnTL(false);
    EXPECT_EQ(TechnologyLevel::ttl15, model.options().maxTechLevel);
    EXPECT_EQ("Tech Level (Traveller)", model.techLevelHeading());
    const auto traveller = rawValues(model.techLevelChoices());
    ASSERT_EQ(23u, traveller.size());
    EXPECT_EQ("TL0", traveller.front());
    EXPECT_EQ("TL22", traveller.back());

    // Picks a level other than the scale's starting level of ttl15. Had the repeated
    // setSwnTL(false) reset the level, it would show here.
    model.options().maxTechLevel = TechnologyLevel::ttl9;
    model.setSwnTL(false);  // no change of the switch, no change of the level
    EXPECT_EQ(TechnologyLevel::ttl9, model.options().maxTechLevel);
    model.setSwnTL(true);
    EXPECT_EQ(TechnologyLevel::tl4, model.options().maxTechLevel);

    EXPECT_EQ("Max TL", model.techLevelMenuTitle());
    model.options().randomTL = false;
    EXPECT_EQ("Tech Level", model.techLevelMenuTitle());
}

TEST(GeneratorScreenModel, ShowingTheScreenFollowsTheUniversesScale) {
    auto traveller = universeAt(TechnologyLevel::ttl12);
    GeneratorScreenModel model;
    // Guards the premise: the model starts on the SWN scale, so the ttl15 seen below must come
    // from prepareOnAppear.
    ASSERT_EQ(TechnologyLevel::tl4, model.options().maxTechLevel);
    model.prepareOnAppear(*traveller);
    EXPECT_FALSE(model.options().swnTL);
    EXPECT_EQ(TechnologyLevel::ttl15, model.options().maxTechLevel);
    EXPECT_EQ(std::optional<std::string>("Locked to Traveller"), model.scaleLockText(*traveller));
    EXPECT_EQ((std::vector<std::string>{"Imperium", "Zhodani", "Other"}),
              GeneratorScreenModel::awarenessTitles(*traveller));

    // A level already on the universe's scale stays.
    model.options().maxTechLevel = TechnologyLevel::ttl9;
    model.prepareOnAppear(*traveller);
    EXPECT_EQ(TechnologyLevel::ttl9, model.options().maxTechLevel);

    // The only world has tl3, yet the level becomes tl4. The universe decides the scale, while the
    // level is that scale's starting value and not the world's own.
    auto shortScale = universeAt(TechnologyLevel::tl3);
    model.prepareOnAppear(*shortScale);
    EXPECT_TRUE(model.options().swnTL);
    EXPECT_EQ(TechnologyLevel::tl4, model.options().maxTechLevel);
    EXPECT_EQ(std::optional<std::string>("Locked to SWN"), model.scaleLockText(*shortScale));
}

TEST(GeneratorScreenModel, CreditLine) {
    EXPECT_EQ("by Orvandel Works, version 1.4.57", generatorCreditLine("Orvandel Works", "1.4", "57"));
}

}  // namespace
}  // namespace orv
