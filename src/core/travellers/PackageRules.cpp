/*
 * Turns the choices made on the package screens into final characteristics, merged skills, total
 * benefits, notes and at last a Traveller. The derived values are recomputed from PackageChoices
 * on each call and nothing is cached, so the summary and the created Traveller agree as long as
 * the choices are unchanged between them. Skills pass through adjustedCareerSkills before
 * packageSkills merges them, and benefits through packageBenefits, which the summary, the notes
 * and the creation share. Only rollCharacteristics and resetSelections write to the choices.
 * Creation needs a complete set of choices, while the summary needs just the two packages.
 */
#include "core/travellers/PackageRules.h"

#include "core/model/Dice.h"
#include "core/travellers/AssociateGenerator.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orv::packages {

namespace {

// The common precondition for results that draw on both packages. Each caller has its own way of
// refusing: -1 for a characteristic, an empty skill list, or no benefits at all.
bool bothPackages(const PackageChoices& choices) {
    return choices.selectedBackground && choices.selectedCareer;
}

// The first entry of `skills` with exactly the same name and speciality takes the level;
// otherwise the skill (with its id) joins at the end.
void addSkill(std::vector<Skill>& skills, const Skill& skill) {
    for (Skill& held : skills) {
        if (held.name == skill.name && held.speciality == skill.speciality) {
            // Levels add up instead of the higher one winning: 1 and 1 make 2, while a further 0
            // changes nothing. The entry already held keeps its id and its place.
            held.rank = saturatingAdd(held.rank, skill.rank);
            return;
        }
    }
    skills.push_back(skill);
}

// Returns copies in catalogue order, ids included, chosen by the level the career offers before
// any finish option is applied.
template <class Keep>
std::vector<Skill> careerSkillsWhere(Career career, Keep keep) {
    std::vector<Skill> offered;
    for (const Skill& skill : careerSkills(career))
        if (keep(skill.rank))
            offered.push_back(skill);
    return offered;
}

// Puts the separator between items only, so a single item comes back unchanged and an empty list
// gives an empty text.
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    return text;
}

}  // namespace

std::string_view code(Characteristic characteristic) {
    switch (characteristic) {
        case Characteristic::str:
            return "STR";
        case Characteristic::dex:
            return "DEX";
        case Characteristic::end:
            return "END";
        case Characteristic::int_:
            return "INT";
        case Characteristic::edu:
            return "EDU";
        case Characteristic::soc:
            return "SOC";
    }
    // Reached only by a value cast from outside the enum. The switch has no default, which lets
    // compilers warn when a new case lacks its code.
    return "";
}

// Overwrites all the values held in the choices, typed ones included. The boon flags are read but
// not cleared, so they apply again on the next roll.
void rollCharacteristics(PackageChoices& choices) {
    for (Characteristic characteristic : kCharacteristics) {
        if (choices.boon(characteristic)) {
            choices.value(characteristic) = Dice::rollBoon();
        } else {
            // Rolled in two statements so that the order of the dice is fixed; within one
            // expression C++ would leave it open.
            const std::int64_t first = Dice::d6();
            choices.value(characteristic) = first + Dice::d6();
        }
    }
}

// Gives -1 until both packages are chosen. That lies outside the 1 to 15 of a real result, so
// callers can test for it, as summaryLines does.
std::int64_t finalCharacteristic(const PackageChoices& choices, Characteristic characteristic) {
    if (!bothPackages(choices))
        return -1;
    const auto index = static_cast<std::size_t>(characteristic);
    // A typed value may sit at either end of the 64-bit range: the sum saturates, then clamps.
    std::int64_t sum =
        saturatingAdd(choices.value(characteristic), modifiers(*choices.selectedBackground)[index]);
    sum = saturatingAdd(sum, modifiers(*choices.selectedCareer)[index]);
    // An empty selection compares unequal to socBonus, so no separate test for a chosen benefit is
    // needed.
    if (characteristic == Characteristic::soc &&
        choices.selectedMusteringBenefit == MusteringBenefit::socBonus)
        sum = saturatingAdd(sum, 1);
    // Clamped once, after all the additions. EDU 2 with lowTech (-3) and administrator (+1) sums
    // to 0 and becomes 1; clamping after each step would give 2 instead.
    return std::clamp<std::int64_t>(sum, 1, 15);
}

// The identity under which the choices remember a career skill, for example "Melee|Blade", or just
// "Melee" without a speciality. The level is left out, so the key still matches after a bump. Keys
// are compared as whole strings, so whatever stores one must build it here.
std::string careerSkillKey(const Skill& skill) {
    return skill.speciality.empty() ? skill.name : skill.name + "|" + skill.speciality;
}

