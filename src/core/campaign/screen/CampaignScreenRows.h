#pragma once
// Which rows of the campaign screen's column show, and the texts of its frame.

#include "core/campaign/screen/CampaignScreenSession.h"

#include <string_view>

namespace orv {

inline constexpr std::string_view kNoCampaignsPrompt = "Press 'New Campaign' below.";
inline constexpr std::string_view kSelectCampaignPrompt = "Please select a campaign";
inline constexpr std::string_view kShipLabel = "Ship";
inline constexpr std::string_view kFeedbackStepHelp = "Step back through recent feedback messages.";
inline constexpr std::string_view kFeedbackLatestHelp = "Return to the latest feedback message.";
inline constexpr std::string_view kCheatSheetHelp = "Show/hide the travel cheat sheet.";
inline constexpr std::string_view kNewCampaignTitle = "New Campaign";
inline constexpr std::string_view kImportBackupTitle = "Import Backup...";
inline constexpr std::string_view kDeleteCampaignTitle = "Delete Campaign";

// "Hide Description" while the section shows, "Show Description" while it is hidden; likewise
// "… Controls", "… Players' List", "… Campaign Notes".
std::string_view campaignSectionToggleText(CampaignSection section, bool shown);

struct CampaignScreenRows {
    bool picker = false;
    bool description = false;
    bool descriptionToggle = false;
    bool feedback = false;
    bool controls = false;  // the panel shows nothing without a campaign
    bool controlsToggle = false;
    bool players = false;
    bool playersToggle = false;
    bool notes = false;
    bool deleteButton = false;
    // Always: the header, the notes toggle, "New Campaign" and "Import Backup...".

    friend bool operator==(const CampaignScreenRows&, const CampaignScreenRows&) = default;
};

struct CampaignSwitches {
    bool description = true;
    bool controls = true;
    bool players = true;
    bool notes = true;
};

CampaignScreenRows campaignScreenRows(bool anyCampaign, bool selected, const CampaignSwitches& switches);
CampaignSwitches campaignSwitches(const CampaignScreenSession& session);

// The header's text without a selected campaign.
std::string_view campaignHeaderPrompt(bool anyCampaign);

// The cheat-sheet button works only above this width of the screen.
bool cheatSheetButtonEnabled(double screenWidth);

}  // namespace orv
