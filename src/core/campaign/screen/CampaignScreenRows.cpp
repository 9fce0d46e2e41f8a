/*
 * Decides which rows of the campaign screen show, from whether campaigns exist, whether one is
 * selected, and the four section switches. campaignSwitches reads the switches from the session
 * and campaignScreenRows combines them; neither keeps state, so the rows must be computed again
 * after a change.
 */
#include "core/campaign/screen/CampaignScreenRows.h"

namespace orv {

std::string_view campaignSectionToggleText(CampaignSection section, bool shown) {
    switch (section) {
    case CampaignSection::description: return shown ? "Hide Description" : "Show Description";
    case CampaignSection::controls: return shown ? "Hide Controls" : "Show Controls";
    case CampaignSection::players: return shown ? "Hide Players' List" : "Show Players' List";
    case CampaignSection::notes: return shown ? "Hide Campaign Notes" : "Show Campaign Notes";
    }
    // Reached only by a value outside the four cases.
    return {};
}

CampaignScreenRows campaignScreenRows(bool anyCampaign, bool selected, const CampaignSwitches& switches) {
    CampaignScreenRows rows;
    rows.picker = anyCampaign;
    rows.description = selected && switches.description;
    rows.descriptionToggle = selected;
    // Follows the controls switch alone, so feedback can show while no campaign is selected.
    rows.feedback = switches.controls;
    rows.controls = switches.controls && selected;
    rows.controlsToggle = selected;
    rows.players = selected && switches.players;
    rows.playersToggle = selected;
    rows.notes = selected && switches.notes;
    rows.deleteButton = selected;
    return rows;
}

CampaignSwitches campaignSwitches(const CampaignScreenSession& session) {
    // Filled by position: the order must match the fields of CampaignSwitches, and as all are bool
    // a swap would still compile.
    return CampaignSwitches{session.isShown(CampaignSection::description), session.isShown(CampaignSection::controls),
                            session.isShown(CampaignSection::players), session.isShown(CampaignSection::notes)};
}

std::string_view campaignHeaderPrompt(bool anyCampaign) {
    return anyCampaign ? kSelectCampaignPrompt : kNoCampaignsPrompt;
}

bool cheatSheetButtonEnabled(double screenWidth) {
    // Strictly greater: at exactly the minimum width the button is disabled.
    return screenWidth > CampaignScreenSession::kTravelFlowHelpMinWidth;
}

}  // namespace orv
