/*
 * Checks how skill and gear records are read from JSON, compared and ordered by name. The weapon
 * and armour readers fill in what is absent, while the skill, equipment, augment and resource
 * readers refuse a record with a missing key. Refusals are checked through ok() alone, so no error
 * wording is fixed. Round trips then cover one value of each type before the ordering checks.
 */
#include "core/travellers/Gear.h"
#include "core/travellers/Skill.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::readJsonText;

constexpr const char* kId = R"("id":"6F9619FF-8B86-4011-B42D-00C04FC964FF")";

// Puts the fixed id in front of the given members, so a strict case can fail only through the
// members it lists. The comma is left out for an empty list, which would otherwise give invalid
// JSON.
std::string object(const std::string& members) {
    return "{" + std::string(kId) + (members.empty() ? "" : ",") + members + "}";
}

TEST(GearTest, LenientRecordsFillMissingKeys) {
    auto w = readJsonText(R"({"name":"Laser Pistol"})", readWeapon);
    ASSERT_TRUE(w.ok()) << w.error();
    EXPECT_EQ(w->name, "Laser Pistol");
    EXPECT_EQ(w->details, "");
    EXPECT_EQ(w->damage, "");
    auto w2 = readJsonText("{}", readWeapon);
    ASSERT_TRUE(w2.ok());
    EXPECT_NE(w->id, w2->id);  // a fresh id each time

    auto a = readJsonText(R"({"id":null,"name":null,"details":null,"protection":"+6"})", readArmour);
    ASSERT_TRUE(a.ok()) << a.error();
    EXPECT_EQ(a->protection, "+6");

    // Lenient covers absent and null keys only: a number where text belongs, or an id that is no
    // UUID, still fails the read.
    EXPECT_FALSE(readJsonText(R"({"damage":3})", readWeapon).ok());
    EXPECT_FALSE(readJsonText(R"({"id":"x"})", readArmour).ok());
}

TEST(GearTest, StrictRecordsNeedEveryKey) {
    struct Case {
        std::string text;
        bool reads;
    };
    // Rank must be written as an integer, so 2.0 is refused although its value is whole. The last
    // row skips object() to leave out the id.
    const Case skills[] = {
        {object(R"("name":"Pilot","speciality":"Spacecraft","rank":2,"description":"")"), true},
        {object(R"("name":"Pilot","speciality":"Spacecraft","rank":2)"), false},
        {object(R"("name":"Pilot","speciality":"Spacecraft","rank":null,"description":"")"), false},
        {object(R"("name":"Pilot","speciality":"Spacecraft","rank":2.0,"description":"")"), false},
        {R"({"name":"Pilot","speciality":"","rank":2,"description":""})", false},
    };
    for (const auto& c : skills) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readSkill).ok(), c.reads);
    }
    // Equipment and augment take the same keys, so each row runs through both readers.
    const Case priced[] = {
        {object(R"("name":"Medkit","effect":"","price":1000)"), true},
        {object(R"("name":"Medkit","effect":"","price":"1000")"), false},
        {object(R"("name":"Medkit","price":1000)"), false},
    };
    for (const auto& c : priced) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readEquipment).ok(), c.reads);
        EXPECT_EQ(readJsonText(c.text, readAugment).ok(), c.reads);
    }
    EXPECT_TRUE(readJsonText(object(R"("name":"Ship share","value":1)"), readResource).ok());
    EXPECT_FALSE(readJsonText(object(R"("name":"Ship share")"), readResource).ok());
}

TEST(GearTest, RoundTripsEqualityAndNameOrder) {
    expectRoundTrip(Skill{Uuid::random(), "Gun Combat", "Slug", 1, "Trained on Regina"}, readSkill);
    expectRoundTrip(Weapon{Uuid::random(), "Cutlass", "Blade", "3D"}, readWeapon);
    expectRoundTrip(Armour{Uuid::random(), "Vacc Suit", "TL12", "+8"}, readArmour);
    expectRoundTrip(Equipment{Uuid::random(), "Commdot", "Range 10 km", 10}, readEquipment);
    expectRoundTrip(Augment{Uuid::random(), "Neural Comm", "", -5}, readAugment);
    expectRoundTrip(Resource{Uuid::random(), "Ship share", 2}, readResource);

    const Skill a{Uuid::random(), "Broker", "", 1, ""};
    Skill b = a;
    // Only the id differs now, which shows that equality includes the id while the order ignores
    // it. Neither a < b nor a == b holds here.
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);

    const Skill lower{Uuid::random(), "broker", "", 1, ""};
    EXPECT_LT(a, lower);  // upper-case letters come first
    EXPECT_TRUE(byName(a, lower));
    EXPECT_FALSE(byName(lower, a));
    // Canonically equal names are equal in order: é precomposed and e with a combining accent.
    const Skill composed{Uuid::random(), "\u00E9t\u00E9", "", 0, ""};
    const Skill decomposed{Uuid::random(), "e\u0301te\u0301", "", 0, ""};
    EXPECT_FALSE(composed < decomposed);
    EXPECT_FALSE(decomposed < composed);

    // Code-point order gives K (0x4B), R (0x52), k (0x6B), so Rope lands between the two knives;
    // ignoring case would put both before it.
    std::vector<Equipment> items{
        {Uuid::random(), "knife", "", 0}, {Uuid::random(), "Rope", "", 0}, {Uuid::random(), "Knife", "", 0}};
    std::stable_sort(items.begin(), items.end(),
                     [](const Equipment& x, const Equipment& y) { return byName(x, y); });
    EXPECT_EQ(items[0].name, "Knife");
    EXPECT_EQ(items[1].name, "Rope");
    EXPECT_EQ(items[2].name, "knife");
}

}  // namespace
}  // namespace orv
