#pragma once
// The rules of package-based creation as plain functions of the choices made so far: the roll,
// the final characteristics, the merged skill list, the finish options, the combined benefits,
// the texts of the summary and the notes, and the Traveller the choices make.

#include "core/travellers/PackageCatalogue.h"
#include "core/travellers/Skill.h"
#include "core/travellers/Traveller.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv::packages {

enum class Characteristic { str, dex, end, int_, edu, soc };

inline constexpr std::array<Characteristic, 6> kCharacteristics{Characteristic::str, Characteristic::dex,
                                                                Characteristic::end, Characteristic::int_,
                                                                Characteristic::edu, Characteristic::soc};
// "STR", "DEX", "END", "INT", "EDU", "SOC".
std::string_view code(Characteristic characteristic);

// What the referee has rolled, typed and chosen on the package screen.
struct PackageChoices {
    std::array<std::int64_t, 6> characteristics{7, 7, 7, 7, 7, 7};  // before modifiers, any value
    std::array<bool, 6> boons{};                                    // roll with a boon
    std::int64_t age = 0;
    std::optional<Background> selectedBackground;
    std::optional<Career> selectedCareer;
    std::optional<CareerFinishOption> selectedCareerFinishOption;
    std::optional<std::string> maximizedCareerSkillKey;
    std::set<std::string> bumpedCareerSkillKeys;  // byte order is code-point order
    std::optional<TravellerSkillPair> selectedSkillPair;
    std::optional<MusteringBenefit> selectedMusteringBenefit;

    std::int64_t& value(Characteristic c) { return characteristics[static_cast<std::size_t>(c)]; }
    std::int64_t value(Characteristic c) const { return characteristics[static_cast<std::size_t>(c)]; }
    bool& boon(Characteristic c) { return boons[static_cast<std::size_t>(c)]; }
    bool boon(Characteristic c) const { return boons[static_cast<std::size_t>(c)]; }

    friend bool operator==(const PackageChoices&, const PackageChoices&) = default;
};

// Each characteristic in order STR to SOC: the boon roll when its switch is on, else 2D6.
void rollCharacteristics(PackageChoices& choices);
// -1 while the background or the career is missing; else the value with both packages'
// modifiers (and SOC+1 for that benefit), added with saturation and clamped to 1 to 15.
std::int64_t finalCharacteristic(const PackageChoices& choices, Characteristic characteristic);

// "Admin", or "Electronics|computers" when the skill has a speciality.
std::string careerSkillKey(const Skill& skill);
// "Admin 3", "Electronics (computers) 1": a career skill's row and an item of the skills line.
std::string skillText(const Skill& skill);
// The career's skills offered at level 1 or more (to raise to 4) and at 0 or 1 (to raise by 1).
std::vector<Skill> skillsToMaximize(Career career);
std::vector<Skill> skillsToBump(Career career);

// The career's skills after the finish option.
std::vector<Skill> adjustedCareerSkills(const PackageChoices& choices);
// Background, adjusted career and pair skills merged, generic level-0 skills dropped where a
// speciality is held at 1+, sorted by name (stably). Empty while a package is missing.
std::vector<Skill> packageSkills(const PackageChoices& choices);
// None while a package is missing.
std::optional<PackageBenefits> packageBenefits(const PackageChoices& choices);
// Both packages, a pair, a benefit and a complete finish option.
bool canCreate(const PackageChoices& choices);
// "Pilot (starship)" for the career's first skill with that key; the key itself when none has.
std::string careerSkillLabel(std::string_view key, Career career);

// The summary lines: the prompt for both packages, or the age, the characteristics, the
// skills and (when there are benefits) the benefits.
std::vector<std::string> summaryLines(const PackageChoices& choices);
// The six Markdown lines the notes begin with; empty while a choice is missing.
std::string packageNotes(const PackageChoices& choices);
// "Allies and Contacts:" and the summaries of the contacts, then the allies, rolled now (with
// any associates they bring in); empty when there are none.
std::string associatesNotes(std::int64_t contacts, std::int64_t allies);

// The Traveller the choices make (a new id, its associates rolled now); none unless canCreate.
std::optional<Traveller> createPackagedTraveller(const PackageChoices& choices);
// Clears every package and finishing choice; the characteristics, boons and age stay.
void resetSelections(PackageChoices& choices);

}  // namespace orv::packages
