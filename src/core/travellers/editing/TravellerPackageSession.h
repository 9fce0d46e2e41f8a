#pragma once
// The package creation screen's state and what its controls do to it: the age rolled once when
// the session begins, the characteristic fields and boons, the cards and the finishing choices
// (a different career clears the finish choices; at most three skills to raise by one), and
// creation, which appends the Traveller to the universe (saved at once) and then tells the host
// or clears the choices for the next one.

#include "core/travellers/PackageRules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class TravellerPackageSession {
public:
    static constexpr std::size_t kMostBumpedSkills = 3;

    // Rolls the age (3D6 + 22). Either callback may be empty: then creation and "Cancel" clear
    // the choices instead.
    explicit TravellerPackageSession(std::function<void(const Traveller&)> onSave = {},
                                     std::function<void()> onCancel = {});

    const packages::PackageChoices& choices() const { return choices_; }

    void setCharacteristic(packages::Characteristic characteristic, std::int64_t value);
    void setBoon(packages::Characteristic characteristic, bool on);
    void rollCharacteristics() { packages::rollCharacteristics(choices_); }
    // "—" until both packages are chosen, else the final value.
    std::string finalValueCaption(packages::Characteristic characteristic) const;

    void selectBackground(packages::Background background) { choices_.selectedBackground = background; }
    // Another career than the chosen one clears the finish option and its skills.
    void selectCareer(packages::Career career);
    void setFinishOption(std::optional<packages::CareerFinishOption> option) {
        choices_.selectedCareerFinishOption = option;
    }
    void setMaximizedSkillKey(std::optional<std::string> key) {
        choices_.maximizedCareerSkillKey = std::move(key);
    }
    // Checking adds the key only while fewer than three are held; false when refused.
    bool setBumped(const std::string& key, bool checked);
    bool isBumped(const std::string& key) const { return choices_.bumpedCareerSkillKeys.contains(key); }
    // A checked box stays enabled; an unchecked one is disabled once three are held.
    bool isBumpBoxEnabled(const std::string& key) const;
    void setSkillPair(std::optional<packages::TravellerSkillPair> pair) { choices_.selectedSkillPair = pair; }
    void setMusteringBenefit(std::optional<packages::MusteringBenefit> benefit) {
        choices_.selectedMusteringBenefit = benefit;
    }

    bool canCreate() const { return packages::canCreate(choices_); }
    std::vector<std::string> summaryLines() const { return packages::summaryLines(choices_); }

    // Appends the Traveller the choices make to `universe` (saved at once), then hands it to
    // onSave, or clears the choices. Nothing when the choices are incomplete. The callback may
    // end the session's owner: nothing of the session is touched after it.
    std::optional<Uuid> create(VelmariUniverse& universe);
    // "Cancel": onCancel, or clears the choices.
    void cancel();
    // Clears the package and finishing choices; characteristics, boons and age stay.
    void resetSelections();

private:
    void clearFinishChoices();

    packages::PackageChoices choices_;
    std::function<void(const Traveller&)> onSave_;
    std::function<void()> onCancel_;
};

}  // namespace orv
