/*
 * Checks the folder that holds portrait pictures: importing copies a file in under a fresh UUID
 * name, and looking up or removing accepts only a bare file name. The import and delete tests work
 * on real files beneath a TempFolder. The name returned by an import is the key for later lookups.
 */
#include "core/travellers/TravellerPortraits.h"

#include "support/TempFolder.h"

#include "core/util/Uuid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace orv {
namespace {

using orv::testing::TempFolder;

// A name made by the folder: an upper-case UUID, a dot, the extension.
void expectPortraitName(const std::string& name, const std::string& extension) {
    // The first dot splits the name, because a UUID has none; everything after it must equal the
    // extension. ASSERT ends only this helper, not the test that called it.
    const auto dot = name.find('.');
    ASSERT_NE(dot, std::string::npos) << name;
    const std::string uuid = name.substr(0, dot);
    EXPECT_TRUE(Uuid::parse(uuid).has_value()) << name;
    EXPECT_EQ(uuid, Uuid::parse(uuid)->toString()) << "not upper case: " << name;
    EXPECT_EQ(name.substr(dot + 1), extension);
}

TEST(TravellerPortraits, ImportedPicturesGetNewNamesInAFolderMadeOnFirstNeed) {
    TempFolder root;
    // Nothing exists under Documents yet, so the first import has to create the folder itself.
    const TravellerPortraits portraits = TravellerPortraits::in({root / "Documents", root / "data"});
    EXPECT_EQ(portraits.folder(), root / "Documents" / "TravellerPortraits");
    TempFolder::write(root / "chosen" / "face.png", "PNG bytes");
    TempFolder::write(root / "chosen" / "face", "no extension");

    const auto first = portraits.importFile(root / "chosen" / "face.png");
    ASSERT_TRUE(first.ok()) << first.error();
    expectPortraitName(*first, "png");
    const auto second = portraits.importFile(root / "chosen" / "face.png");
    ASSERT_TRUE(second.ok());
    EXPECT_NE(*first, *second) << "the same picture twice is two files";
    const auto bare = portraits.importFile(root / "chosen" / "face");
    ASSERT_TRUE(bare.ok());
    expectPortraitName(*bare, "img");

    for (const std::string& name : {*first, *second})
        EXPECT_EQ(TempFolder::read(*portraits.url(name)), "PNG bytes");
    EXPECT_EQ(TempFolder::read(*portraits.url(*bare)), "no extension");
    // Listing the folder proves that exactly these three files are there, with no temporary copy
    // left behind.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(portraits.folder()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{*first, *second, *bare}));

    const auto missing = portraits.importFile(root / "chosen" / "gone.jpg");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("gone.jpg"), std::string::npos) << missing.error();
}

TEST(TravellerPortraits, OnlyAPlainNameIsAPortrait) {
    const TravellerPortraits portraits("/portraits");
    struct Case {
        std::string name;
        bool plain;
    };
    // A leading dot is fine, but an empty name, a dot and two dots are refused, and so is either
    // kind of slash. The last name needs an explicit length of 3, since a plain literal would end
    // at the zero character.
    const Case cases[] = {
        {"A.png", true},     {".hidden", true},   {"", false},       {".", false},
        {"..", false},       {"../x", false},     {"a/b", false},    {"/etc/passwd", false},
        {"a\\b", false},     {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TravellerPortraits::isPlainName(c.name), c.plain);
        EXPECT_EQ(portraits.url(c.name).has_value(), c.plain);
    }
    EXPECT_EQ(*portraits.url("A.png"), std::filesystem::path("/portraits/A.png"));
}

TEST(TravellerPortraits, DeletingTouchesNothingOutsideTheFolder) {
    TempFolder root;
    const TravellerPortraits portraits(root / "Documents" / "TravellerPortraits");
    TempFolder::write(portraits.folder() / "keep.png", "kept");
    TempFolder::write(portraits.folder() / "gone.png", "removed");
    std::filesystem::create_directories(portraits.folder() / "sub");
    TempFolder::write(root / "Documents" / "x", "outside");
    TempFolder::write(root / "Documents" / "TravellerPortraits" / "a" / "b", "nested");

    // Joined to the folder without a check, ../x would reach Documents/x and an absolute path
    // would replace the folder. missing.png and sub are plain names, one without a file and one
    // belonging to a directory.
    for (const char* name : {"", "missing.png", "../x", "/etc/passwd", "a/b", "..", ".", "sub"}) {
        SCOPED_TRACE(name);
        portraits.remove(name);
    }
    EXPECT_TRUE(std::filesystem::exists(root / "Documents" / "x"));
    EXPECT_TRUE(std::filesystem::exists(portraits.folder() / "a" / "b"));
    EXPECT_TRUE(std::filesystem::exists(portraits.folder() / "sub"));
    EXPECT_TRUE(std::filesystem::exists(portraits.folder() / "keep.png"));
    EXPECT_TRUE(std::filesystem::exists("/etc/passwd"));

    // A real portrait does go, so the survivals above are not due to remove() doing nothing.
    portraits.remove("gone.png");
    EXPECT_FALSE(std::filesystem::exists(portraits.folder() / "gone.png"));
    EXPECT_TRUE(std::filesystem::exists(portraits.folder() / "keep.png"));
}

}  // namespace
}  // namespace orv
