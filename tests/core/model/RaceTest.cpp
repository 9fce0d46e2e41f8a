/*
 * Pins how a race is stored, compared, sorted and offered for choice. A race is either one of the
 * built-in values, stored under its code, or a custom name, stored behind the prefix `custom:`.
 * Reading accepts any string and writing brings it into one of these two forms, so equality,
 * hashing and ids can keep a custom race apart from a built-in one even when the names match.
 * Sorting looks at the shown name instead and ignores that difference.
 */
#include "core/model/Race.h"

#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

Race readRaceText(std::string_view json) {
    auto read = readJsonText(json, readRace);
    EXPECT_TRUE(read) << read.error();
    // A failed read is recorded above and a default race returned, so the caller's loop goes on
    // with its remaining cases.
    return read ? *read : Race();
}

TEST(Race, StoredTextsReadAndWriteBack) {
    struct Case {
        std::string_view stored;
        Race want;
        std::string_view written;
        std::string_view shown;
    };
    // Codes match case-sensitively: `human` is built in, while `Human` becomes a custom race and
    // is written back with the prefix, so the stored text changes. One prefix is removed per read,
    // which is why `custom:custom:x` keeps the name `custom:x` and survives the round trip. The
    // shown name can differ from the code, as with `kkree` and K'kree.
    const Case cases[] = {
        {"\"human\"", BuiltInRace::human, "\"human\"", "Human"},
        {"\"Human\"", Race::custom("Human"), "\"custom:Human\"", "Human"},
        {"\"custom:Human\"", Race::custom("Human"), "\"custom:Human\"", "Human"},
        {"\"custom:human\"", Race::custom("human"), "\"custom:human\"", "human"},
        {"\"custom:\"", Race::custom(""), "\"custom:\"", ""},
        {"\"custom:custom:x\"", Race::custom("custom:x"), "\"custom:custom:x\"", "custom:x"},
        {"\"kkree\"", BuiltInRace::kkree, "\"kkree\"", "K'kree"},
        {"\"ifshnits\"", BuiltInRace::ifshnits, "\"ifshnits\"", "Ifshnit"},
        {"\"mixedRIM\"", BuiltInRace::mixedRIM, "\"mixedRIM\"", "Mixed (RIM)"},
        {"\"\"", Race::custom(""), "\"custom:\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Race race = readRaceText(c.stored);
        EXPECT_EQ(c.want, race);
        EXPECT_EQ(c.written, jsonText(race));
        EXPECT_EQ(c.shown, race.description());
    }
    EXPECT_FALSE(readJsonText("3", readRace));
    EXPECT_FALSE(readJsonText("null", readRace));
}

TEST(Race, CustomNeverEqualsBuiltIn) {
    EXPECT_NE(Race(BuiltInRace::human), Race::custom("human"));
    EXPECT_NE(Race(BuiltInRace::human), Race::custom("Human"));
    EXPECT_NE(Race::custom("zeta"), Race::custom("Zeta"));
    EXPECT_EQ(Race::custom("zeta"), Race::custom("zeta"));
    EXPECT_EQ(std::nullopt, Race::custom("human").builtInCode());
    EXPECT_EQ("kkree", Race(BuiltInRace::kkree).builtInCode());
    EXPECT_EQ("custom:zeta", Race::custom("zeta").id());

    // Five entries leave three: the built-in human and the custom `human` each occur twice. This
    // needs a hash that agrees with equality.
    std::unordered_set<Race> races{BuiltInRace::human, Race::custom("human"), Race::custom("Human"),
                                   Race::custom("human"), BuiltInRace::human};
    EXPECT_EQ(3u, races.size());
}

TEST(Race, OrderByLowerCasedShownName) {
    // Lower-casing goes through TextServices, so the locale is fixed before anything is compared.
    TextServices::setLocale("en_US");
    std::vector<Race> races;
    // The cast relies on the enumerators running from 0 to kBuiltInRaceCount − 1 without gaps.
    for (std::size_t i = 0; i < kBuiltInRaceCount; ++i)
        races.emplace_back(static_cast<BuiltInRace>(i));
    races.push_back(Race::custom("zeta"));
    races.push_back(Race::custom("Apple"));
    std::stable_sort(races.begin(), races.end(), Race::isOrderedBefore);
    std::vector<std::string> shown;
    for (const Race& r : races)
        shown.push_back(r.description());
    // Lower-casing decides where `zeta` goes: before Zhodani, since e sorts before h. Comparing
    // the raw characters would put it last.
    const std::vector<std::string> want = {"Apple",    "Aslan",  "Corporation", "Dralasite",   "Droyne",
                                           "Hiver",    "Human",  "Humma",       "Ifshnit",     "K'kree",
                                           "Mechanon", "Mhemne", "Mixed",       "Mixed (RIM)", "None",
                                           "Osakar",   "Sathar", "Solomani",    "Unknown",     "Vargr",
                                           "Vilani",   "Vrusk",  "Yazirian",    "zeta",        "Zhodani"};
    EXPECT_EQ(want, shown);
    // Equal lower-cased names are not ordered against each other.
    EXPECT_FALSE(Race::isOrderedBefore(BuiltInRace::mixed, Race::custom("mixed")));
    // Checked in both directions, since std::stable_sort needs a strict ordering in which equal
    // names count as equivalent.
    EXPECT_FALSE(Race::isOrderedBefore(Race::custom("mixed"), BuiltInRace::mixed));
}

TEST(Race, RacesForEachScale) {
    auto ids = [](bool traveller) {
        std::string out;
        for (const Race& r : Race::racesForScale(traveller))
            out += r.id() + " ";
        return out;
    };
    // Each id is followed by a space, hence the one at the end. Both scales begin with the same
    // five races and then add their own: eight for true, ten for false.
    EXPECT_EQ("corporation human mixed none unknown aslan droyne hiver kkree solomani vargr vilani zhodani ",
              ids(true));
    EXPECT_EQ(
        "corporation human mixed none unknown dralasite humma ifshnits mechanon mhemne mixedRIM osakar "
        "sathar "
        "vrusk yazirian ",
        ids(false));
}

}  // namespace
}  // namespace orv
