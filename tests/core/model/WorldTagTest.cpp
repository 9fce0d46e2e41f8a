/*
 * Checks how world tags are stored, read, grouped, ordered and shown. Each tag has an exact stored
 * text, given by toString and used in JSON, and a separate display name, so the tests treat the
 * two as independent contracts. The full list from allWorldTags drives the round trip and the
 * category counts, while hand-picked tags cover the odd cases. The fixture sets the locale before
 * each test, because that setting is shared state which another test could have changed.
 */
#include "core/model/WorldTag.h"

#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

// Keeps the order of the input, so comparing the result also checks the sorting, and a mismatch
// prints readable texts rather than enum values.
std::vector<std::string> rawValues(const std::vector<WorldTag>& tags) {
    std::vector<std::string> out;
    for (WorldTag t : tags)
        out.emplace_back(toString(t));
    return out;
}

class WorldTagTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(WorldTagTest, EveryTagRoundTripsThroughJson) {
    const auto& all = allWorldTags();
    // Must stop the test when it fails, since the fixed indexes 126 and 127 are read further down.
    ASSERT_EQ(144u, all.size());
    std::set<std::string_view> distinct;
    for (WorldTag tag : all) {
        SCOPED_TRACE(toString(tag));
        // The set holds views, not copies, so toString has to return text that outlives this loop
        // step.
        distinct.insert(toString(tag));
        auto read = readJsonText(jsonText(tag), readWorldTag);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(tag, *read);
    }
    // Two tags sharing one text would make the set smaller than 144, and the reader could then
    // give back only one of them.
    EXPECT_EQ(144u, distinct.size());
    EXPECT_EQ("abandoned-colony", toString(all.front()));
    // The order of the list is fixed too. The government tags start at index 127 and fill the last
    // 17 places, 127 + 17 = 144.
    EXPECT_EQ("twin-world", toString(all[126]));
    EXPECT_EQ("No Government", toString(all[127]));
    EXPECT_EQ("Reserved", toString(all.back()));
}

// Saved data holds the text, not the enumerator, so an enumerator can be renamed freely but its
// text can't. soleSuplier, with one p, is still stored as "sole-supplier".
TEST_F(WorldTagTest, CaseNamesThatDifferFromTheirRawValues) {
    EXPECT_EQ("sole-supplier", toString(WorldTag::soleSuplier));
    EXPECT_EQ("unbraked-ai", toString(WorldTag::unbrakedAI));
    EXPECT_EQ("slf-scc", toString(WorldTag::slfSCC));
    EXPECT_EQ("sathar-scc", toString(WorldTag::satharSCC));
    EXPECT_EQ("sathar-homeworld", toString(WorldTag::satharHW));
    EXPECT_EQ("free-port", toString(WorldTag::freeport));
    EXPECT_EQ("area-51", toString(WorldTag::area51));
    EXPECT_EQ("Governed by corporation", toString(WorldTag::gov1));
    EXPECT_EQ("\"sole-supplier\"", jsonText(WorldTag::soleSuplier));
}

// Loading and saving again moves a record to the current spelling: "refueling-stop" goes in,
// "refuelling-stop" comes out.
TEST_F(WorldTagTest, RetiredSpellingReadsAndIsWrittenInTheCurrentForm) {
    auto read = readJsonText("\"refueling-stop\"", readWorldTag);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(WorldTag::refuellingStop, *read);
    EXPECT_EQ("\"refuelling-stop\"", jsonText(*read));
    // Only the reader knows the retired text.
    EXPECT_EQ(std::nullopt, parseWorldTag("refueling-stop"));
}

// Matching is exact in letter case and punctuation: "trade hub" fails for its space and "no
// government" for its small letters.
TEST_F(WorldTagTest, UnknownTextsFailWithTheirText) {
    for (std::string_view text : {"Trade-Hub", "trade hub", "no government", ""}) {
        SCOPED_TRACE(text);
        auto read = readJsonText("\"" + std::string(text) + "\"", readWorldTag);
        // The message ends with the rejected text unaltered, so for the empty text it stops after
        // the colon and space.
        EXPECT_EQ("Unknown WorldTag raw value: " + std::string(text), read.error());
    }
    EXPECT_EQ(WorldTag::gov0, parseWorldTag("No Government"));
    // A JSON number is refused as well; it isn't taken as an index into the tags.
    EXPECT_FALSE(readJsonText("7", readWorldTag));
}