std::string skillText(const Skill& skill) {
    std::string text = skill.name;
    if (!skill.speciality.empty())
        text += " (" + skill.speciality + ")";
    return text + " " + std::to_string(skill.rank);
}

// The offer for maximizeSkill: skills the career gives at level 0 are left out, in line with the
// option's title.
std::vector<Skill> skillsToMaximize(Career career) {
    return careerSkillsWhere(career, [](std::int64_t level) { return level >= 1; });
}

// Stops at level 1 because a bump may not take a skill past 2.
std::vector<Skill> skillsToBump(Career career) {
    return careerSkillsWhere(career, [](std::int64_t level) { return level == 0 || level == 1; });
}

// Needs only the career, so it works before a background is chosen. The finish option acts on the
// career's own levels, ahead of the merge: a skill bumped from 1 to 2 that the background also
// gives at 1 ends at 3 in packageSkills.
std::vector<Skill> adjustedCareerSkills(const PackageChoices& choices) {
    if (!choices.selectedCareer)
        return {};
    // A copy, since the catalogue's list is shared by every Traveller of the run and must not take
    // on one Traveller's levels.
    std::vector<Skill> skills = careerSkills(*choices.selectedCareer);
    if (choices.selectedCareerFinishOption == CareerFinishOption::bumpThreeSkills) {
        // Walks the skills rather than the keys, so a key that belongs to no skill of this career
        // is passed over.
        for (Skill& skill : skills)
            if (skill.rank < 2 && choices.bumpedCareerSkillKeys.contains(careerSkillKey(skill)))
                skill.rank += 1;
    } else if (choices.selectedCareerFinishOption == CareerFinishOption::maximizeSkill &&
               choices.maximizedCareerSkillKey) {
        const auto first = std::find_if(skills.begin(), skills.end(), [&](const Skill& skill) {
            return careerSkillKey(skill) == *choices.maximizedCareerSkillKey;
        });
        // The level is set to 4, not raised by a number of steps. A key the career does not offer
        // finds nothing and leaves the list as it was.
        if (first != skills.end())
            first->rank = 4;
    }
    return skills;
}

// Merges in the order background, adjusted career, skill pair. The first source to bring a skill
// supplies its id, and later ones only add levels. The pair is optional here, so a preview works
// before it is chosen.
std::vector<Skill> packageSkills(const PackageChoices& choices) {
    if (!bothPackages(choices))
        return {};
    std::vector<Skill> merged;
    for (const Skill& skill : backgroundSkills(*choices.selectedBackground))
        addSkill(merged, skill);
    for (const Skill& skill : adjustedCareerSkills(choices))
        addSkill(merged, skill);
    if (choices.selectedSkillPair)
        for (const Skill& skill : skillPairSkills(*choices.selectedSkillPair))
            addSkill(merged, skill);

    // A generic level-0 skill goes when the same skill is held with a speciality at 1 or more.
    std::set<std::string, std::less<>> specialised;
    // The names are gathered in a pass of their own because the specialised entry may stand after
    // the generic one in the list.
    for (const Skill& skill : merged)
        if (!skill.speciality.empty() && skill.rank >= 1)
            specialised.insert(skill.name);
    // A generic skill at 1 or more stays, and so does a level-0 one whose specialities are all at
    // 0 too. This must follow the merge, when the levels are final.
    std::erase_if(merged, [&](const Skill& skill) {
        return skill.speciality.empty() && skill.rank == 0 && specialised.contains(skill.name);
    });
    // Stable, so skills that byName ranks as equal keep their merge order.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Skill& a, const Skill& b) { return byName(a, b); });
    return merged;
}

