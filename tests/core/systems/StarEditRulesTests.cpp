/*
 * Exercises the star editing rules and the gas giant size texts directly on model values, without
 * an editor session. The read-out functions turn a star into display text, while the choose
 * functions change it in place and, for type, temperature and luminosity, draw a new mass. Those
 * draws are served by a scripted random source that must exist before the first choice, one
 * scripted number per draw. Orbit and name edits leave the dice alone.
 */
#include "core/systems/editing/StarEditRules.h"

#include "EditorFixtures.h"
#include "core/model/Star.h"
#include "core/systems/editing/GasGiantSizes.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class StarEditRulesTest : public test::SystemsTest {};

// test::star supplies the rest, including temperature digit 2, which is why later texts read M2.
// The mass is set by hand so that a test can tell a redrawn mass from the starting one.
Star starOf(SpectralType type, LuminosityClass luminosity, double mass = 1.0) {
    Star s = test::star({}, type, luminosity);
    s.mass = mass;
    return s;
}

TEST_F(StarEditRulesTest, ReadOutsOfTheStar) {
    // Diameters are shown in rounded thousands: 1,392.7 becomes 1,393, and 0.011 solar radii give
    // 15.3, shown as 15.
    struct Case {
        SpectralType type;
        LuminosityClass luminosity;
        const char* habitableZone;
        const char* diameter;
    };
    // The size is in solar radii, so a star of size 1 is as wide as the Sun, 1,392,700 km.
    for (const Case& c : {Case{SpectralType::G, LuminosityClass::V, "Orbit 3", "1,393 thousand km"},
                          Case{SpectralType::M, LuminosityClass::Ia, "Orbit 12", "1,114,160 thousand km"},
                          Case{SpectralType::G, LuminosityClass::D, "Orbit 0", "15 thousand km"},
                          Case{SpectralType::M, LuminosityClass::D, "Orbit 0", "15 thousand km"},
                          Case{SpectralType::O, LuminosityClass::D, "Orbit 1", "15 thousand km"},
                          Case{SpectralType::M, LuminosityClass::IV, "Orbit 0", "11,142 thousand km"}}) {
        const Star s = starOf(c.type, c.luminosity);
        SCOPED_TRACE(s.classification());
        EXPECT_EQ(starHabitableZoneText(s), c.habitableZone);
        EXPECT_EQ(starDiameterText(s), c.diameter);
    }
    EXPECT_EQ(starMassText(starOf(SpectralType::G, LuminosityClass::V, 0.934)), "0.93 M\u2609");
    EXPECT_EQ(spectralValueText(starOf(SpectralType::G, LuminosityClass::V)), "Yellow");
    EXPECT_EQ(luminosityValueText(starOf(SpectralType::G, LuminosityClass::D)), "White Dwarf");
    EXPECT_EQ(spectralOptionLabel(SpectralType::O), "O: Blue");
    EXPECT_EQ(luminosityOptionLabel(LuminosityClass::Ia), "Ia: HL Supergiant");
    Star companion = starOf(SpectralType::M, LuminosityClass::V);
    EXPECT_EQ(starOrbitValueText(companion), "-1");  // a companion stored at orbit P
    companion.orbit = test::orbit(17);
    EXPECT_EQ(starOrbitValueText(companion), "17");
}

TEST_F(StarEditRulesTest, EveryClassChoiceDrawsANewMassInTheResultingRange) {
    Star s = starOf(SpectralType::G, LuminosityClass::V);
    ScriptedRandom dice;
    // K5 IV is kept as chosen; its range is 0.45 × 1.2 to 0.8 × 1.2.
    // Each scripted mass must lie in the range asked for, so 0.9 and 1.05 show the new ranges.
    dice.doubles({0.7, 0.6, 0.9, 1.05});
    chooseSpectralType(s, SpectralType::K);
    EXPECT_EQ(s.mass, 0.7);
    chooseStarTemperature(s, 5);
    EXPECT_EQ(s.mass, 0.6);
    // The K5 IV range is 0.54 to 0.96, so 0.9 fits it but would lie above the unscaled upper end
    // of 0.8. The 1.05 drawn for class D lies above 0.96 in turn.
    chooseLuminosityClass(s, LuminosityClass::IV);
    EXPECT_EQ(s.mass, 0.9);
    EXPECT_EQ(s.classification(), "K5-IV");
    chooseLuminosityClass(s, LuminosityClass::D);  // 0.6 to 1.1 whatever the type
    EXPECT_EQ(s.mass, 1.05);
}

TEST_F(StarEditRulesTest, OrbitAndNameChangeNothingElse) {
    Star s = starOf(SpectralType::M, LuminosityClass::V, 0.3);
    ScriptedRandom dice;  // nothing may be rolled
    // The orbit adds the suffix .o5 to the classification and must not redraw the mass, which
    // stays 0.3.
    chooseStarOrbit(s, test::orbit(5));
    EXPECT_EQ(s.classification(), "M2-V.o5");
    EXPECT_EQ(s.mass, 0.3);
    setStarProperName(s, "Barnard");
    EXPECT_EQ(s.displayName(), "Barnard (M2-V.o5)");
    // Two spaces are stored untrimmed and count as a name.
    setStarProperName(s, "  ");
    EXPECT_EQ(s.properName, std::optional<std::string>("  "));
    setStarProperName(s, "");
    EXPECT_EQ(s.properName, std::nullopt);
    EXPECT_EQ(s.displayName(), "M2-V.o5");
}

TEST_F(StarEditRulesTest, GasGiantPanelSizes) {
    EXPECT_EQ(gasGiantSizeChoices().front(), 20);
    EXPECT_EQ(gasGiantSizeChoices().back(), 31);
    EXPECT_EQ(gasGiantSizeLabel(20), "20");
    EXPECT_EQ(gasGiantSizeLabel(21), "21: Neptune");
    EXPECT_EQ(gasGiantSizeLabel(27), "27: Jupiter");
    EXPECT_EQ(gasGiantSizeLabel(31), "31: 8 Mj");
    EXPECT_EQ(gasGiantSizeCaption(WorldType::smallGasGiant),
              "Small gas giant sizes normally range 21\u201327.");
    EXPECT_EQ(gasGiantSizeCaption(WorldType::largeGasGiant),
              "Large gas giant sizes normally range 28\u201331.");
    EXPECT_EQ(gasGiantSizeCaption(WorldType::iceGiant), "Ice giant sizes normally range 21\u201327.");

    WorldData giant = test::body("", 5, '0', WorldType::smallGasGiant);
    // A size is selected when it is among the choices 20 to 31, whatever the caption calls normal:
    // 28 is accepted for this small giant though its caption ends at 27, while 0 and 35 select
    // nothing.
    for (auto [size, shown] : {std::pair<std::int64_t, std::optional<std::int64_t>>{0, std::nullopt},
                               {28, 28},
                               {20, 20},
                               {35, std::nullopt}}) {
        SCOPED_TRACE(size);
        giant.uwp.size = size;
        EXPECT_EQ(gasGiantSizeSelection(giant), shown);
    }
    giant.uwp.size = 0;
    EXPECT_EQ(giant.displayName(), "Asteroid Belt");  // an unnamed giant of size 0 reads as its size's type
    EXPECT_TRUE(isGasGiant(WorldType::iceGiant));
    EXPECT_FALSE(isGasGiant(WorldType::planetoidBelt));
}

}  // namespace
}  // namespace orv
