/*
 * Tests the referee pages from their fixed list through picture lookup to the size they are shown
 * at. The asset name ties the parts together: it selects the picture file in a list of candidate
 * folders and forms the settings key for the remembered size. Remembered sizes are kept as text
 * and checked again when read back. The ideal size comes from the picture and then serves both the
 * opening size and the later correction of proportions. The picture tests use real files in a
 * temporary folder.
 */
#include "core/app/RefereeScreen.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Settings.h"
#include "support/RecordJson.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unordered_set>

namespace orv {
namespace {

TEST(RefereeScreen, PagesInMenuOrderWithDistinctShortcuts) {
    const auto& pages = refereePages();
    // A fatal check, because pages[9] below would read past the end of a shorter list.
    ASSERT_EQ(13u, pages.size());
    EXPECT_EQ("Characteristics & Skills", pages.front().title);
    EXPECT_EQ("skills", pages.front().assetName);
    EXPECT_EQ('1', pages.front().shortcutKey);
    EXPECT_EQ("Inspiration", pages.back().title);
    EXPECT_EQ('I', pages.back().shortcutKey);
    // This page's asset name shares nothing with its title, so a picture name cannot be worked out
    // from the title.
    const auto& reaction = pages[9];
    EXPECT_EQ("Reaction Matrix", reaction.title);
    EXPECT_EQ("careers", reaction.assetName);
    EXPECT_EQ('R', reaction.shortcutKey);

    // Sets drop duplicates: two pages sharing a shortcut would leave 12 keys instead of 13.
    std::set<char> keys;
    std::set<std::string_view> assets;
    for (const auto& page : pages) {
        keys.insert(page.shortcutKey);
        assets.insert(page.assetName);
    }
    EXPECT_EQ(13u, keys.size());
    EXPECT_EQ(13u, assets.size());
}

TEST(RefereeScreen, IdealSizeKeepsProportionsWithTheLongerSideAt900) {
    struct Case {
        const char* name;
        std::optional<RefereeImageMetrics> image;
        SizeF expected;
    };
    // The longer side becomes 900 and the other is scaled by the same factor: 450 x 300 doubles to
    // 900 x 600, and 1800 x 2400 shrinks by 0.375 to 675 x 900. The first two numbers are pixels
    // and the last two points, which count only when the pixel size is unusable. With neither
    // usable the result is 480 x 360; a pixel size of 0 x 5 falls through to points of -10 x 10,
    // which fail too.
    const std::vector<Case> cases = {
        {"small picture enlarged", RefereeImageMetrics{450, 300, 0, 0}, {900, 600}},
        {"tall picture reduced", RefereeImageMetrics{1800, 2400, 0, 0}, {675, 900}},
        {"square", RefereeImageMetrics{900, 900, 0, 0}, {900, 900}},
        {"no pixel size: size in points", RefereeImageMetrics{0, 0, 300, 150}, {900, 450}},
        {"pixel sizes win over points", RefereeImageMetrics{100, 200, 300, 150}, {450, 900}},
        {"no picture", std::nullopt, {480, 360}},
        {"empty picture", RefereeImageMetrics{0, 0, 0, 0}, {480, 360}},
        {"negative points", RefereeImageMetrics{0, 5, -10, 10}, {480, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SizeF size = refereeIdealSize(c.image);
        EXPECT_DOUBLE_EQ(c.expected.width, size.width);
        EXPECT_DOUBLE_EQ(c.expected.height, size.height);
    }
}

TEST(RefereeScreen, SizeTextRoundTripsAndRejectsOtherShapes) {
    EXPECT_EQ("{750, 500}", formatSizeText({750, 500}));
    EXPECT_EQ("{750.5, 0.25}", formatSizeText({750.5, 0.25}));
    // The comparison is exact, so the text must carry enough digits to give back the same doubles,
    // for tiny and fractional values as well.
    for (SizeF size : {SizeF{750, 500}, SizeF{1e-3, 12345.678}, SizeF{0, 0}}) {
        EXPECT_EQ(size, parseSizeText(formatSizeText(size)));
    }
    struct Case {
        const char* text;
        std::optional<SizeF> expected;
    };
    // Spaces around the braces and the comma are accepted, but a missing comma or brace, or text
    // after the closing brace, rejects the whole string. Numbers must be finite, so 1e999, which
    // overflows a double, gives no size. Negative numbers do parse here; refusing them is left to
    // storedRefereeSize.
    const std::vector<Case> cases = {
        {"{750, 500}", SizeF{750, 500}},
        {" { 750 ,500 } ", SizeF{750, 500}},
        {"{-4, 2.5e2}", SizeF{-4, 250}},
        {"", std::nullopt},
        {"750, 500", std::nullopt},
        {"{750 500}", std::nullopt},
        {"{750, 500", std::nullopt},
        {"{750, 500} x", std::nullopt},
        {"{abc, 500}", std::nullopt},
        {"{nan, 500}", std::nullopt},
        {"{inf, 500}", std::nullopt},
        {"{1e999, 500}", std::nullopt},
        {"{+750, 500}", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, parseSizeText(c.text));
    }
}

TEST(RefereeScreen, RememberedSizeIsUsedOnlyWhenPositive) {
    MemorySettings settings;
    EXPECT_EQ(std::nullopt, storedRefereeSize(settings, "combat"));
    storeRefereeSize(settings, "combat", {750, 500});
    EXPECT_EQ(std::optional<std::string>("{750, 500}"), settings.string("RefereeImageSize.combat"));
    EXPECT_EQ((SizeF{750, 500}), storedRefereeSize(settings, "combat"));
    EXPECT_EQ(std::nullopt, storedRefereeSize(settings, "skills"));

    // Written straight to the settings, past storeRefereeSize, to stand for a damaged entry. One
    // side that is zero or negative is enough to discard the pair, and the caller then sees the
    // same nullopt as for a page without an entry.
    for (const char* bad : {"{0, 0}", "{750, 0}", "{-1, 500}", "garbage"}) {
        SCOPED_TRACE(bad);
        settings.setString("RefereeImageSize.combat", bad);
        EXPECT_EQ(std::nullopt, storedRefereeSize(settings, "combat"));
    }
}

TEST(RefereeScreen, InitialSizeUsesStoredThenHalfSizeRule) {
    // A usable stored size wins outright. Otherwise the second argument is compared with half the
    // ideal size, here 450 x 300: exactly half is still enough and gives nullopt, while 449 wide
    // or 299 high gives the ideal size. One short side suffices. A stored {0, 0} counts as nothing
    // stored, so the last call falls through to the half-size rule.
    const SizeF ideal{900, 600};
    EXPECT_EQ((SizeF{750, 500}), refereeInitialContentSize(SizeF{750, 500}, {900, 600}, ideal));
    EXPECT_EQ(std::nullopt, refereeInitialContentSize(std::nullopt, {450, 300}, ideal));
    EXPECT_EQ(std::nullopt, refereeInitialContentSize(std::nullopt, {1200, 900}, ideal));
    EXPECT_EQ(ideal, refereeInitialContentSize(std::nullopt, {449, 600}, ideal));
    EXPECT_EQ(ideal, refereeInitialContentSize(std::nullopt, {900, 299}, ideal));
    EXPECT_EQ(ideal, refereeInitialContentSize(SizeF{0, 0}, {100, 100}, ideal));
}

TEST(RefereeScreen, SettledSizeFollowsTheWidthInTheIdealProportions) {
    const SizeF ideal{900, 600};
    struct Case {
        const char* name;
        SizeF current;
        SizeF ideal;
        bool maximized;
        SizeF expected;
    };
    // The height is recomputed from the width as width * 600 / 900 and rounded, so 301 gives
    // 200.67 and then 201. A difference of one is tolerated, which lets a rounded height settle:
    // 401 stays against 400, but 402 is corrected. An ideal width of zero offers no proportion to
    // divide by, so the current size is kept.
    const Case cases[] = {
        {"too tall", {600, 700}, ideal, false, {600, 400}},
        {"too low, rounded", {301, 100}, ideal, false, {301, 201}},
        {"off by one stays", {600, 401}, ideal, false, {600, 401}},
        {"off by two follows", {600, 402}, ideal, false, {600, 400}},
        {"maximized stays", {1920, 1000}, ideal, true, {1920, 1000}},
        {"no ideal width stays", {600, 700}, {0, 600}, false, {600, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, refereeSettledContentSize(c.current, c.ideal, c.maximized));
    }
}

TEST(RefereeScreen, ReferenceJsonRoundTripAndRequiredKeys) {
    const RefereeImageReference ref{"careers", "Reaction Matrix"};
    testing::expectRoundTrip(ref, readRefereeImageReference);

    // In turn: no title, no asset name, a number where text is required, and an array instead of
    // an object. Each must fail the decoding instead of yielding a half-filled reference.
    for (const char* bad : {R"({"assetName": "careers"})", R"({"title": "x"})", R"({"assetName": 1, "title": "x"})",
                            R"(["careers"])"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decodeJson(bad, [](const JsonValue& v) { return readRefereeImageReference(v); }).ok());
    }

    // Equality and hash must cover both fields. The repeated ref collapses, while entries that
    // share only the asset name or only the title stay apart, leaving three of the four.
    std::unordered_set<RefereeImageReference> set{ref, ref, {"careers", "Other"}, {"combat", "Reaction Matrix"}};
    EXPECT_EQ(3u, set.size());
}

class RefereePictureTest : public ::testing::Test {
protected:
    // Creates the parent folders first, because an ofstream cannot open a file in a folder that
    // does not exist.
    void touch(const std::filesystem::path& p) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    orv::testing::TempFolder folder_{"orv-referee"};
    // Must stay below folder_: members are initialised in declaration order, and this reference
    // binds to the path inside it.
    const std::filesystem::path& root_ = folder_.path();
};

TEST_F(RefereePictureTest, SearchesFoldersInOrder) {
    // The application data folder is passed twice, as the first argument and again in the list,
    // yet appears once in the result and keeps its first place.
    const auto folders =
        refereePictureFolders(root_ / "appdata", {root_ / "appdata", root_ / "share"}, root_ / "bin");
    const std::vector<std::filesystem::path> expected = {root_ / "appdata" / "RefereeScreen",
                                                         root_ / "share" / "RefereeScreen",
                                                         root_ / "bin" / "RefereeScreen"};
    EXPECT_EQ(expected, folders);

    // Files are added from the last folder to the first, so each new one must displace the
    // previous answer. In the first folder .png wins over .jpg. Looking up "combat2" at the end
    // shows that a name has to match in full.
    EXPECT_EQ(std::nullopt, findRefereePicture("combat", folders));
    touch(root_ / "bin" / "RefereeScreen" / "combat.jpeg");
    EXPECT_EQ(root_ / "bin" / "RefereeScreen" / "combat.jpeg", findRefereePicture("combat", folders));
    touch(root_ / "share" / "RefereeScreen" / "combat.jpg");
    EXPECT_EQ(root_ / "share" / "RefereeScreen" / "combat.jpg", findRefereePicture("combat", folders));
    touch(root_ / "appdata" / "RefereeScreen" / "combat.jpg");
    touch(root_ / "appdata" / "RefereeScreen" / "combat.png");
    EXPECT_EQ(root_ / "appdata" / "RefereeScreen" / "combat.png", findRefereePicture("combat", folders));
    EXPECT_EQ(std::nullopt, findRefereePicture("combat2", folders));
}

TEST_F(RefereePictureTest, IgnoresFoldersAndNamesThatAreNotPlainFiles) {
    const std::vector<std::filesystem::path> folders = {root_ / "RefereeScreen"};
    // Creates a folder called skills.png, so a check for mere existence would wrongly accept it.
    std::filesystem::create_directories(root_ / "RefereeScreen" / "skills.png");
    EXPECT_EQ(std::nullopt, findRefereePicture("skills", folders));
    // This file really exists one level above the searched folder, so joining "../outside" to the
    // folder path would find it. The nullopt therefore has to come from refusing the name itself.
    touch(root_ / "outside.png");
    for (const char* name : {"../outside", "", "..", "a/b", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::nullopt, findRefereePicture(name, folders));
    }
}

}  // namespace
}  // namespace orv