// Adds both packages and then applies the later choices if they are made, so it also serves a
// half-filled form. The total is a fresh value; the catalogue entries are only read.
std::optional<PackageBenefits> packageBenefits(const PackageChoices& choices) {
    if (!bothPackages(choices))
        return std::nullopt;
    const PackageBenefits& background = backgroundBenefits(*choices.selectedBackground);
    const PackageBenefits& career = careerBenefits(*choices.selectedCareer);
    PackageBenefits total;
    total.credits = saturatingAdd(background.credits, career.credits);
    // Plain addition is enough for the counts: the catalogue's are 3 at most, and the mustering
    // benefit adds 2 at most.
    total.contacts = background.contacts + career.contacts;
    total.allies = background.allies + career.allies;
    total.rank = career.rank;
    total.equipment = background.equipment;
    total.equipment.insert(total.equipment.end(), career.equipment.begin(), career.equipment.end());
    // Replaces whatever rank the career gave, so "Rank 2 (captain)" becomes "Rank 4", and a
    // citizen, who has none, gains one.
    if (choices.selectedCareerFinishOption == CareerFinishOption::leaveAtRankFour)
        total.rank = "Rank 4";
    if (choices.selectedMusteringBenefit) {
        switch (*choices.selectedMusteringBenefit) {
            case MusteringBenefit::shipShare:
                total.equipment.emplace_back("1 Ship Share");
                break;
            case MusteringBenefit::cash:
                // Belter with administrator goes from 77500 to 177500.
                total.credits = saturatingAdd(total.credits, 100000);
                break;
            case MusteringBenefit::combatImplant:
                total.equipment.emplace_back("Combat Implant");
                break;
            case MusteringBenefit::allyAndContacts:
                total.allies += 1;
                total.contacts += 2;
                break;
            case MusteringBenefit::tasMembership:
                total.equipment.emplace_back("TAS Membership");
                break;
            case MusteringBenefit::socBonus:
                break;  // in the final SOC
        }
    }
    return total;
}

// The gate for creation. Beyond the five selections, a finish option that acts on skills must also
// say which: maximizeSkill needs its key and bumpThreeSkills its set of keys, while
// leaveAtRankFour needs nothing more.
bool canCreate(const PackageChoices& choices) {
    if (!bothPackages(choices) || !choices.selectedSkillPair || !choices.selectedMusteringBenefit ||
        !choices.selectedCareerFinishOption)
        return false;
    switch (*choices.selectedCareerFinishOption) {
        case CareerFinishOption::leaveAtRankFour:
            return true;
        case CareerFinishOption::bumpThreeSkills:
            return !choices.bumpedCareerSkillKeys.empty();
        case CareerFinishOption::maximizeSkill:
            return choices.maximizedCareerSkillKey.has_value();
    }
    return false;
}

// Finds the skill again by its key and shows it as "Melee (Blade)", without a level, unlike
// skillText. A key the career does not offer is returned as it stands, so the notes still show
// something.
std::string careerSkillLabel(std::string_view key, Career career) {
    for (const Skill& skill : careerSkills(career)) {
        if (careerSkillKey(skill) == key)
            return skill.speciality.empty() ? skill.name : skill.name + " (" + skill.speciality + ")";
    }
    return std::string(key);
}

std::vector<std::string> summaryLines(const PackageChoices& choices) {
    // With both packages chosen the result is clamped to at least 1, so a value below 1 means that
    // a package is missing.
    if (finalCharacteristic(choices, Characteristic::str) < 1)
        return {"Select both a background and a career package"};
    std::vector<std::string> lines;
    lines.push_back("Age: " + std::to_string(choices.age));
    std::string characteristics = "Characteristic: ";
    for (Characteristic characteristic : kCharacteristics) {
        // STR stands first in the list, so it alone gets no comma in front.
        if (characteristic != Characteristic::str)
            characteristics += ", ";
        characteristics += std::string(code(characteristic)) + ": " +
                           std::to_string(finalCharacteristic(choices, characteristic));
    }
    lines.push_back(std::move(characteristics));
    std::vector<std::string> skills;
    for (const Skill& skill : packageSkills(choices))
        skills.push_back(skillText(skill));
    lines.push_back("SKILLS: " + joined(skills, ", "));
    if (const auto benefits = packageBenefits(choices))
        lines.push_back("BENEFITS: " + benefits->summaryText());
    return lines;
}

// Stays empty until every selection is made, though unlike canCreate it does not ask for the skill
// keys.
std::string packageNotes(const PackageChoices& choices) {
    const auto benefits = packageBenefits(choices);
    if (!bothPackages(choices) || !choices.selectedCareerFinishOption || !choices.selectedSkillPair ||
        !choices.selectedMusteringBenefit || !benefits)
        return {};
    const Career career = *choices.selectedCareer;
    std::string finish = "Career finish: " + std::string(title(*choices.selectedCareerFinishOption)) + "  ";
    if (choices.selectedCareerFinishOption == CareerFinishOption::maximizeSkill &&
        choices.maximizedCareerSkillKey) {
        finish += " \u2014 " + careerSkillLabel(*choices.maximizedCareerSkillKey, career) + "  ";
    } else if (choices.selectedCareerFinishOption == CareerFinishOption::bumpThreeSkills) {
        std::vector<std::string> labels;
        for (const std::string& key : choices.bumpedCareerSkillKeys)  // sorted by code point
            labels.push_back(careerSkillLabel(key, career));
        finish += " \u2014 " + joined(labels, ", ") + "  ";
    }
    // Each line ends in two spaces, which Markdown reads as a forced line break; without them the
    // lines would run together there.
    const std::vector<std::string> lines{
        "Created via Package-based Traveller Creation.  ",
        "Background: " + std::string(title(*choices.selectedBackground)) +
            "; Career: " + std::string(title(career)) + "  ",
        std::move(finish),
        "Traveller Skills: " + std::string(title(*choices.selectedSkillPair)) + "  ",
        "Mustering-out Benefit: " + std::string(title(*choices.selectedMusteringBenefit)) + "  ",
        "Total benefits: " + benefits->summaryText() + "  ",
    };
    return joined(lines, "\n");
}

