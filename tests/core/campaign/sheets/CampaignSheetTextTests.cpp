// The text rules of the campaign sheets: the code field's filter, the code and name checks.

#include "core/campaign/sheets/CampaignSheetText.h"

#include "core/campaign/sheets/SheetWorld.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;
using testing::TempFolder;

TEST(CampaignCode, TheFieldKeepsUpperCaseLettersAndNumbersUpToFour) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"typed with a hyphen", "ab-1", "AB1"},
        {"pasted, too long", "abcdef", "ABCD"},
        {"other letters", "\u00e4\u00f6\u00fc1", "\u00c4\u00d6\u00dc1"},
        {"sharp s becomes two letters", "\u00df", "SS"},
        {"sharp s cut at four", "ab\u00df\u00df", "ABSS"},
        {"blanks and punctuation dropped", " a.b c!", "ABC"},
        {"digits of another script", "\u0661\u0662\u0663\u0664", "\u0661\u0662\u0663\u0664"},
        {"a fraction and a Roman numeral count as numbers", "\u00bd\u216b", "\u00bd\u216b"},
        {"symbols and emoji dropped", "a\u2605\U0001F680b", "AB"},
        {"combining marks stay with their letter", "a\u0301b\u0301c\u0301d\u0301e",
         "A\u0301B\u0301C\u0301D\u0301"},
        {"a line break dropped", "ab\ncd", "ABCD"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = sanitizedCampaignCode(c.typed);
        EXPECT_EQ(kept, c.kept);
        // The field sets the kept text once: filtering it again changes nothing.
        EXPECT_EQ(sanitizedCampaignCode(kept), kept);
    }
}

TEST(CampaignCode, UpperCaseIsTheSameUnderEveryLocale) {
    // Turkish rules turn i into a capital with a dot, so the same typed code would differ from one
    // locale to another.
    TextServices::setLocale("tr_TR");
    EXPECT_EQ(sanitizedCampaignCode("i"), "I");
    EXPECT_EQ(sanitizedCampaignCode("\u0131"), "I");  // dotless i
    // The locale is shared, so it is put back for the tests that follow.
    TextServices::setLocale("en_US");
}

TEST(CampaignCode, TheCheckCountsCharactersAndEveryCampaignsCode) {
    SheetWorld world;
    world.campaign("wxyz");  // stored in lower case
    world.campaign("\u00c9TAT");  // composed É
    struct Case {
        const char* name;
        std::string code;
        // nullopt stands for no message. An empty code gets none, just like a free one.
        std::optional<std::string_view> error;
    };
    // The length counts visible characters, so the last row passes with eight code points. The
    // comparison ignores both letter case and composition: WXYZ meets the stored wxyz, and E
    // followed by a combining accent meets the composed letter.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"one to three", "AB1", campaignsheet::kCodeLength},
        {"sharp s alone", "SS", campaignsheet::kCodeLength},
        {"taken in another letter case", "WXYZ", campaignsheet::kCodeTaken},
        {"taken, decomposed", "E\u0301TAT", campaignsheet::kCodeTaken},
        {"free", "WXYA", std::nullopt},
        {"four letters with marks", "A\u0301B\u0301C\u0301D\u0301", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(campaignCodeError(*world.store, c.code), c.error);
    }
}

TEST(CampaignCode, ACampaignKeptUnreadStillHoldsItsCode) {
    TempFolder folder;
    // The second entry has an id that cannot be parsed but a legible code. The store sets such an
    // entry aside instead of loading it as a campaign.
    TempFolder::write(folder / "OV_campaigns.json",
                      "[" + testing::listed("GOOD") + R"(, {"id": "not an id", "code": "LOST"}])");
    CapturedLog log;
    Gamemastering store(Uuid::random(), {}, AppPaths{{}, folder.path()}, log);
    // Confirms that the entry really was set aside; otherwise the check for LOST would be testing
    // an ordinary campaign.
    ASSERT_EQ(store.unreadCampaigns().size(), 1u);
    EXPECT_EQ(campaignCodeError(store, "LOST"), campaignsheet::kCodeTaken);
    EXPECT_EQ(campaignCodeError(store, "GOOD"), campaignsheet::kCodeTaken);
    EXPECT_EQ(campaignCodeError(store, "FREE"), std::nullopt);
}

TEST(CampaignName, TrimmedOfBlanksAndTabsAndComparedInAnyCaseAndForm) {
    SheetWorld world;
    const Uuid alpha = world.campaign("ALPH");
    world.store->edit(alpha, [](Campaign& c) { c.name = "alpha"; });
    const Uuid cafe = world.campaign("CAFE");
    world.store->edit(cafe, [](Campaign& c) { c.name = "Caf\u00e9"; });  // composed
    struct Case {
        const char* name;
        std::string typed;
        bool taken;
    };
    // Trimming takes blanks of several kinds and tabs from both ends but leaves line breaks, so
    // "Alpha\\n" is a different name. A name that is blank after trimming yields no error here;
    // refusing it is left to the form's canSave().
    const Case cases[] = {
        {"blanks around", "  Alpha  ", true},
        {"no-break space, ideographic space and a tab", "\u00a0\u3000Alpha\t", true},
        {"a line break is kept", "Alpha\n", false},
        {"upper case", "ALPHA", true},
        {"decomposed", "cafe\u0301", true},
        {"another name", "Alphabet", false},
        {"blank", " \t\u00a0", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = campaignNameError(*world.store, c.typed);
        EXPECT_EQ(error, c.taken ? std::optional(campaignsheet::kNameTaken) : std::nullopt);
    }
    // The campaign being edited is not compared with itself.
    EXPECT_EQ(campaignNameError(*world.store, "ALPHA", alpha), std::nullopt);
    // The exemption covers the given campaign alone: a name held by another one is still taken.
    EXPECT_EQ(campaignNameError(*world.store, "caf\u00e9", alpha), campaignsheet::kNameTaken);
}

TEST(CampaignName, LowerCaseIsTheSameUnderEveryLocale) {
    SheetWorld world;
    const Uuid id = world.campaign("ISLE");
    world.store->edit(id, [](Campaign& c) { c.name = "isle"; });
    TextServices::setLocale("tr_TR");  // would lower "I" to dotless i
    // With Turkish rules "ISLE" would be lowered to a word starting with a dotless i, would not
    // equal "isle", and the duplicate would go unnoticed.
    EXPECT_EQ(campaignNameError(*world.store, "ISLE"), campaignsheet::kNameTaken);
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
