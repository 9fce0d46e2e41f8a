// The skill tables of the package catalogue (PackageCatalogue.h).

#include "core/travellers/PackageCatalogue.h"

#include <cstddef>
#include <initializer_list>

namespace orv::packages {

namespace {

// One row of a table as written in the source: the skill name, its speciality and its starting
// level. The two views point at string literals, which live for the whole run, so a row may be
// held without copying. An empty speciality means the generic skill, while "any" is an ordinary
// speciality text and stays visible as such. Level 0 is a real holding, not an absence:
// Traveller::skillLevel gives 0 for it but -3 for a skill that is not listed.
struct Entry {
    std::string_view name;
    std::string_view speciality;
    std::int64_t level;
};

// Each skill gets its id here, once per run.
std::vector<Skill> skills(std::initializer_list<Entry> entries) {
    // Turns the rows into Skill records in the order written. Nothing is merged or checked here,
    // so two rows with the same name and speciality become two records.
    std::vector<Skill> list;
    // The number of rows is known up front, so the vector allocates once and never has to move the
    // records while it fills.
    list.reserve(entries.size());
    for (const Entry& entry : entries) {
        // The record is declared inside the loop on purpose: its id comes from the member
        // initialiser Uuid::random(), which runs for each new object. One record reused for all
        // rows would give every skill the same id. The description is not set and stays empty.
        Skill skill;
        // Assigning the view copies its characters into the record's own string, so the record
        // does not depend on the row after this.
        skill.name = entry.name;
        skill.speciality = entry.speciality;
        skill.rank = entry.level;
        // The local record is finished with here, so its strings are moved into the list rather
        // than copied. Its id goes along unchanged.
        list.push_back(std::move(skill));
    }
    return list;
}

// A value outside the enumeration (a cast by mistake) has no entry: an empty list.
template <std::size_t N>
const std::vector<Skill>& entryOf(const std::array<std::vector<Skill>, N>& table, std::int64_t index) {
    // Static because the function returns a reference: a local vector would be gone by the time
    // the caller looked at it. There is one such empty list for each table size.
    static const std::vector<Skill> none;
    // Both bounds are tested before the subscript, since operator[] of std::array does no checking
    // of its own. The sign is tested first, while the index is still signed. For the 8
    // backgrounds, 7 gives the last row, and 8 or -1 gives the empty list. Both branches are
    // lvalues of the same const type, so the result refers to the stored list and copies nothing.
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : none;
}

}  // namespace

// The skills a background brings, as a reference to a list that stays in place until the program
// ends. Callers get it const and must copy it before changing levels, as the same list serves
// every later call. The levels here run from 0 to 2.
const std::vector<Skill>& backgroundSkills(Background background) {
    // Built on the first call and kept, so the random ids stay the same for the rest of the run
    // but differ in the next one. Should two threads make the first call together, the language
    // lets one build the table while the other waits. The rows are found by position alone: they
    // must follow the numeric order of the Background values, and the names in the comments are
    // not checked. With fewer than 8 rows the code would still compile and leave the last entries
    // empty.
    static const std::array<std::vector<Skill>, 8> table{
        // belter
        skills({{"Astrogation", "", 0},
                {"Carouse", "", 0},
                {"Electronics", "", 0},
                {"Jack-of-All-Trades", "", 1},
                {"Mechanic", "", 0},
                {"Medic", "", 0},
                {"Profession", "belter", 2},
                {"Recon", "", 0},
                {"Science", "", 0},
                {"Vacc Suit", "", 1}}),
        // colonist
        skills({{"Athletics", "strength", 1},
                {"Drive", "", 0},
                {"Gun Combat", "slug", 1},
                {"Jack-of-All-Trades", "", 1},
                {"Mechanic", "", 0},
                {"Medic", "", 0},
                {"Navigation", "", 0},
                {"Profession", "", 0},
                {"Recon", "", 0},
                {"Survival", "", 2}}),
        // developedWorld
        skills({{"Admin", "", 1},
                {"Advocate", "", 0},
                {"Art", "", 0},
                {"Diplomat", "", 0},
                {"Drive", "wheel", 1},
                {"Electronics", "comms or computers", 1},
                {"Flyer", "", 0},
                {"Profession", "any", 1},
                {"Science", "any", 1},
                {"Streetwise", "", 0}}),
        // fringe
        skills({{"Athletics", "dexterity", 1},
                {"Deception", "", 1},
                {"Gambler", "", 0},
                {"Gun Combat", "", 0},
                {"Melee", "unarmed", 1},
                {"Recon", "", 0},
                {"Stealth", "", 0}}),
        // lowTech
        skills({{"Animals", "any", 1},
                {"Athletics", "", 0},
                {"Carouse", "", 0},
                {"Gun Combat", "archaic", 1},
                {"Language", "local dialect", 2},
                {"Melee", "any", 1},
                {"Navigation", "", 0},
                {"Profession", "any suitable", 2},
                {"Recon", "", 0},
                {"Steward", "", 0},
                {"Streetwise", "", 0},
                {"Survival", "", 1}}),
        // metropolis
        skills({{"Admin", "", 1},
                {"Advocate", "", 0},
                {"Broker", "", 0},
                {"Carouse", "", 0},
                {"Diplomat", "", 1},
                {"Drive", "", 0},
                {"Electronics", "comms or computers", 1},
                {"Profession", "any", 2},
                {"Streetwise", "", 1}}),
        // spaceHabitat
        skills({{"Admin", "", 0},
                {"Astrogation", "", 0},
                {"Athletics", "dexterity", 1},
                {"Electronics", "any", 1},
                {"Engineer", "life support", 1},
                {"Mechanic", "", 0},
                {"Profession", "any", 1},
                {"Science", "", 0},
                {"Steward", "", 0},
                {"Vacc Suit", "", 0}}),
        // waterWorld
        skills({{"Admin", "", 0},
                {"Athletics", "", 0},
                {"Carouse", "", 0},
                {"Electronics", "", 0},
                {"Navigation", "", 1},
                {"Profession", "any", 1},
                {"Recon", "", 1},
                {"Seafarer", "any", 2},
                {"Survival", "", 0}}),
    };
    // The enumerator's number is the row number, so value 0 picks the first row, the belter's.
    // Inserting or reordering enumerators without moving the rows would silently hand out another
    // background's skills.
    return entryOf(table, static_cast<std::int64_t>(background));
}

// The career's skills before any finish option is applied, with levels from 0 to 3. The level
// decides what a finish option may do with a skill: by the rules in PackageRules.h, the
// administrator's Admin 3 can be maximized but not bumped, Advocate 1 can be either, and Art 0 can
// only be bumped.
const std::vector<Skill>& careerSkills(Career career) {
    // Seventeen rows, again matched to the enumeration by position and built once on the first
    // call. Name and speciality together form the key by which a career skill is chosen, for
    // example "Pilot|starship" for the scout, so changing a text here changes that key too. A new
    // career needs a new row at its own position and a larger array size.
    static const std::array<std::vector<Skill>, 17> table{
        // administrator
        skills({{"Admin", "", 3},
                {"Advocate", "", 1},
                {"Art", "", 0},
                {"Broker", "", 1},
                {"Carouse", "", 1},
                {"Diplomat", "", 1},
                {"Drive", "", 0},
                {"Electronics", "computers", 1},
                {"Leadership", "", 0},
                {"Profession", "", 0},
                {"Science", "", 0}}),
        // agent
        skills({{"Advocate", "", 0},
                {"Carouse", "", 1},
                {"Deception", "", 1},
                {"Drive", "", 0},
                {"Electronics", "comms", 1},
                {"Gun Combat", "", 0},
                {"Investigate", "", 2},
                {"Melee", "", 0},
                {"Persuade", "", 1},
                {"Recon", "", 1},
                {"Stealth", "", 1},
                {"Streetwise", "", 2}}),
        // barbarian
        skills({{"Animals", "any", 1},
                {"Athletics", "any", 0},
                {"Carouse", "", 0},
                {"Melee", "blade", 2},
                {"Navigation", "", 0},
                {"Profession", "any suitable", 1},
                {"Recon", "", 1},
                {"Seafarer", "", 0},
                {"Stealth", "", 0},
                {"Survival", "", 2}}),
        // citizen
        skills({{"Admin", "", 1},
                {"Advocate", "", 0},
                {"Art", "", 0},
                {"Carouse", "", 0},
                {"Deception", "", 0},
                {"Diplomat", "", 0},
                {"Drive", "any", 1},
                {"Electronics", "computer", 1},
                {"Flyer", "any", 1},
                {"Mechanic", "", 0},
                {"Medic", "", 0},
                {"Persuade", "", 0},
                {"Profession", "any", 2},
                {"Science", "any", 1},
                {"Streetwise", "", 1}}),
        // corsair
        skills({{"Athletics", "dexterity", 1},
                {"Deception", "", 0},
                {"Electronics", "any", 1},
                {"Engineer", "", 0},
                {"Explosives", "", 0},
                {"Gun Combat", "any", 1},
                {"Gunner", "", 1},
                {"Mechanic", "", 1},
                {"Medic", "", 0},
                {"Melee", "any", 1},
                {"Recon", "", 0},
                {"Streetwise", "", 0},
                {"Vacc Suit", "", 2}}),
        // marine
        skills({{"Athletics", "", 0},
                {"Electronics", "", 0},
                {"Explosives", "", 0},
                {"Gun Combat", "any", 2},
                {"Gunner", "", 1},
                {"Heavy Weapons", "", 0},
                {"Medic", "", 0},
                {"Melee", "blade", 1},
                {"Recon", "", 0},
                {"Vacc Suit", "", 2}}),
        // medic
        skills({{"Admin", "", 2},
                {"Advocate", "", 0},
                {"Diplomat", "", 0},
                {"Drive", "", 0},
                {"Electronics", "computer", 1},
                {"Flyer", "", 0},
                {"Investigate", "", 1},
                {"Medic", "", 3},
                {"Persuade", "", 1},
                {"Science", "any", 1}}),
        // militaryEnlisted
        skills({{"Athletics", "endurance", 1},
                {"Drive", "", 0},
                {"Electronics", "", 0},
                {"Explosives", "", 1},
                {"Gun Combat", "any", 3},
                {"Heavy Weapons", "", 1},
                {"Mechanic", "", 1},
                {"Medic", "", 0},
                {"Melee", "", 0},
                {"Recon", "", 1},
                {"Stealth", "", 0}}),
        // militaryOfficer
        skills({{"Admin", "", 1},
                {"Athletics", "endurance", 1},
                {"Diplomat", "", 1},
                {"Drive", "", 0},
                {"Electronics", "", 0},
                {"Gun Combat", "any", 1},
                {"Leadership", "", 2},
                {"Medic", "", 0},
                {"Recon", "", 1},
                {"Stealth", "", 0},
                {"Tactics", "military", 1}}),
        // noble
        skills({{"Admin", "", 1},
                {"Advocate", "", 1},
                {"Art", "", 0},
                {"Broker", "", 0},
                {"Carouse", "", 1},
                {"Deception", "", 0},
                {"Diplomat", "", 2},
                {"Gambler", "", 0},
                {"Leadership", "", 2},
                {"Persuade", "", 1}}),
        // performer
        skills({{"Art", "any", 3},
                {"Athletics", "", 0},
                {"Broker", "", 0},
                {"Carouse", "", 2},
                {"Deception", "", 1},
                {"Gambler", "", 0},
                {"Persuade", "", 1},
                {"Profession", "", 0},
                {"Steward", "", 1},
                {"Streetwise", "", 1}}),
        // rogue
        skills({{"Athletics", "", 0},
                {"Deception", "", 1},
                {"Electronics", "", 0},
                {"Gambler", "", 1},
                {"Gun Combat", "", 0},
                {"Melee", "any", 1},
                {"Persuade", "", 0},
                {"Recon", "", 1},
                {"Stealth", "", 2},
                {"Streetwise", "", 2}}),
        // scholar: "Science" (any) twice, merged by the rules
        skills({{"Art", "", 0},
                {"Diplomat", "", 0},
                {"Drive", "", 0},
                {"Electronics", "computers", 1},
                {"Investigate", "", 2},
                {"Medic", "", 0},
                {"Navigation", "", 0},
                {"Science", "any", 3},
                {"Science", "any", 1},
                {"Persuade", "", 1},
                {"Profession", "", 0}}),
        // scout
        skills({{"Astrogation", "", 1},
                {"Carouse", "", 0},
                {"Drive", "", 0},
                {"Electronics", "computers", 1},
                {"Engineer", "any", 1},
                {"Gun Combat", "", 0},
                {"Investigate", "", 0},
                {"Jack-of-All-Trades", "", 1},
                {"Medic", "", 0},
                {"Pilot", "starship", 1},
                {"Recon", "", 0},
                {"Streetwise", "", 1},
                {"Vacc Suit", "", 1}}),
        // spacerCrew
        skills({{"Athletics", "any", 1},
                {"Electronics", "any", 1},
                {"Engineer", "any", 1},
                {"Gunner", "", 0},
                {"Mechanic", "", 1},
                {"Medic", "", 0},
                {"Persuade", "", 0},
                {"Pilot", "", 0},
                {"Steward", "", 1},
                {"Vacc Suit", "", 3}}),
        // spacerCommand
        skills({{"Admin", "", 1},
                {"Advocate", "", 0},
                {"Astrogation", "", 1},
                {"Broker", "", 0},
                {"Electronics", "sensors", 1},
                {"Gunner", "", 1},
                {"Leadership", "", 0},
                {"Persuade", "", 0},
                {"Pilot", "starship", 2},
                {"Tactics", "", 0},
                {"Vacc Suit", "", 1}}),
        // wanderer
        skills({{"Carouse", "", 0},
                {"Deception", "", 0},
                {"Drive", "", 0},
                {"Gun Combat", "", 0},
                {"Mechanic", "", 0},
                {"Melee", "unarmed", 1},
                {"Profession", "", 0},
                {"Recon", "", 1},
                {"Stealth", "", 1},
                {"Steward", "", 1},
                {"Streetwise", "", 2},
                {"Survival", "", 0},
                {"Vacc Suit", "", 1}}),
    };
    // Works as for the backgrounds: value 0 is the administrator and 16 the wanderer, while 17
    // falls outside the table and gives the empty list.
    return entryOf(table, static_cast<std::int64_t>(career));
}

// The two skills of a pair, which packageSkills merges with those of the background and the
// career. Each skill in this table is at level 1.
const std::vector<Skill>& skillPairSkills(TravellerSkillPair pair) {
    // These rows carry no names, so their position is the only link to the pair: the row at index
    // i belongs to the pair with raw value i + 1. Keep new rows in raw-value order. Medic with
    // Admin, the last row, is at index 11 and so belongs to raw value 12.
    static const std::array<std::vector<Skill>, 12> table{
        skills({{"Vacc Suit", "", 1}, {"Steward", "", 1}}),
        skills({{"Gunner", "any", 1}, {"Mechanic", "", 1}}),
        skills({{"Pilot", "", 1}, {"Electronics", "any", 1}}),
        skills({{"Gun Combat", "any", 1}, {"Recon", "", 1}}),
        skills({{"Melee", "any", 1}, {"Streetwise", "", 1}}),
        skills({{"Broker", "", 1}, {"Admin", "", 1}}),
        skills({{"Carouse", "", 1}, {"Deception", "", 1}}),
        skills({{"Engineer", "any", 1}, {"Electronics", "any", 1}}),
        skills({{"Science", "any", 1}, {"Investigate", "", 1}}),
        skills({{"Drive", "any", 1}, {"Profession", "any", 1}}),
        skills({{"Survival", "", 1}, {"Navigation", "", 1}}),
        skills({{"Medic", "", 1}, {"Admin", "", 1}}),
    };
    // Pairs are numbered from 1 here, unlike the other two enumerations, hence the subtraction.
    // Raw value 1 becomes index 0, Vacc Suit and Steward, and raw value 6 becomes index 5, Broker
    // and Admin. A raw value of 0 becomes -1, which entryOf answers with the empty list.
    return entryOf(table, rawValue(pair) - 1);
}

}  // namespace orv::packages
