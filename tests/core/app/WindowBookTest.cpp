#include "core/app/WindowBook.h"
#include "core/app/WindowCatalog.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

TEST(WindowCatalog, DeclaresTheFourteenWindowsWithUniqueIdentifiers) {
    const auto catalog = windowCatalog();
    ASSERT_EQ(catalog.size(), 14u);
    EXPECT_EQ(catalog.front().identifier, "main");
    std::set<std::string_view> ids;
    for (const auto& definition : catalog) ids.insert(definition.identifier);
    EXPECT_EQ(ids.size(), 14u);
    // Only the main window and About stay at the normal level.
    for (const auto& definition : catalog) {
        SCOPED_TRACE(std::string(definition.identifier));
        EXPECT_EQ(definition.floats, definition.identifier != "main" && definition.identifier != "about");
    }
    EXPECT_EQ(findWindowDefinition("world-info")->kind, WindowKind::withValue);
    EXPECT_EQ(findWindowDefinition("world-info")->title, "World Info");
    EXPECT_EQ(findWindowDefinition("faction-summary")->title, "Faction Info");
    EXPECT_EQ(findWindowDefinition("traveller-wiki")->kind, WindowKind::single);
    EXPECT_EQ(findWindowDefinition("nope"), nullptr);
}

TEST(WindowBook, OneWindowPerIdentifierAndValue) {
    WindowBook book;
    const auto a = book.open("world-info", std::string("A"));
    const auto a2 = book.open("world-info", std::string("A"));
    const auto b = book.open("world-info", std::string("B"));
    ASSERT_TRUE(a && a2 && b);
    EXPECT_FALSE(a->alreadyOpen);
    EXPECT_TRUE(a2->alreadyOpen);
    EXPECT_EQ(a2->handle, a->handle);
    EXPECT_FALSE(b->alreadyOpen);
    EXPECT_NE(b->handle, a->handle);
    // The same value under another identifier is another window.
    const auto c = book.open("faction-summary", std::string("A"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->alreadyOpen);
    EXPECT_EQ(book.openCount(), 3u);
}

TEST(WindowBook, WindowWithoutValueIsNewEachTimeButSingleWindowsRaise) {
    WindowBook book;
    const auto d1 = book.open("ship-designer", std::nullopt);
    const auto d2 = book.open("ship-designer", std::nullopt);
    ASSERT_TRUE(d1 && d2);
    EXPECT_FALSE(d2->alreadyOpen);
    EXPECT_NE(d1->handle, d2->handle);
    // A design id opens its designer once.
    const auto e1 = book.open("ship-designer", std::string("id"));
    const auto e2 = book.open("ship-designer", std::string("id"));
    EXPECT_TRUE(e2->alreadyOpen);
    EXPECT_EQ(e1->handle, e2->handle);

    const auto about1 = book.open("about", std::nullopt);
    const auto about2 = book.open("about", std::nullopt);
    EXPECT_TRUE(about2->alreadyOpen);
    EXPECT_EQ(about1->handle, about2->handle);
    // Unknown identifiers and values for single windows are refused.
    EXPECT_FALSE(book.open("unknown", std::nullopt));
    EXPECT_FALSE(book.open("about", std::string("x")));
}

TEST(WindowBook, ClosingTheMainWindowOrTheLastWindowEndsTheApplication) {
    WindowBook book;
    const auto main = book.open("main", std::nullopt);
    const auto about = book.open("about", std::nullopt);
    const auto uwp = book.open("uwp-reference", std::nullopt);
    EXPECT_FALSE(book.closed(uwp->handle));   // the main window and About are still open
    EXPECT_TRUE(book.closed(main->handle));   // About left alone would strand the user
    EXPECT_FALSE(book.closed(main->handle));  // closing twice ends nothing more

    // Without a main window, the last window to close ends it, whichever it is.
    const auto wiki = book.open("traveller-wiki", std::nullopt);
    EXPECT_FALSE(book.closed(wiki->handle));
    EXPECT_TRUE(book.closed(about->handle));
    EXPECT_EQ(book.openCount(), 0u);

    // A closed window opens anew.
    const auto main2 = book.open("main", std::nullopt);
    EXPECT_FALSE(main2->alreadyOpen);
    EXPECT_TRUE(book.closed(main2->handle));
}

}  // namespace
}  // namespace orv
