#include "core/wiki/TermLookUp.h"

#include "core/wiki/TravellerWikiBrowser.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TermLookUp, SetsTheSearchTextAndSearchesForThatTitle) {
    TravellerWikiBrowser browser;
    std::vector<TravellerWikiBrowser::Change> changes;
    ScopedConnection watching =
        browser.changed.connect([&](TravellerWikiBrowser::Change c) { changes.push_back(c); });
    EXPECT_FALSE(browser.lastSearch().has_value());

    lookUpInWiki(browser, "Regina");
    EXPECT_EQ(browser.searchText(), "Regina");
    EXPECT_EQ(browser.lastSearch(), (WikiSearchRequest{"Regina", true, "Regina"}));
    EXPECT_EQ(changes, (std::vector{TravellerWikiBrowser::Change::searchText}));

    // The window's own search field searches without opening anything.
    browser.setSearchText("Aslan");
    browser.search(false);
    EXPECT_EQ(browser.lastSearch(), (WikiSearchRequest{"Aslan", false, std::nullopt}));

    // Looking the same term up again searches again, though the text does not change.
    lookUpInWiki(browser, "Aslan");
    EXPECT_EQ(browser.lastSearch(), (WikiSearchRequest{"Aslan", true, "Aslan"}));
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace orv