// Calls the generator once for each contact and then once for each ally. A call may return several
// associates and each becomes a part, so there can be more parts than the counts suggest. Zero or
// negative counts add nothing.
std::string associatesNotes(std::int64_t contacts, std::int64_t allies) {
    std::vector<std::string> parts;
    auto roll = [&parts](AssociateRelationship relationship, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            for (const GeneratedAssociate& associate : AssociateGenerator::generateAssociates(relationship))
                parts.push_back(associate.associateSummary());
    };
    roll(AssociateRelationship::contact, contacts);
    roll(AssociateRelationship::ally, allies);
    // Tested before the heading goes in, so the heading never appears without associates below it.
    if (parts.empty())
        return {};
    // The heading is inserted as the first part and so gets the same separator as the rest. The
    // no-break spaces keep the spacer lines from counting as blank.
    parts.insert(parts.begin(), "\u00A0  \n\u00A0  \nAllies and Contacts:\u00A0  ");
    return joined(parts, "\u00A0  \n");
}

std::optional<Traveller> createPackagedTraveller(const PackageChoices& choices) {
    const auto benefits = packageBenefits(choices);
    // canCreate already implies that both packages are chosen, and the second test guards the uses
    // of the benefits below.
    if (!canCreate(choices) || !benefits)
        return std::nullopt;
    Traveller traveller;  // a new id; no name, title or gender; Human; nothing more in the bank
    traveller.age = choices.age;
    std::array<std::int64_t, 6> finals{};
    for (Characteristic characteristic : kCharacteristics)
        finals[static_cast<std::size_t>(characteristic)] = finalCharacteristic(choices, characteristic);
    // The current value starts equal to the full one, so the Traveller begins undamaged. The
    // positions in finals follow the Characteristic enum, as the modifier columns do.
    traveller.str = traveller.currentSTR = finals[0];
    traveller.dex = traveller.currentDEX = finals[1];
    traveller.end = traveller.currentEND = finals[2];
    traveller.int_ = traveller.currentINT = finals[3];
    traveller.edu = traveller.currentEDU = finals[4];
    traveller.soc = traveller.currentSOC = finals[5];
    traveller.psi = traveller.currentPSI = 0;
    traveller.skills = packageSkills(choices);
    for (const std::string& item : benefits->equipment) {
        Equipment equipment;  // a new id
        equipment.name = item;
        traveller.equipment.push_back(std::move(equipment));
    }
    // Already includes the Cr100000 of the cash benefit, so that must not be added again here.
    traveller.cash = benefits->credits;
    traveller.training = Skill{};  // a new id, nothing in training
    traveller.notes = packageNotes(choices);
    // Uses the totals, so the ally and two contacts from mustering out are generated along with
    // those of the packages.
    const std::string associates = associatesNotes(benefits->contacts, benefits->allies);
    if (!associates.empty())
        traveller.notes += "\n\n" + associates;
    // Sets the flag in addition to the "TAS Membership" item that packageBenefits put among the
    // equipment.
    traveller.tasMembership = choices.selectedMusteringBenefit == MusteringBenefit::tasMembership;
    traveller.npc = false;
    return traveller;
}

// Clears the selections together with the skill keys, which belong to one career's list and would
// mean little for the next. Age, characteristic values and boons are kept, and canCreate refuses
// until the choices are made again.
void resetSelections(PackageChoices& choices) {
    choices.selectedBackground.reset();
    choices.selectedCareer.reset();
    choices.selectedCareerFinishOption.reset();
    choices.maximizedCareerSkillKey.reset();
    choices.bumpedCareerSkillKeys.clear();
    choices.selectedSkillPair.reset();
    choices.selectedMusteringBenefit.reset();
}

}  // namespace orv::packages
