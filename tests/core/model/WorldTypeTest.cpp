/*
 * Checks the texts of world types and the two ways a density is obtained from a type.
 * densityOptions lists the values to choose from for a given step, and rollWorldDensity picks one
 * value with two dice. Both depend on the type alone for their range, so the tables here pin that
 * range from each side. The rolls are scripted to make the results repeatable.
 */
#include "core/model/WorldType.h"

#include "core/util/RandomSource.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

// The stored text and the description are separate: iceworld is stored as "iceworld" but described
// as "Ice world". Only the stored text can be parsed, and its case and spaces must match, so
// "IceGiant" fails where "Ice Giant" reads.
TEST(WorldType, StoredAndShownTexts) {
    ASSERT_EQ(17u, allWorldTypes().size());
    for (WorldType type : allWorldTypes()) {
        SCOPED_TRACE(toString(type));
        EXPECT_EQ(type, parseWorldType(toString(type)));
        auto read = readJsonText(jsonText(type), readWorldType);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(type, *read);
    }
    EXPECT_EQ("iceworld", toString(WorldType::iceworld));
    EXPECT_EQ("Ice world", description(WorldType::iceworld));
    EXPECT_EQ("Radiation world", description(WorldType::radWorld));
    EXPECT_EQ("Satellite (C. GG)", description(WorldType::closeSatelliteGG));
    EXPECT_EQ("Far satellite orbiting a planet", toString(WorldType::farSatelliteP));
    EXPECT_EQ("\"Ice Giant\"", jsonText(WorldType::iceGiant));

    EXPECT_EQ(std::nullopt, parseWorldType("ice giant"));
    EXPECT_EQ(std::nullopt, parseWorldType("IceGiant"));
    EXPECT_EQ(std::nullopt, parseWorldType("Planet"));
    EXPECT_EQ("Unknown WorldType raw value: IceGiant", readJsonText("\"IceGiant\"", readWorldType).error());
}

TEST(WorldType, DensityOptions) {
    struct Case {
        WorldType type;
        double step;
        std::vector<double> want;
    };
    // Options run from the low end up to and including the high end. For planet, a step of 0.1
    // gives 0.85, 0.95 and 1.05, while a step of 1.0 would reach 1.85 and so leaves only the
    // start. The step 1e-300 is positive, yet adding it to 0.85 gives 0.85 again in a double.
    const Case cases[] = {
        {WorldType::planet, 0.05, {0.85, 0.9, 0.95, 1.0, 1.05}},
        {WorldType::farSatelliteGG, 0.05, {0.8, 0.85, 0.9, 0.95, 1.0}},
        {WorldType::asteroidBelt, 0.05, {0.5}},
        {WorldType::iceworld, 0.05, {0.4, 0.45, 0.5, 0.55, 0.6}},
        {WorldType::radWorld, 0.05, {0.95, 1.0, 1.05, 1.1, 1.15}},
        {WorldType::bigWorld, 0.05, {0.95, 1.0, 1.05, 1.1, 1.15, 1.2, 1.25}},
        {WorldType::worldlet, 0.05, {0.5, 0.55, 0.6, 0.65, 0.7}},
        {WorldType::smallGasGiant, 0.05, {0.15, 0.2, 0.25}},
        {WorldType::largeGasGiant, 0.05, {0.2, 0.25, 0.3}},
        {WorldType::iceGiant, 0.05, {0.25, 0.3, 0.35}},
        {WorldType::planet, 1.0, {0.85}},
        {WorldType::planet, 0.1, {0.85, 0.95, 1.05}},
        // A step that never advances must not hang the editor.
        {WorldType::planet, 0.0, {0.85}},
        {WorldType::planet, -0.05, {0.85}},
        {WorldType::planet, 1e-300, {0.85}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(toString(c.type)) + " step " + std::to_string(c.step));
        // Compares doubles exactly, so rounding drift from repeated adding would fail here.
        EXPECT_EQ(c.want, densityOptions(c.type, c.step));
    }
    // The planet range of 0.2 holds some 200 million steps of 1e-9; the list stops at 1000
    // entries.
    EXPECT_EQ(1000u, densityOptions(WorldType::planet, 1e-9).size());
}

TEST(WorldType, RolledDensityStepsFromTheBase) {
    struct Case {
        WorldType type;
        std::int64_t d1, d2;
        double want;
    };
    // The wanted values fit a base plus the first die minus the second, times a step set by the
    // type. For planet, 6 and 1 give 0.95 + 5 * 0.02 = 1.05, and 1 and 6 give 0.85.
    const Case cases[] = {
        {WorldType::planet, 3, 3, 0.95},        {WorldType::planet, 6, 1, 1.05},
        {WorldType::planet, 1, 6, 0.85},        {WorldType::smallGasGiant, 6, 1, 0.25},
        {WorldType::smallGasGiant, 1, 6, 0.15}, {WorldType::bigWorld, 4, 2, 1.16},
        {WorldType::planetoidBelt, 1, 6, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.type));
        // rollWorldDensity takes no random source, so the script has to be in place before the
        // call and stay alive through it.
        ScriptedRandom dice;
        dice.ints({c.d1, c.d2});
        EXPECT_NEAR(c.want, rollWorldDensity(c.type), 1e-12);
        // Both dice are used up for each type, even the planetoid belt with its 0.5.
        EXPECT_EQ(0u, dice.remainingInts());
    }
}

}  // namespace
}  // namespace orv
