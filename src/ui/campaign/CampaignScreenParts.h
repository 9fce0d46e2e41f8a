#pragma once
// What fills the campaign screen's slots beside its frame: the purse and the Actions menu at the
// end of the campaign line, the players section, the notes section, and the bottom row's New
// Campaign, Import Backup... and Delete Campaign.

namespace orv {

class CampaignView;

void addCampaignCreditsAndActions(CampaignView& view);
void addCampaignRoster(CampaignView& view);
void addCampaignNotes(CampaignView& view);
void connectCampaignButtons(CampaignView& view);

}  // namespace orv