TEST_F(WorldTagTest, CategoriesAndTheirSortedTags) {
    std::map<WorldTagCategory, std::size_t> sizes;
    for (WorldTag tag : allWorldTags())
        ++sizes[category(tag)];
    // Comparing whole maps also catches a category that is missing or unexpected. The sizes add up
    // to 144, the length of the full list.
    const std::map<WorldTagCategory, std::size_t> want = {
        {WorldTagCategory::environment, 19},   {WorldTagCategory::society, 30},
        {WorldTagCategory::powerConflict, 18}, {WorldTagCategory::people, 18},
        {WorldTagCategory::economyTech, 20},   {WorldTagCategory::mystery, 15},
        {WorldTagCategory::zone, 7},           {WorldTagCategory::government, 17}};
    EXPECT_EQ(want, sizes);

    // Counts alone would not notice two tags that had swapped categories, so a few are checked by
    // name.
    EXPECT_EQ(WorldTagCategory::economyTech, category(WorldTag::refuellingStop));
    EXPECT_EQ(WorldTagCategory::people, category(WorldTag::unbrakedAI));
    EXPECT_EQ(WorldTagCategory::environment, category(WorldTag::twinWorld));
    EXPECT_EQ(WorldTagCategory::government, category(WorldTag::reserved));

    EXPECT_EQ((std::vector<std::string>{"amber-zone", "plague", "red-zone", "sathar-base", "sathar-homeworld",
                                        "sathar-scc", "slf-scc"}),
              rawValues(tagsInCategory(WorldTagCategory::zone)));
    // Sorted by text, not by position in the full list: gov0, the first government tag there,
    // comes ninth here as "No Government".
    EXPECT_EQ(
        (std::vector<std::string>{"Balkanization", "Captive Government/Colony", "Charismatic Dictatorship",
                                  "Charismatic Oligarchy", "Civil Service Bureaucracy", "Feudal Technocracy",
                                  "Governed by corporation", "Impersonal Bureaucracy", "No Government",
                                  "Non-Charismatic Dictatorship", "Participating democracy",
                                  "Religious Autocracy", "Religious Dictatorship", "Representative Democracy",
                                  "Reserved", "Self-Perpetuating Oligarchy", "Totalitarian Oligarchy"}),
        rawValues(tagsInCategory(WorldTagCategory::government)));
    // Seven of the eight categories are offered for editing; government is left out.
    EXPECT_EQ((std::vector<WorldTagCategory>{WorldTagCategory::environment, WorldTagCategory::society,
                                             WorldTagCategory::powerConflict, WorldTagCategory::people,
                                             WorldTagCategory::economyTech, WorldTagCategory::mystery,
                                             WorldTagCategory::zone}),
              editableCategories());
}

TEST_F(WorldTagTest, OrderIgnoresCase) {
    EXPECT_TRUE(isOrderedBefore(WorldTag::gov0, WorldTag::nomads));  // "no government" < "nomads"
    // If case counted, any text starting with a capital would come before "anarchists".
    EXPECT_TRUE(isOrderedBefore(WorldTag::anarchists, WorldTag::gov7));
    // A tag is not before itself, which std::sort requires of its comparison.
    EXPECT_FALSE(isOrderedBefore(WorldTag::plague, WorldTag::plague));
}

TEST_F(WorldTagTest, DisplayNamesSplitWordsAndKeepGovernmentDescriptions) {
    // The names fit the stored text split at its hyphens with each word capitalised, so
    // abbreviations lose their capitals: "unbraked-ai" is shown as "Unbraked Ai". Government texts
    // stay as stored.
    const std::vector<std::pair<WorldTag, std::string>> cases = {
        {WorldTag::area51, "Area 51"},           {WorldTag::outOfContact, "Out Of Contact"},
        {WorldTag::tasFacility, "Tas Facility"}, {WorldTag::unbrakedAI, "Unbraked Ai"},
        {WorldTag::satharSCC, "Sathar Scc"},     {WorldTag::plague, "Plague"},
        {WorldTag::gov0, "No Government"},       {WorldTag::reserved, "Reserved"},
    };
    for (const auto& [tag, shown] : cases) {
        SCOPED_TRACE(toString(tag));
        EXPECT_EQ(shown, worldTagDisplayName(tag));
    }
    EXPECT_EQ("Society & Politics", title(WorldTagCategory::society));
    EXPECT_EQ("Travel Zones", title(WorldTagCategory::zone));
}

}  // namespace
}  // namespace orv
