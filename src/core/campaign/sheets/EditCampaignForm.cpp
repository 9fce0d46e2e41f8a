/*
 * Keeps drafts of one campaign's fields and writes them back on save. load() must run first to
 * fill the drafts from the store; setName() then keeps the name error in step with the text.
 * save() repeats the checks against the store as it is now, writes inside one edit scope, and asks
 * for the universe after that scope has closed.
 */
#include "core/campaign/sheets/EditCampaignForm.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseManager.h"

namespace orv {

EditCampaignForm::EditCampaignForm(Gamemastering& store, UniverseManager& manager, const Uuid& campaignID)
    : store_(&store), manager_(&manager), campaignID_(campaignID), universe_(manager) {}

bool EditCampaignForm::load() {
    const Campaign* campaign = store_->find(campaignID_);
    if (!campaign)
        return false;
    code_ = campaign->code;
    description = campaign->description;
    universe_.setSelectedUniverseID(campaign->universeID ? *campaign->universeID : manager_->current()->id());
    // Goes through setName so that the stored name is checked at once and nameMessage() is right
    // from the start.
    setName(campaign->name);
    return true;
}

void EditCampaignForm::setName(std::string text) {
    name_ = std::move(text);
    // Passing the campaign's own id keeps its unchanged name from counting as a duplicate of
    // itself.
    nameError_ = campaignNameError(*store_, name_, campaignID_);
}

FieldMessage EditCampaignForm::nameMessage() const {
    if (nameError_)
        return {std::string(*nameError_), true};
    return {std::string(campaignsheet::kNameHint), false};
}

bool EditCampaignForm::campaignExists() const {
    return store_->find(campaignID_) != nullptr;
}

bool EditCampaignForm::canSave() const {
    return campaignExists() && !nameError_ && !trimBlanksAndTabs(name_).empty();
}

Status EditCampaignForm::save() {
    nameError_ = campaignNameError(*store_, name_, campaignID_);
    // Tested before canSave(), which is also false for a deleted campaign but would lead to a
    // message about the name.
    if (!campaignExists())
        return fail(std::string(kGoneText));
    // With no name error left to show, the name must be blank, so the hint is the message.
    if (!canSave())
        return fail(std::string(nameError_.value_or(campaignsheet::kNameHint)));
    const Uuid universeID = universe_.shownID();
    {
        auto scope = store_->beginEdit();  // one write, whether or not a field changed
        (void)store_->edit(campaignID_, [&](Campaign& campaign) {
            campaign.name = trimBlanksAndTabs(name_);
            campaign.description = description;
            // A campaign that named no universe names one after the first save.
            campaign.universeID = universeID;
        });
        (void)store_->saveCampaigns();  // a refusal is the store's last error, on the message bar
    }
    manager_->openUniverse(universeID);
    return {};
}

}  // namespace orv
