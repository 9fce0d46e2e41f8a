#pragma once
// The edit campaign sheet's form: drafts of one campaign's name, description and universe
// (its code shown, never changed), the name check (the campaign itself skipped), and Save, which
// writes the three into the campaign in one edit and one write of the list and then asks for the
// campaign's universe to be opened. It holds the campaign's id, never the campaign; changes made
// elsewhere while it is open are not loaded again, and Save writes the drafts over them.

#include "core/campaign/sheets/CampaignSheetText.h"
#include "core/campaign/sheets/UniversePicker.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Gamemastering;
class UniverseManager;

class EditCampaignForm {
public:
    static constexpr std::string_view kTitle = "Edit Campaign";
    static constexpr std::string_view kNameLabel = "Name";
    static constexpr std::string_view kCodeLabel = "CODE";
    static constexpr std::string_view kCodeCaption = "Campaign code cannot be changed.";
    static constexpr std::string_view kUniverseLabel = "Universe";
    static constexpr std::string_view kDescriptionLabel = "Description";
    static constexpr std::string_view kCancel = "Cancel";
    static constexpr std::string_view kSave = "Save";
    static constexpr std::string_view kGoneText = "This campaign has been deleted.";

    EditCampaignForm(Gamemastering& store, UniverseManager& manager, const Uuid& campaignID);

    const Uuid& campaignID() const { return campaignID_; }
    // The sheet comes on screen: the drafts take the campaign's values (the open universe when it
    // names none) and the name check runs once. False when no campaign has the id.
    bool load();

    const std::string& name() const { return name_; }
    // Runs the name check on the new text.
    void setName(std::string text);
    const std::string& code() const { return code_; }  // as stored, shown only
    std::string description;                             // as typed
    UniversePicker& universe() { return universe_; }
    const UniversePicker& universe() const { return universe_; }

    const std::optional<std::string_view>& nameError() const { return nameError_; }
    FieldMessage nameMessage() const;
    // The campaign is still in the store.
    bool campaignExists() const;
    // The campaign exists, no name error and a name that is not blank; the description and the
    // universe never block.
    bool canSave() const;

    // Writes the trimmed name, the description and the universe into the campaign, then the
    // list (also when nothing changed), then asks for the universe (opened when it is listed and
    // not open). Checks the name again first. The sheet closes when this succeeds.
    Status save();

private:
    Gamemastering* store_;
    UniverseManager* manager_;
    Uuid campaignID_;
    std::string name_;
    std::string code_;
    UniversePicker universe_;
    std::optional<std::string_view> nameError_;
};

}  // namespace orv
