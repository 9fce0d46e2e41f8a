/*
 * Answers lookups from an enum case to its text, modifiers or benefits out of static tables. A
 * case is tied to its row by position alone: its value is cast to the index, so a case added or
 * moved in an enum needs the same change in each parallel table here. Shared templates
 * bounds-check the tables whose cases start at 0, while skill pairs start at 1 and are checked on
 * their own. The references handed out point at function-local statics, so callers may hold them
 * but must copy an entry before adjusting it, as the package rules do.
 */
#include "core/travellers/PackageCatalogue.h"

#include "core/util/TextServices.h"

#include <cstddef>

namespace orv::packages {

namespace {

// The entry of `value` in a table of one entry per case; `fallback` for a value cast by mistake.
template <class Enum, class T, std::size_t N>
const T& entryOf(const std::array<T, N>& table, Enum value, const T& fallback) {
    // A negative value wraps to a huge unsigned index here, so the single comparison below rejects
    // both ends of the range.
    const auto index = static_cast<std::size_t>(value);
    // The result refers to either the table or the fallback, so both must outlive the caller's use
    // of it. The callers that pass the reference on use statics for both; a temporary fallback
    // would dangle.
    return index < N ? table[index] : fallback;
}

// Text form of entryOf: a value outside the table gives an empty view rather than an error.
template <class Enum, std::size_t N>
std::string_view textOf(const std::array<std::string_view, N>& table, Enum value) {
    static constexpr std::string_view none;
    return entryOf(table, value, none);
}

// Lets a table row be written on one line, in the field order of PackageBenefits. Contacts come
// before allies and both are plain integers, so swapping them in a row still compiles.
PackageBenefits benefits(std::int64_t credits, std::optional<std::string> rank, std::int64_t contacts,
                         std::int64_t allies, std::vector<std::string> equipment) {
    return {credits, std::move(rank), contacts, allies, std::move(equipment)};
}

}  // namespace

const std::array<Background, 8>& allBackgrounds() {
    // The size is part of the type, so an extra case fails to compile, but a forgotten one does
    // not: the unfilled element would be zero, which is belter again.
    static constexpr std::array<Background, 8> all{
        Background::belter,  Background::colonist,   Background::developedWorld, Background::fringe,
        Background::lowTech, Background::metropolis, Background::spaceHabitat,   Background::waterWorld};
    return all;
}

const std::array<Career, 17>& allCareers() {
    // Each career sits at the index equal to its own value, the same order the title, name,
    // modifier and benefit tables follow.
    static constexpr std::array<Career, 17> all{
        Career::administrator,   Career::agent,  Career::barbarian,  Career::citizen,
        Career::corsair,         Career::marine, Career::medic,      Career::militaryEnlisted,
        Career::militaryOfficer, Career::noble,  Career::performer,  Career::rogue,
        Career::scholar,         Career::scout,  Career::spacerCrew, Career::spacerCommand,
        Career::wanderer};
    return all;
}

const std::array<CareerFinishOption, 3>& allCareerFinishOptions() {
    static constexpr std::array<CareerFinishOption, 3> all{CareerFinishOption::maximizeSkill,
                                                           CareerFinishOption::bumpThreeSkills,
                                                           CareerFinishOption::leaveAtRankFour};
    return all;
}

const std::array<TravellerSkillPair, 12>& allSkillPairs() {
    // Filled at compile time by casting i + 1, because the raw values start at 1: element 0 is
    // vaccSuitSteward and element 11 is medicAdmin. The zeros the array starts with name no case,
    // and the loop overwrites them all.
    static constexpr std::array<TravellerSkillPair, 12> all = [] {
        std::array<TravellerSkillPair, 12> pairs{};
        for (std::size_t i = 0; i < pairs.size(); ++i)
            pairs[i] = static_cast<TravellerSkillPair>(i + 1);
        return pairs;
    }();
    return all;
}

const std::array<MusteringBenefit, 6>& allMusteringBenefits() {
    static constexpr std::array<MusteringBenefit, 6> all{
        MusteringBenefit::shipShare,       MusteringBenefit::cash,          MusteringBenefit::combatImplant,
        MusteringBenefit::allyAndContacts, MusteringBenefit::tasMembership, MusteringBenefit::socBonus};
    return all;
}

std::string_view title(Background background) {
    static constexpr std::array<std::string_view, 8> titles{"Belter",        "Colonist",   "Developed World",
                                                            "Fringe",        "Low-Tech",   "Metropolis",
                                                            "Space Habitat", "Water World"};
    return textOf(titles, background);
}

std::string_view title(Career career) {
    // One title per row in enum order. Nothing checks the text against the case, so a row inserted
    // in the wrong place would shift the titles after it without an error.
    static constexpr std::array<std::string_view, 17> titles{"Administrator",
                                                             "Agent",
                                                             "Barbarian",
                                                             "Citizen",
                                                             "Corsair",
                                                             "Marine",
                                                             "Medic",
                                                             "Military (Enlisted)",
                                                             "Military (Officer)",
                                                             "Noble",
                                                             "Performer",
                                                             "Rogue",
                                                             "Scholar",
                                                             "Scout",
                                                             "Spacer (Crew)",
                                                             "Spacer (Command)",
                                                             "Wanderer"};
    return textOf(titles, career);
}

std::string_view title(CareerFinishOption option) {
    // Display text only. The limits it states, level 4 and level 2, are applied by
    // adjustedCareerSkills in the package rules, so a change to one has to be made in both.
    static constexpr std::array<std::string_view, 3> titles{
        "Increase a career skill offered at level 1+ to level 4",
        "Increase 3 career skills by 1 each (to a maximum of level 2)",
        "Leave the service at Rank 4 without gaining extra skills"};
    return textOf(titles, option);
}

// Checks its own range instead of calling textOf, whose index would be one too high for values
// that start at 1.
std::string_view title(TravellerSkillPair pair) {
    static constexpr std::array<std::string_view, 12> titles{
        "Vacc Suit and Steward",         "Gunner (any) and Mechanic",
        "Pilot and Electronics (any)",   "Gun Combat (any) and Recon",
        "Melee (any) and Streetwise",    "Broker and Admin",
        "Carouse and Deception",         "Engineer (any) and Electronics (any)",
        "Science (any) and Investigate", "Drive (any) and Profession (any)",
        "Survival and Navigation",       "Medic and Admin"};
    static constexpr std::string_view none;
    const std::int64_t raw = rawValue(pair);
    // The range test comes before the subtraction, so the index stays within 0 to 11: raw 1 reads
    // the first title and raw 12 the last.
    return raw >= 1 && raw <= 12 ? titles[static_cast<std::size_t>(raw - 1)] : none;
}

std::string_view title(MusteringBenefit benefit) {
    // The amounts here are repeated as numbers in packageBenefits and finalCharacteristic, which
    // do the actual adding, so wording and arithmetic must be changed together.
    static constexpr std::array<std::string_view, 6> titles{"1 Ship Share",   "Cr100000 in cash",
                                                            "Combat implant", "1 Ally and 2 Contacts",
                                                            "TAS Membership", "SOC+1"};
    return textOf(titles, benefit);
}

std::string_view caseName(Background background) {
    // These are identifiers, not display text: they match the enumerators letter for letter, and
    // rewording one would break the lookup of its picture.
    static constexpr std::array<std::string_view, 8> names{"belter",       "colonist",  "developedWorld",
                                                           "fringe",       "lowTech",   "metropolis",
                                                           "spaceHabitat", "waterWorld"};
    return textOf(names, background);
}

std::string_view caseName(Career career) {
    static constexpr std::array<std::string_view, 17> names{
        "administrator",    "agent",           "barbarian", "citizen",   "corsair", "marine",  "medic",
        "militaryEnlisted", "militaryOfficer", "noble",     "performer", "rogue",   "scholar", "scout",
        "spacerCrew",       "spacerCommand",   "wanderer"};
    return textOf(names, career);
}

std::int64_t rawValue(TravellerSkillPair pair) {
    return static_cast<std::int64_t>(pair);
}

std::optional<TravellerSkillPair> skillPairFromRawValue(std::int64_t raw) {
    // Tested while still 64 bits wide. The cast below narrows to int, so without this 4294967297
    // would wrap to 1 and pass for a real pair.
    if (raw < 1 || raw > 12)
        return std::nullopt;
    return static_cast<TravellerSkillPair>(raw);
}

// Joins the parts in a fixed order: rank, credits, equipment, contacts, allies. Belter with
// administrator and no further choices gives "Rank 4 (senior manager), Cr77,500, Vacc Suit, 3
// Contacts" where the locale groups with commas; the zero allies leave no trace.
std::string PackageBenefits::summaryText() const {
    std::string text;
    // The separator goes in front of an item once there is text before it, so a missing rank
    // leaves no leading comma and the last item no trailing one.
    auto add = [&text](std::string_view item) {
        if (!text.empty())
            text += ", ";
        text += item;
    };
    if (rank)
        add(*rank);
    // Written even when the sum is zero, unlike the rank and the counts, so the summary is never
    // empty.
    add("Cr" + TextServices::formatInteger(credits));
    for (const std::string& item : equipment)
        add(item);
    // Counts below 1 are left out, and the singular is used for exactly 1.
    if (contacts >= 1)
        add(std::to_string(contacts) + (contacts == 1 ? " Contact" : " Contacts"));
    if (allies >= 1)
        add(std::to_string(allies) + (allies == 1 ? " Ally" : " Allies"));
    return text;
}

// finalCharacteristic picks a single column by casting a Characteristic to an index, so the
// columns must keep the order of that enum as well as the rows the order of Background.
const CharacteristicModifiers& modifiers(Background background) {
    //                                                 STR DEX END INT EDU SOC
    static const std::array<CharacteristicModifiers, 8> table{{
        {-1, +1, 0, 0, -1, 0},  // belter
        {0, 0, +1, 0, -1, 0},   // colonist
        {0, 0, 0, 0, +1, 0},    // developedWorld
        {0, +1, 0, 0, -2, -2},  // fringe
        {0, 0, +2, 0, -3, 0},   // lowTech
        {-1, 0, -1, 0, +2, 0},  // metropolis
        {0, +1, -1, 0, +1, 0},  // spaceHabitat
        {0, 0, +1, 0, 0, 0},    // waterWorld
    }};
    // All zeros, so an unknown background leaves the rolled values as they are.
    static const CharacteristicModifiers none{};
    return entryOf(table, background, none);
}

// Added on top of the background's row, not instead of it: a colonist barbarian gets END +1 and
// +2, together +3.
const CharacteristicModifiers& modifiers(Career career) {
    //                                                 STR DEX END INT EDU SOC
    static const std::array<CharacteristicModifiers, 17> table{{
        {0, 0, 0, 0, +1, +1},  // administrator
        {0, 0, 0, +1, 0, 0},   // agent
        {+1, 0, +2, 0, 0, 0},  // barbarian
        {0, 0, 0, 0, +1, 0},   // citizen
        {0, +1, 0, 0, 0, -2},  // corsair
        {0, +1, 0, 0, +1, 0},  // marine
        {0, 0, 0, 0, 0, +1},   // medic
        {0, 0, +2, 0, 0, 0},   // militaryEnlisted
        {0, 0, 0, 0, +1, 0},   // militaryOfficer
        {0, 0, 0, 0, +1, 0},   // noble
        {0, 0, 0, +1, 0, 0},   // performer
        {0, 0, 0, +1, 0, -1},  // rogue
        {0, 0, 0, +1, +1, 0},  // scholar
        {0, 0, 0, +1, 0, 0},   // scout
        {0, +1, 0, 0, 0, 0},   // spacerCrew
        {0, 0, 0, +1, 0, 0},   // spacerCommand
        {0, 0, 0, 0, 0, 0},    // wanderer
    }};
    static const CharacteristicModifiers none{};
    return entryOf(table, career, none);
}

const PackageBenefits& backgroundBenefits(Background background) {
    // No background grants a rank, and packageBenefits takes the rank from the career alone, so
    // one entered here would not reach the total. A choice such as "Rifle or Carbine" is one
    // string and stays one piece of equipment.
    static const std::array<PackageBenefits, 8> table{
        benefits(2500, std::nullopt, 0, 0, {"Vacc Suit"}),
        benefits(5000, std::nullopt, 0, 0, {"Rifle or Carbine"}),
        benefits(10000, std::nullopt, 0, 0, {"Portable Computer"}),
        benefits(1000, std::nullopt, 0, 0, {"Blade"}),
        benefits(5000, std::nullopt, 0, 0, {"Blade, Club or Dagger"}),
        benefits(10000, std::nullopt, 0, 0, {"Portable Computer"}),
        benefits(5000, std::nullopt, 0, 0, {"Vacc Suit"}),
        benefits(5000, std::nullopt, 0, 0, {}),
    };
    static const PackageBenefits none;
    return entryOf(table, background, none);
}

const PackageBenefits& careerBenefits(Career career) {
    // The rows carry no case names, so count from administrator at 0: row 7 is militaryEnlisted,
    // with Cr25000, corporal, no contacts, one ally and an Assault Rifle. A nullopt rank makes the
    // summary start with the credits.
    static const std::array<PackageBenefits, 17> table{
        benefits(75000, "Rank 4 (senior manager)", 3, 0, {}),
        benefits(35000, "Rank 2 (field agent)", 3, 0, {"Pistol"}),
        benefits(1000, "Rank 2 (warrior)", 0, 0, {"Blade or Staff"}),
        benefits(30000, std::nullopt, 2, 0, {}),
        benefits(15000, "Rank 2 (corporal)", 2, 0, {"Submachinegun (or similar close combat weapon)"}),
        benefits(35000, "Rank 2 (corporal)", 2, 0, {"Assault Rifle"}),
        benefits(90000, std::nullopt, 2, 0, {"Medikit"}),
        benefits(25000, "Rank 2 (corporal)", 0, 1, {"Assault Rifle"}),
        benefits(60000, "Rank 2 (captain)", 1, 0, {"Gauss Pistol"}),
        benefits(100000, "Minor noble title such as Knight, Dame, or Ritter", 3, 0, {}),
        benefits(10000, std::nullopt, 3, 0, {}),
        benefits(10000, std::nullopt, 2, 0, {}),
        benefits(50000, std::nullopt, 3, 0, {}),
        benefits(25000, std::nullopt, 3, 0, {}),
        benefits(35000, std::nullopt, 2, 0, {}),
        benefits(75000, "Rank 2 (lieutenant or 4th officer)", 0, 1, {}),
        benefits(2500, std::nullopt, 3, 1, {}),
    };
    // Zero credits and counts, no rank and no equipment, so adding it to a background's benefits
    // changes nothing.
    static const PackageBenefits none;
    return entryOf(table, career, none);
}

}  // namespace orv::packages
