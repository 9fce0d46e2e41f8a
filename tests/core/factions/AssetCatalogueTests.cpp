/*
 * Checks the built-in catalogue of faction assets: its size and order, the split into three
 * categories, the few rows with unusual values, and the special characters in the notes. The tests
 * read the lists through AssetTemplate's static functions and change nothing but a local copy, so
 * they can run in any order.
 */
#include "core/factions/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orv {
namespace {

TEST(AssetCatalogueTest, CountsOrderAndCategories) {
    const auto& all = AssetTemplate::standardAssets();
    // Stops the test here on a wrong count, since front() and back() on an empty list are
    // undefined. The categories add up to the same total: 24 + 23 + 24 = 71.
    ASSERT_EQ(all.size(), 71u);
    EXPECT_EQ(all.front().name, "Security Personnel");
    EXPECT_EQ(all.back().name, "Scavenger Fleet");
    EXPECT_EQ(AssetTemplate::forceAssetTemplates().size(), 24u);
    EXPECT_EQ(AssetTemplate::cunningAssetTemplates().size(), 23u);
    EXPECT_EQ(AssetTemplate::wealthAssetTemplates().size(), 24u);
    // Compares whole lists, so the rows and their order must both agree between the two ways of
    // asking for a category.
    EXPECT_EQ(AssetTemplate::standardAssets(AssetCategory::force), AssetTemplate::forceAssetTemplates());
    EXPECT_EQ(AssetTemplate::standardAssets(AssetCategory::cunning), AssetTemplate::cunningAssetTemplates());
    EXPECT_EQ(AssetTemplate::standardAssets(AssetCategory::wealth), AssetTemplate::wealthAssetTemplates());

    std::set<std::string> names;
    for (const auto& t : all) {
        SCOPED_TRACE(t.name);
        names.insert(t.name);
        EXPECT_GE(t.ratingRequired, 1);
        EXPECT_LE(t.ratingRequired, 8);
        // Catalogue levels stay off the Traveller scale, and a base of influence is not offered as
        // a template.
        EXPECT_FALSE(isTravellerScale(t.tl));
        EXPECT_NE(t.type, AssetType::baseOfInfluence);
    }
    // A set drops duplicates, so reaching 71 shows that no two assets share a name.
    EXPECT_EQ(names.size(), 71u);
}

TEST(AssetCatalogueTest, ExceptionalValuesAsTabled) {
    // Collects each row that departs from the usual value, so an extra row fails as surely as a
    // missing one. Sets are sorted, which keeps the comparison free of catalogue order;
    // maintenance is joined to the name, as in "Mercenaries=1".
    std::set<std::string> maintained, permission, stealthed;
    for (const auto& t : AssetTemplate::standardAssets()) {
        if (t.maintenance != 0)
            maintained.insert(t.name + "=" + std::to_string(t.maintenance));
        if (t.requiresPermission)
            permission.insert(t.name);
        if (t.startsStealthed)
            stealthed.insert(t.name);
    }
    EXPECT_EQ(maintained, (std::set<std::string>{"Capital Fleet=2", "Mercenaries=1", "Pretech Researchers=1",
                                                 "Scavenger Fleet=2"}));
    EXPECT_EQ(permission, (std::set<std::string>{"Militia Unit", "Elite Skirmishers", "Postech Infantry",
                                                 "Pretech Infantry", "Gravtank Formation", "Capital Fleet",
                                                 "Mercenaries"}));
    EXPECT_EQ(stealthed, (std::set<std::string>{"Psychic Assassins"}));

    const auto& smugglers = AssetTemplate::cunningAssetTemplates().front();
    EXPECT_EQ(smugglers.name, "Smugglers");
    EXPECT_EQ(smugglers.type, AssetType::starship);
    EXPECT_EQ(smugglers.tl, TechnologyLevel::tl4);
    const auto& franchise = AssetTemplate::wealthAssetTemplates().front();
    EXPECT_EQ(franchise.name, "Franchise");
    EXPECT_EQ(franchise.type, AssetType::facility);
    EXPECT_EQ(franchise.tl, TechnologyLevel::tl2);
    EXPECT_EQ(franchise.counter, "1d4-1");
}

TEST(AssetCatalogueTest, TextsKeepTheirCharacters) {
    // Returns a copy. An unknown name records a failure and yields a blank template, so the test
    // carries on instead of crashing.
    auto find = [](const std::string& name) {
        for (const auto& t : AssetTemplate::standardAssets()) {
            if (t.name == name)
                return t;
        }
        ADD_FAILURE() << name;
        return AssetTemplate{};
    };
    EXPECT_NE(find("Pretech Logistics").note.find("1.5\u00D7 cost"), std::string::npos);
    EXPECT_EQ(find("Postech Industry").note,
              "Action: roll 1d6 \u2014 lose 1 FacCred on a 1, gain 1 on 2\u20134, gain 2 on 5\u20136. "
              "Destroyed if a loss can't be paid.");
    EXPECT_NE(find("Venture Capital").note.find("\u2014 destroyed on a 1"), std::string::npos);

    AssetTemplate copy = find("Bank");
    EXPECT_EQ(copy, find("Bank"));
    // One added character in the note must break equality, which shows that the comparison covers
    // that text.
    copy.note += ".";
    EXPECT_NE(copy, find("Bank"));
}

}  // namespace
}  // namespace orv
