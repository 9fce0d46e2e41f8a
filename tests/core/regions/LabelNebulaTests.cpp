/*
 * Checks the JSON rules, equality and naming of the two map overlays, labels and nebulae. Each
 * reader is fed a table of small JSON texts that mostly differ from a valid record in one key,
 * which shows the keys that are required and the values that are refused. Accepted records are
 * then inspected for the defaults filled in, and complete ones go through a round trip. Labels are
 * also ordered by their text.
 */
#include "core/regions/Nebula.h"
#include "core/regions/StarmapLabel.h"

#include "support/RecordJson.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

StarmapLabel label(const std::string& text) {
    StarmapLabel l;
    l.text = text;
    return l;
}

TEST(StarmapLabelTest, JsonReadingRules) {
    // Bare fragments without braces, so that each case can join them and leave out or replace one
    // key.
    const std::string id = R"("id":"6F9619FF-8B86-4011-B42D-00C04FC964FF")";
    const std::string rest =
        R"("text":"Spinward Marches","size":24,"color":"gold","angle":-0.5,"position":{"sectorX":-1})";
    struct Case {
        std::string text;
        bool reads;
    };
    // All keys but category are required. A missing or null category reads, but a number is
    // refused. Colours match by exact case, so "Gold" fails, while an empty text and an empty
    // position are fine.
    const Case cases[] = {
        {"{" + id + "," + rest + "}", true},
        {"{" + id + "," + rest + R"(,"category":null})", true},
        {"{" + id + "," + rest + R"(,"category":"Sector Name"})", true},
        {"{" + id + "," + rest + R"(,"category":5})", false},
        {"{" + rest + "}", false},
        {"{" + id + R"(,"text":"t","color":"gold","angle":0,"position":{}})", false},
        {"{" + id + R"(,"text":"t","size":"big","color":"gold","angle":0,"position":{}})", false},
        {"{" + id + R"(,"text":"t","size":9,"color":"Gold","angle":0,"position":{}})", false},
        {"{" + id + R"(,"text":"t","size":9,"color":"gold","position":{}})", false},
        {"{" + id + R"(,"text":"t","size":9,"color":"gold","angle":0})", false},
        {"{" + id + R"(,"size":9,"color":"gold","angle":0,"position":{}})", false},
        {"{" + id + R"(,"text":"","size":9,"color":"gold","angle":0,"position":{}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readStarmapLabel).ok(), c.reads);
    }
    auto l = readJsonText("{" + id + "," + rest + R"(,"category":null})", readStarmapLabel);
    ASSERT_TRUE(l.ok());
    // Null becomes an empty string and is written back as one, so the null does not survive a
    // save.
    EXPECT_EQ(l->category, "");
    EXPECT_EQ(l->size, 24.0);
    EXPECT_EQ(l->angle, -0.5);
    // Coordinates left out of the position read as 0.
    EXPECT_EQ(l->position, (GalacticCoordinates{-1, 0, 0, 0}));
    EXPECT_NE(jsonText(*l).find("\"category\": \"\""), std::string::npos);
}

TEST(StarmapLabelTest, RoundTripsAnglesInRadians) {
    StarmapLabel l = label("Zhodani Consulate");
    l.size = 13.5;
    l.color = FactionColor::blueWhite;
    // Has no short decimal form, so the writer must give enough digits to restore the same double.
    l.angle = -std::numbers::pi / 3;
    l.position = {-2, 3, 32, 40};
    l.category = "Sector Name";
    expectRoundTrip(l, readStarmapLabel);
    // A tiny angle must not be written as 0.
    l.angle = 1e-300;
    expectRoundTrip(l, readStarmapLabel);
}

TEST(StarmapLabelTest, EqualityHashAndOrder) {
    // Set here because this file has no fixture to do it.
    TextServices::setLocale("en_US");
    StarmapLabel a = label("Alpha");
    StarmapLabel b = a;
    EXPECT_EQ(a, b);
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    // Restores the id, so that the sign of the zero is the only difference left.
    b = a;
    b.size = -0.0;
    a.size = 0.0;
    // Sizes compare as numbers, not bit patterns: -0.0 equals 0.0.
    EXPECT_EQ(a, b);

    const StarmapLabel lower = label("alpha"), beta = label("beta"), zeta = label("Zeta");
    // Neither label comes before the other although their texts differ, so a std::set using this
    // order would keep just one of them.
    EXPECT_FALSE(a < lower);
    EXPECT_FALSE(lower < a);
    EXPECT_LT(a, beta);
    EXPECT_LT(lower, beta);
    EXPECT_GT(zeta, beta);  // although "Z" precedes "b" in character order
}

TEST(NebulaTest, JsonReadingRules) {
    const std::string id = R"("id":"6F9619FF-8B86-4011-B42D-00C04FC964FF")";
    struct Case {
        std::string text;
        bool reads;
    };
    // Stricter than labels about null: a name may be empty but not null or missing. The type must
    // be the stored text, so "Emission" fails. Hexes must be an array, which may be empty, and
    // unknown keys such as "x" are ignored.
    const Case cases[] = {
        {"{" + id + R"(,"name":"","type":"supernovaRemnant","hexes":[]})", true},
        {"{" + id + R"(,"name":"Veil","type":"dark","hexes":[{"sectorX":1,"column":5}],"x":0})", true},
        {"{" + id + R"(,"type":"dark","hexes":[]})", false},
        {"{" + id + R"(,"name":null,"type":"dark","hexes":[]})", false},
        {"{" + id + R"(,"name":"n","type":"SupernovaRemnant","hexes":[]})", false},
        {"{" + id + R"(,"name":"n","type":"Emission","hexes":[]})", false},
        {"{" + id + R"(,"name":"n","hexes":[]})", false},
        {"{" + id + R"(,"name":"n","type":"dark"})", false},
        {"{" + id + R"(,"name":"n","type":"dark","hexes":{}})", false},
        {"{" + id + R"(,"name":"n","type":"dark","hexes":[{"row":"1"}]})", false},
        {R"({"name":"n","type":"dark","hexes":[]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readNebula).ok(), c.reads);
    }
    auto n = readJsonText("{" + id + R"(,"name":"Veil","type":"dark","hexes":[{"sectorX":1,"column":5}]})",
                          readNebula);
    ASSERT_TRUE(n.ok());
    ASSERT_EQ(n->hexes.size(), 1u);
    EXPECT_EQ(n->hexes[0], (GalacticCoordinates{1, 0, 5, 0}));
    auto last = readJsonText("{" + id + R"(,"name":"","type":"supernovaRemnant","hexes":[]})", readNebula);
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last->type, NebulaType::supernovaRemnant);
}

TEST(NebulaTest, RoundTripEqualityAndNames) {
    Nebula n;
    n.name = "Veil";
    n.type = NebulaType::reflection;
    // The first and last hex are the same on purpose: a repeated hex has to survive the file.
    n.hexes = {{0, 0, 1, 1}, {-1, 2, 32, 40}, {0, 0, 1, 1}};
    expectRoundTrip(n, readNebula);

    Nebula reordered = n;
    // The order of hexes counts in equality. Swapping the first and third would prove nothing, as
    // they are equal.
    std::swap(reordered.hexes[0], reordered.hexes[1]);
    EXPECT_NE(reordered, n);
    Nebula other = n;
    other.id = Uuid::random();
    EXPECT_NE(other, n);

    ASSERT_EQ(allNebulaTypes().size(), 5u);
    EXPECT_EQ(toString(NebulaType::supernovaRemnant), "supernovaRemnant");
    // The display name is for showing only; the reader above refuses "SupernovaRemnant".
    EXPECT_EQ(displayName(NebulaType::supernovaRemnant), "Supernova Remnant");
    EXPECT_EQ(displayName(NebulaType::emission), "Emission");
    for (NebulaType t : allNebulaTypes())
        EXPECT_EQ(parseNebulaType(toString(t)), t);
}

}  // namespace
}  // namespace orv
