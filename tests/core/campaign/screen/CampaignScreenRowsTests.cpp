/*
 * Checks which rows the campaign screen shows, worked out from whether campaigns exist, whether
 * one is selected and the four section switches. The toggle texts and the width needed for the
 * cheat sheet button are checked as well.
 */
#include "core/campaign/screen/CampaignScreenRows.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CampaignScreenRowsTest, WhichRowsShow) {
    // A default CampaignSwitches has its sections switched on.
    const CampaignSwitches on;
    CampaignScreenRows none = campaignScreenRows(false, false, on);
    // The ten flags are given by position, so reordering the struct's fields would change what
    // these rows mean.
    EXPECT_EQ(none, (CampaignScreenRows{false, false, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(campaignHeaderPrompt(false), "Press 'New Campaign' below.");
    // Campaigns, none selected: the picker and the feedback bar, no sections, no Delete.
    EXPECT_EQ(campaignScreenRows(true, false, on),
              (CampaignScreenRows{true, false, false, true, false, false, false, false, false, false}));
    EXPECT_EQ(campaignHeaderPrompt(true), "Please select a campaign");
    EXPECT_EQ(campaignScreenRows(true, true, on),
              (CampaignScreenRows{true, true, true, true, true, true, true, true, true, true}));
    // Every switch off: the sections go, their toggles stay.
    const CampaignSwitches off{false, false, false, false};
    // The fourth flag is true above even without campaigns, but goes false here: it follows a
    // switch, not the selection.
    EXPECT_EQ(campaignScreenRows(true, true, off),
              (CampaignScreenRows{true, false, true, false, false, true, false, true, false, true}));
}

TEST(CampaignScreenRowsTest, ToggleTextsAndTheCheatSheetWidth) {
    EXPECT_EQ(campaignSectionToggleText(CampaignSection::description, true), "Hide Description");
    EXPECT_EQ(campaignSectionToggleText(CampaignSection::controls, false), "Show Controls");
    EXPECT_EQ(campaignSectionToggleText(CampaignSection::players, true), "Hide Players' List");
    EXPECT_EQ(campaignSectionToggleText(CampaignSection::notes, false), "Show Campaign Notes");
    // The limit is inclusive: 1112 is the first width that enables the button.
    EXPECT_FALSE(cheatSheetButtonEnabled(1111));
    EXPECT_TRUE(cheatSheetButtonEnabled(1112));
}

}  // namespace
}  // namespace orv
