#pragma once
// The new campaign sheet's form: a name, a four-character code, the universe the campaign is set
// in and a description, each check run as the field changes, and Create, which adds the campaign
// with its starting values, selects it, writes both campaign files in one write and then asks for
// its universe to be opened. Holds only its own drafts; the store and the manager are asked at
// each use.

#include "core/campaign/Campaign.h"
#include "core/campaign/sheets/CampaignSheetText.h"
#include "core/campaign/sheets/UniversePicker.h"
#include "core/util/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Gamemastering;
class UniverseManager;

class NewCampaignForm {
public:
    static constexpr std::string_view kTitle = "New Campaign";
    static constexpr std::string_view kNameLabel = "Name";
    static constexpr std::string_view kCodeLabel = "CODE";
    static constexpr std::string_view kUniverseLabel = "Universe";
    static constexpr std::string_view kDescriptionLabel = "Description";
    static constexpr std::string_view kCancel = "Cancel";
    static constexpr std::string_view kCreate = "Create";

    NewCampaignForm(Gamemastering& store, UniverseManager& manager);

    // The sheet comes on screen: the open universe is chosen, whatever was.
    void appear();

    const std::string& name() const { return name_; }
    // Runs the name check on the new text.
    void setName(std::string text);
    const std::string& code() const { return code_; }
    // Keeps the typed code filtered (sanitizedCampaignCode) and runs the code check on it; the
    // field then shows code().
    void setCode(std::string_view typed);
    std::string description;  // as typed
    UniversePicker& universe() { return universe_; }
    const UniversePicker& universe() const { return universe_; }

    const std::optional<std::string_view>& nameError() const { return nameError_; }
    const std::optional<std::string_view>& codeError() const { return codeError_; }
    FieldMessage nameMessage() const;
    // The hint while the code is empty, nothing (an empty line) while it passes, else the error.
    FieldMessage codeMessage() const;

    // Both checks pass, the trimmed name is not empty and the code has four characters, once the
    // campaigns are read.
    bool canCreate() const;

    // The campaign Create makes: a fresh id, created now, the trimmed name, the code upper case,
    // the description as typed, set in the chosen universe, noon of day 1, 1105.
    Campaign campaign() const;
    // Adds it last, selects it and writes both files in one write, then asks for its universe
    // (opened when it is listed and not open). Checks again first: a campaign added elsewhere
    // meanwhile shows its message and nothing changes. The sheet closes when this succeeds.
    Status create();

private:
    Gamemastering* store_;
    UniverseManager* manager_;
    std::string name_;
    std::string code_;
    UniversePicker universe_;
    std::optional<std::string_view> nameError_;
    std::optional<std::string_view> codeError_;
};

// The date a new campaign starts at: noon of day 1, 1105.
UniverseDate newCampaignDate();

}  // namespace orv
