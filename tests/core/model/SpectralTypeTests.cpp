/*
 * Pins the stored texts, display names and JSON form of the spectral types and luminosity classes,
 * and the dice roll that picks a luminosity class. The roll uses the first die minus the second
 * plus 7 as an index from 2 to 12 into a column for the spectral type, then corrects some results
 * by the temperature digit. To check whole distributions, the 36 pairs of dice are scripted one
 * after another and the classes counted.
 */
#include "core/model/SpectralType.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

TEST(SpectralType, StoredTextsRoundTripAndParseExactly) {
    for (SpectralType type : kAllSpectralTypes) {
        EXPECT_EQ(parseSpectralType(toString(type)), type);
    }
    for (LuminosityClass luminosity : kAllLuminosityClasses) {
        EXPECT_EQ(parseLuminosityClass(toString(luminosity)), luminosity);
    }
    EXPECT_EQ(parseLuminosityClass("III"), LuminosityClass::III);
    // Matching is exact: other case, a trailing space and numerals that merely look plausible give
    // nullopt instead of a nearest class.
    for (std::string_view bad : {"", "Iab", "iv", "v ", "VII"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parseLuminosityClass(bad), std::nullopt);
    }
    for (std::string_view bad : {"", "g", "GG", "L"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parseSpectralType(bad), std::nullopt);
    }
}

// Class V is called a main sequence star in one list and a dwarf in the other; the loop holds the
// two lists equal for the remaining classes.
TEST(SpectralType, DisplayNamesDifferOnlyForMainSequence) {
    EXPECT_EQ(description(LuminosityClass::V), "Main Sequence");
    EXPECT_EQ(starTypeName(LuminosityClass::V), "Dwarf");
    EXPECT_EQ(description(LuminosityClass::Ia), "HL Supergiant");
    EXPECT_EQ(description(LuminosityClass::D), "White Dwarf");
    for (LuminosityClass luminosity : kAllLuminosityClasses) {
        if (luminosity == LuminosityClass::V)
            continue;
        EXPECT_EQ(starTypeName(luminosity), description(luminosity));
    }
}

TEST(SpectralType, JsonIsTheStoredTextAndUnknownTextFails) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    w.beginArray();
    writeJson(w, SpectralType::K);
    writeJson(w, LuminosityClass::VI);
    w.endArray();
    auto text = w.finish();
    ASSERT_TRUE(text.ok());
    // The type is read before the iterator moves on, so the two values are taken in the order they
    // were written. Each reader accepts just its own set of texts.
    auto read = decodeJson(*text, [](const JsonValue& json) {
        JsonArray array = json.asArray();
        auto it = array.begin();
        SpectralType type = readSpectralType(*it);
        ++it;
        return std::pair(type, readLuminosityClass(*it));
    });
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->first, SpectralType::K);
    EXPECT_EQ(read->second, LuminosityClass::VI);

    EXPECT_FALSE(decodeJson(R"("iv")", readLuminosityClass).ok());
    EXPECT_FALSE(decodeJson(R"("Q")", readSpectralType).ok());
    EXPECT_FALSE(decodeJson("5", readSpectralType).ok());
}

// Every one of the 36 die pairs, scripted, for one type and digit.
std::map<LuminosityClass, int> luminosityOverAllRolls(SpectralType type, std::int64_t temperature) {
    std::map<LuminosityClass, int> counts;
    for (int first = 1; first <= 6; ++first) {
        for (int second = 1; second <= 6; ++second) {
            // A new script for each pair, so nothing carries over; the check below it shows that a
            // roll takes both dice and that a correction does not roll again.
            ScriptedRandom dice;
            dice.ints({first, second});
            ++counts[randomLuminosityClass(type, temperature)];
            EXPECT_EQ(dice.remainingInts(), 0u);
        }
    }
    return counts;
}

TEST(SpectralType, LuminosityRollUsesFirstDieMinusSecond) {
    ScriptedRandom dice;
    // 6 − 1 + 7 = 12, 1 − 6 + 7 = 2 and 4 − 4 + 7 = 7: the order of the dice matters, since
    // swapping the first two would turn 12 into 2.
    dice.ints({6, 1, 1, 6, 4, 4});
    EXPECT_EQ(randomLuminosityClass(SpectralType::G, 2), LuminosityClass::D);    // index 12
    EXPECT_EQ(randomLuminosityClass(SpectralType::G, 2), LuminosityClass::III);  // index 2
    EXPECT_EQ(randomLuminosityClass(SpectralType::G, 2), LuminosityClass::V);    // index 7
}

TEST(SpectralType, LuminosityRollDistributions) {
    auto m = luminosityOverAllRolls(SpectralType::M, 5);
    // operator[] adds a class that was not rolled with a count of 0, so absent classes can be
    // summed without a lookup first.
    EXPECT_EQ(m[LuminosityClass::Ia] + m[LuminosityClass::Ib] + m[LuminosityClass::IV], 0);
    // Index 2 comes from the pair 1, 6 alone and index 3 from 1, 5 and 2, 6, which makes three of
    // 36.
    EXPECT_EQ(m[LuminosityClass::II], 3);  // indexes 2 and 3

    // For K, class IV sits at index 3, reached by two pairs. It holds for digits up to 4 and is
    // replaced from 5 on; 4 and 5 pin that edge.
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::K, 7)[LuminosityClass::IV], 0);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::K, 2)[LuminosityClass::IV], 2);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::K, 5)[LuminosityClass::IV], 0);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::K, 4)[LuminosityClass::IV], 2);

    // For F the rule runs the other way: class VI is replaced up to digit 4 and kept from 5 on.
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::F, 3)[LuminosityClass::VI], 0);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::F, 4)[LuminosityClass::VI], 0);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::F, 5)[LuminosityClass::VI], 3);
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::F, 8)[LuminosityClass::VI], 3);
    // The corrections belong to their own type: a G subdwarf stays one.
    EXPECT_EQ(luminosityOverAllRolls(SpectralType::G, 0)[LuminosityClass::VI], 3);

    for (SpectralType type : {SpectralType::O, SpectralType::B, SpectralType::A}) {
        SCOPED_TRACE(toString(type));
        EXPECT_EQ(luminosityOverAllRolls(type, 0)[LuminosityClass::D], 3);
    }
}

}  // namespace
}  // namespace orv
