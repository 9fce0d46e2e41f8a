/*
 * Keeps the choices for one packaged Traveller and applies the rules that tie them together.
 * create() builds a record from them, inserts it into the universe, and then either reports to the
 * host or clears the choices for another round; cancel() likewise calls the host or clears. A host
 * callback may destroy the session, so no member is touched after it.
 */
#include "core/travellers/editing/TravellerPackageSession.h"

#include "core/model/Dice.h"
#include "core/universe/VelmariUniverse.h"

#include <utility>

namespace orv {

using namespace packages;

TravellerPackageSession::TravellerPackageSession(std::function<void(const Traveller&)> onSave,
                                                 std::function<void()> onCancel)
    : onSave_(std::move(onSave)), onCancel_(std::move(onCancel)) {
    // Three dice give 3 to 18, so the age lies between 25 and 40.
    choices_.age = Dice::roll3D(0) + 22;
}

void TravellerPackageSession::setCharacteristic(Characteristic characteristic, std::int64_t value) {
    choices_.value(characteristic) = value;
}

void TravellerPackageSession::setBoon(Characteristic characteristic, bool on) {
    choices_.boon(characteristic) = on;
}

std::string TravellerPackageSession::finalValueCaption(Characteristic characteristic) const {
    const std::int64_t value = finalCharacteristic(choices_, characteristic);
    return value < 1 ? "\u2014" : std::to_string(value);
}

void TravellerPackageSession::selectCareer(Career career) {
    if (choices_.selectedCareer == career)
        return;
    choices_.selectedCareer = career;
    clearFinishChoices();
}

// Returns whether the set changed: with three keys held a fourth is refused, and checking a held
// key or unchecking an absent one also gives false.
bool TravellerPackageSession::setBumped(const std::string& key, bool checked) {
    auto& keys = choices_.bumpedCareerSkillKeys;
    if (!checked)
        return keys.erase(key) > 0;
    if (keys.contains(key) || keys.size() >= kMostBumpedSkills)
        return false;
    keys.insert(key);
    return true;
}

bool TravellerPackageSession::isBumpBoxEnabled(const std::string& key) const {
    return isBumped(key) || choices_.bumpedCareerSkillKeys.size() < kMostBumpedSkills;
}

std::optional<Uuid> TravellerPackageSession::create(VelmariUniverse& universe) {
    std::optional<Traveller> traveller = createPackagedTraveller(choices_);
    if (!traveller)
        return std::nullopt;
    // Read before the branch without a host moves the record into the universe.
    const Uuid id = traveller->id;
    if (onSave_) {
        // The host may end this session from its callback: keep what it needs first.
        const auto onSave = onSave_;
        universe.insert(*traveller);
        onSave(*traveller);
    } else {
        universe.insert(std::move(*traveller));
        resetSelections();
    }
    return id;
}

void TravellerPackageSession::cancel() {
    if (onCancel_) {
        const auto onCancel = onCancel_;
        onCancel();
    } else {
        resetSelections();
    }
}

void TravellerPackageSession::resetSelections() {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // arguments.
    packages::resetSelections(choices_);
    clearFinishChoices();
}

// The skill pair and the mustering benefit are left alone, so they survive a change of career.
void TravellerPackageSession::clearFinishChoices() {
    choices_.selectedCareerFinishOption.reset();
    choices_.maximizedCareerSkillKey.reset();
    choices_.bumpedCareerSkillKeys.clear();
}

}  // namespace orv
