#pragma once
// The fixed catalogue of package-based creation: the background and career packages, the ways
// of finishing a career, the pairs of extra skills and the mustering-out benefits, with their
// display titles, characteristic modifiers, skill lists and benefits. Each table is built once
// per run and shared, so its skills keep their ids across every Traveller made in the run.

#include "core/travellers/Skill.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::packages {

enum class Background {
    belter,
    colonist,
    developedWorld,
    fringe,
    lowTech,
    metropolis,
    spaceHabitat,
    waterWorld
};

enum class Career {
    administrator,
    agent,
    barbarian,
    citizen,
    corsair,
    marine,
    medic,
    militaryEnlisted,
    militaryOfficer,
    noble,
    performer,
    rogue,
    scholar,
    scout,
    spacerCrew,
    spacerCommand,
    wanderer,
};

enum class CareerFinishOption { maximizeSkill, bumpThreeSkills, leaveAtRankFour };

// Identified by its raw value, 1 to 12 in case order.
enum class TravellerSkillPair {
    vaccSuitSteward = 1,
    gunnerMechanic,
    pilotElectronics,
    gunCombatRecon,
    meleeStreetwise,
    brokerAdmin,
    carouseDeception,
    engineerElectronics,
    scienceInvestigate,
    driveProfession,
    survivalNavigation,
    medicAdmin,
};

enum class MusteringBenefit { shipShare, cash, combatImplant, allyAndContacts, tasMembership, socBonus };

// Every case of each enumeration, in case order (the order of the cards and pickers).
const std::array<Background, 8>& allBackgrounds();
const std::array<Career, 17>& allCareers();
const std::array<CareerFinishOption, 3>& allCareerFinishOptions();
const std::array<TravellerSkillPair, 12>& allSkillPairs();
const std::array<MusteringBenefit, 6>& allMusteringBenefits();

std::string_view title(Background background);
std::string_view title(Career career);
std::string_view title(CareerFinishOption option);
std::string_view title(TravellerSkillPair pair);
std::string_view title(MusteringBenefit benefit);

// The case's own name ("belter", "militaryEnlisted"): the symbol of its card's picture.
std::string_view caseName(Background background);
std::string_view caseName(Career career);

std::int64_t rawValue(TravellerSkillPair pair);
// None outside 1 to 12.
std::optional<TravellerSkillPair> skillPairFromRawValue(std::int64_t raw);

// What a package (or the two together) gives besides skills.
struct PackageBenefits {
    std::int64_t credits = 0;
    std::optional<std::string> rank;  // rank or title gained
    std::int64_t contacts = 0;
    std::int64_t allies = 0;
    std::vector<std::string> equipment;

    // "Rank 4, Cr40,000, Portable Computer, 1 Ship Share, 2 Contacts": the credits grouped in
    // the user's locale, the counts plain.
    std::string summaryText() const;

    friend bool operator==(const PackageBenefits&, const PackageBenefits&) = default;
};

// Added to the rolled characteristics, in the order STR, DEX, END, INT, EDU, SOC.
using CharacteristicModifiers = std::array<std::int64_t, 6>;
const CharacteristicModifiers& modifiers(Background background);
const CharacteristicModifiers& modifiers(Career career);

// The tables, in the order the rules merge them and the pickers list them.
const std::vector<Skill>& backgroundSkills(Background background);
const std::vector<Skill>& careerSkills(Career career);
const std::vector<Skill>& skillPairSkills(TravellerSkillPair pair);
const PackageBenefits& backgroundBenefits(Background background);
const PackageBenefits& careerBenefits(Career career);

}  // namespace orv::packages
