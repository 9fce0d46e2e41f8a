/*
 * Checks that the in-memory settings tell an absent key from one holding an empty string or false,
 * and that a key has one value of one kind at a time.
 */
#include "core/util/Settings.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MemorySettings, StoresReplacesAndRemovesValues) {
    MemorySettings settings;
    EXPECT_EQ(settings.string("name"), std::nullopt);
    EXPECT_EQ(settings.boolean("flag"), std::nullopt);

    settings.setString("name", "Regina");
    settings.setBool("flag", false);
    EXPECT_EQ(settings.string("name"), "Regina");
    EXPECT_EQ(settings.boolean("flag"), false);

    settings.setString("name", "");
    EXPECT_EQ(settings.string("name"), "");  // empty is a value, not absence

    settings.remove("name");
    settings.remove("flag");
    // Removing a key that was never set is allowed and does nothing.
    settings.remove("never set");
    EXPECT_EQ(settings.string("name"), std::nullopt);
    EXPECT_EQ(settings.boolean("flag"), std::nullopt);
}

TEST(MemorySettings, AKeyHoldsOneKindOfValue) {
    MemorySettings settings;
    settings.setString("key", "text");
    // Setting the other kind replaces the text, so reading it as a string finds nothing.
    settings.setBool("key", true);
    EXPECT_EQ(settings.string("key"), std::nullopt);
    EXPECT_EQ(settings.boolean("key"), true);

    settings.setString("key", "again");
    EXPECT_EQ(settings.boolean("key"), std::nullopt);
    EXPECT_EQ(settings.string("key"), "again");
}

}  // namespace
}  // namespace orv
