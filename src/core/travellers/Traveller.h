#pragma once
// A player character or NPC of a universe: identity, characteristics with their current values,
// skills, gear, finances, training, notes and service. Every key is optional on reading; the
// retired "jtas" is read for TAS membership when "tasMembership" is absent, and never written.

#include "core/travellers/Gear.h"
#include "core/travellers/Skill.h"
#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct Traveller {
    Uuid id = Uuid::random();
    std::string name;
    std::string title;
    std::string species = "Human";
    std::string gender;
    std::int64_t age = 18;
    std::int64_t str = 7;
    std::int64_t dex = 7;
    std::int64_t end = 7;
    std::int64_t int_ = 7;  // JSON "int" (a C++ keyword)
    std::int64_t edu = 7;
    std::int64_t soc = 7;
    std::int64_t psi = 0;
    std::int64_t currentSTR = 7;
    std::int64_t currentDEX = 7;
    std::int64_t currentEND = 7;
    std::int64_t currentINT = 7;
    std::int64_t currentEDU = 7;
    std::int64_t currentSOC = 7;
    std::int64_t currentPSI = 0;
    std::vector<Skill> skills;
    std::vector<Weapon> weapons;
    std::vector<Armour> armour;
    std::vector<Equipment> equipment;
    std::vector<Augment> augments;
    std::vector<Resource> resources;
    std::int64_t cash = 0;
    std::int64_t pension = 0;
    std::int64_t monthlyPayment = 0;
    std::int64_t bank = 0;
    std::int64_t debt = 0;
    std::int64_t livingExpenses = 0;
    Skill training;  // an empty name: nothing in training
    std::int64_t weeks = 0;
    std::int64_t studyPeriod = 0;
    bool pendingEDUCheck = false;
    std::string notes;
    std::string pictureName;
    std::string location;
    std::string adventure;
    bool tasMembership = false;
    bool npc = false;
    std::int64_t navalRank = 0;
    std::int64_t scoutRank = 0;
    std::int64_t salary = 0;

    // The rank of the first skill whose name matches case-insensitively in the user's locale;
    // −3 when there is none.
    std::int64_t skillLevel(std::string_view skillName) const;

    friend bool operator==(const Traveller&, const Traveller&) = default;
    friend std::weak_ordering operator<=>(const Traveller& a, const Traveller& b) {
        return compareNames(a.name, b.name);
    }
};

inline bool byName(const Traveller& a, const Traveller& b) {
    return a < b;
}

// "UPP 7AF8CJ", with "-" and the PSI digit when PSI is 1 or more; base values only.
std::string uppString(const Traveller& traveller);
// The UPP, a non-human species, a title of at most 14 characters and "NPC", joined by " · "; a
// longer title goes last, on a line of its own.
std::string travellerSubtitle(const Traveller& traveller);
// Banks one week towards the skill in training; every 8 weeks a study period ends and its EDU
// check becomes due, and no week is banked while it is.
void addTrainingWeek(Traveller& traveller);

Traveller readTraveller(const JsonValue& json);
void writeJson(JsonWriter& w, const Traveller& traveller);

}  // namespace orv
