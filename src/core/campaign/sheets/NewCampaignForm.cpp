/*
 * Collects the drafts for a new campaign, checks name and code as they change, and builds and
 * stores the record on create(). The setters keep the two errors that the messages and canCreate()
 * read. create() runs both checks again, then inserts and selects the campaign in one edit scope,
 * and asks for the universe last.
 */
#include "core/campaign/sheets/NewCampaignForm.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"

namespace orv {

// Each call makes a new random id, so two dates from here differ in their id even though they
// stand for the same moment.
UniverseDate newCampaignDate() {
    return UniverseDate{Uuid::random(), 1, 1105, 12, 0};
}

NewCampaignForm::NewCampaignForm(Gamemastering& store, UniverseManager& manager)
    : store_(&store), manager_(&manager), universe_(manager) {}

void NewCampaignForm::appear() {
    universe_.setSelectedUniverseID(manager_->current()->id());
}

void NewCampaignForm::setName(std::string text) {
    name_ = std::move(text);
    nameError_ = campaignNameError(*store_, name_);
}

void NewCampaignForm::setCode(std::string_view typed) {
    // The check runs on the filtered code, the same text that is kept and shown, so the message
    // fits what the field displays.
    code_ = sanitizedCampaignCode(typed);
    codeError_ = campaignCodeError(*store_, code_);
}

FieldMessage NewCampaignForm::nameMessage() const {
    if (nameError_)
        return {std::string(*nameError_), true};
    return {std::string(campaignsheet::kNameHint), false};
}

FieldMessage NewCampaignForm::codeMessage() const {
    if (codeError_)
        return {std::string(*codeError_), true};
    if (code_.empty())
        return {std::string(campaignsheet::kCodeHint), false};
    return {};
}

bool NewCampaignForm::canCreate() const {
    // Without a loaded list the duplicate checks have nothing complete to compare with, so passing
    // them is not enough.
    return store_->loaded() && !nameError_ && !codeError_ && !trimBlanksAndTabs(name_).empty() &&
           characterCount(code_) == campaignsheet::kCodeLengthRequired;
}

Campaign NewCampaignForm::campaign() const {
    Campaign created;  // the record's own starting values: active, landed, no roster, no notes
    created.name = trimBlanksAndTabs(name_);
    created.code = TextServices::rootUppercased(code_);
    created.description = description;
    created.date = newCampaignDate();
    created.universeID = universe_.shownID();
    return created;
}

Status NewCampaignForm::create() {
    // The list may have changed while the sheet was open (an import, another window).
    nameError_ = campaignNameError(*store_, name_);
    codeError_ = campaignCodeError(*store_, code_);
    // Comes before the name and code errors, since those were worked out from a list that has not
    // been read.
    if (!store_->loaded())
        return fail(std::string(Gamemastering::kNotLoadedText));
    if (nameError_ || codeError_)
        return fail(std::string(nameError_ ? *nameError_ : *codeError_));
    // The checks found no error, so what remains is a blank name or a code of the wrong length.
    // The name is reported first when both apply.
    if (!canCreate())
        return fail(std::string(trimBlanksAndTabs(name_).empty() ? campaignsheet::kNameHint : campaignsheet::kCodeHint));
    Campaign created = campaign();
    // The universe and the code are copied here because insert() takes the record by move.
    const std::optional<Uuid> universeID = created.universeID;
    const std::string code = created.code;
    {
        auto scope = store_->beginEdit();  // one notification, one write of both files
        // A refused insert returns before the selection changes and before any universe is asked
        // for, so the sheet can stay open on its drafts.
        if (Status added = store_->insert(std::move(created)); !added)
            return added;
        store_->setSelectedCampaignCode(code);
    }
    // Waits for the campaign write, then reads the universe on a worker.
    manager_->openUniverse(universeID);
    return {};
}

}  // namespace orv
