/*
 * Supplies the display text of a background or career package. Each kind has a constant table
 * whose rows are found by the numeric value of the enumerator, and both overloads of cardText go
 * through the same bounds-checked lookup. Nothing here parses the texts or applies what they
 * promise, so editing a card changes what is shown and nothing else in this code. The tables are
 * built at compile time, and callers receive references into them rather than copies.
 */
#include "core/travellers/PackageCards.h"

#include <array>
#include <cstddef>

namespace orv::packages {

namespace {

// The fallback for a value that has no row. It lives at namespace scope because cardOf returns a
// reference, and a card created inside that function would be gone by the time the caller read it.
constexpr PackageCardText kNoCard{};

// The card texts as written, including their irregularities (a missing comma in the belter's
// skills, the scout's "Jack-of-all-Trades"): they are display texts, not data.
constexpr std::array<PackageCardText, 8> kBackgroundCards{{
    {"BELTER", "STR-1 DEX+1 EDU-1",
     "SKILLS: Astrogation 0, Carouse 0, Electronics 0, Jack-of-All-Trades 1, Mechanic 0, Medic 0, Profession "
     "(belter) 2, Recon 0, Science 0 Vacc Suit 1",
     "BENEFITS: Cr2500, Vacc Suit"},
    {"COLONIST", "END+1 EDU-1",
     "SKILLS: Athletics (strength) 1, Drive 0, Gun Combat (slug) 1, Jack-of-All-Trades 1, Mechanic 0, Medic "
     "0, "
     "Navigation 0, Profession 0, Recon 0, Survival 2",
     "BENEFITS: Cr5000, Rifle or Carbine"},
    {"DEVELOPED WORLD", "EDU+1",
     "SKILLS: Admin 1, Advocate 0, Art 0, Diplomat 0, Drive (wheel) 1, Electronics (comms or computers) 1, "
     "Flyer "
     "0, Profession (any) 1, Science (any) 1, Streetwise 0",
     "BENEFITS: Cr10000, Portable Computer"},
    {"FRINGE", "DEX+1 EDU-2 SOC-2",
     "SKILLS: Athletics (dexterity) 1, Deception 1, Gambler 0, Gun Combat 0, Melee (unarmed) 1, Recon 0, "
     "Stealth "
     "0",
     "BENEFITS: Cr1000, Blade"},
    {"LOW-TECH", "END+2 EDU-3",
     "SKILLS: Animals (any) 1, Athletics 0, Carouse 0, Gun Combat (archaic) 1, Language (local dialect) 2, "
     "Melee "
     "(any) 1, Navigation 0, Profession (any suitable) 2, Recon 0, Steward 0, Streetwise 0, Survival 1",
     "BENEFITS: Cr5000, Blade, Club or Dagger"},
    {"METROPOLIS", "STR-1 END-1 EDU+2",
     "SKILLS: Admin 1, Advocate 0, Broker 0, Carouse 0, Diplomat 1, Drive 0, Electronics (comms or "
     "computers) 1, "
     "Profession (any) 2, Streetwise 1",
     "BENEFITS: Cr10000, Portable Computer"},
    {"SPACE HABITAT", "DEX+1 END-1 EDU+1",
     "SKILLS: Admin 0, Astrogation 0, Athletics (dexterity) 1, Electronics (any) 1, Engineer (life support) "
     "1, "
     "Mechanic 0, Profession (any) 1, Science 0, Steward 0, Vacc Suit 0",
     "BENEFITS: Cr5000, Vacc Suit"},
    {"WATER WORLD", "END+1",
     "SKILLS: Admin 0, Athletics 0, Carouse 0, Electronics 0, Navigation 1, Profession (any) 1, Recon 1, "
     "Seafarer "
     "(any) 2, Survival 0",
     "BENEFITS: Cr5000"},
}};

// A row's position is its only link to a career, so the rows must follow the numeric values of the
// enumerators: inserting or sorting rows without the same change to the enum would show the wrong
// cards. Too many rows fail to compile, but too few would leave default cards at the end without
// an error. Neighbouring string pieces are joined as they stand, so each break needs its space
// inside the quotes. As in the other table, a row gives the title, the characteristic changes, the
// skills and the benefits; the wanderer has a dash in place of changes.
constexpr std::array<PackageCardText, 17> kCareerCards{{
    {"ADMINISTRATOR", "EDU+1 SOC+1",
     "SKILLS: Admin 3, Advocate 1, Art 0, Broker 1, Carouse 1, Diplomat 1, Drive 0, Electronics (computers) "
     "1, "
     "Leadership 0, Profession 0, Science 0",
     "BENEFITS: Rank 4 (senior manager), Cr75000, 3 Contacts (former colleagues)"},
    {"AGENT", "INT+1",
     "SKILLS: Advocate 0, Carouse 1, Deception 1, Drive 0, Electronics (comms) 1, Gun Combat 0, Investigate "
     "2, "
     "Melee 0, Persuade 1, Recon 1, Stealth 1, Streetwise 2",
     "BENEFITS: Rank 2 (field agent), Cr35000, Pistol, 3 Contacts (former informants or colleagues)"},
    {"BARBARIAN", "STR+1 END+2",
     "SKILLS: Animals (any) 1, Athletics (any) 0, Carouse 0, Melee (blade) 2, Navigation 0, Profession (any "
     "suitable) 1, Recon 1, Seafarer 0, Stealth 0, Survival 2",
     "BENEFITS: Rank 2 (warrior), Cr1000, Blade or Staff"},
    {"CITIZEN", "EDU+1",
     "SKILLS: Admin 1, Advocate 0, Art 0, Carouse 0, Deception 0, Diplomat 0, Drive (any) 1, Electronics "
     "(computer) 1, Flyer (any) 1, Mechanic 0, Medic 0, Persuade 0, Profession (any) 2, Science (any) 1, "
     "Streetwise 1",
     "BENEFITS: Cr30000, 2 Contacts (former friends or business associates)"},
    {"CORSAIR", "DEX+1 SOC-2",
     "SKILLS: Athletics (dexterity) 1, Deception 0, Electronics (any) 1, Engineer 0, Explosives 0, Gun "
     "Combat "
     "(any) 1, Gunner 1, Mechanic 1, Medic 0, Melee (any) 1, Recon 0, Streetwise 0, Vacc Suit 2",
     "BENEFITS: Rank 2 (corporal), Cr15000, Submachinegun (or similar close combat weapon), 2 Contacts "
     "(former "
     "crewmembers)"},
    {"MARINE", "DEX+1 EDU+1",
     "SKILLS: Athletics 0, Electronics 0, Explosives 0, Gun Combat (any) 2, Gunner 1, Heavy Weapons 0, Medic "
     "0, "
     "Melee (blade) 1, Recon 0, Vacc Suit 2",
     "BENEFITS: Rank 2 (corporal), Cr35000, Assault Rifle, 2 Contacts (former unit members or crew)"},
    {"MEDIC", "SOC+1",
     "SKILLS: Admin 2, Advocate 0, Diplomat 0, Drive 0, Electronics (computer) 1, Flyer 0, Investigate 1, "
     "Medic "
     "3, Persuade 1, Science (any) 1",
     "BENEFITS: Cr90000, Medikit, 2 Contacts (in the medical field or patients)"},
    {"MILITARY (ENLISTED)", "END+2",
     "SKILLS: Athletics (endurance) 1, Drive 0, Electronics 0, Explosives 1, Gun Combat (any) 3, Heavy "
     "Weapons 1, "
     "Mechanic 1, Medic 0, Melee 0, Recon 1, Stealth 0",
     "BENEFITS: Rank 2 (corporal), Cr25000, Assault Rifle, 1 Ally (former unit buddy)"},
    {"MILITARY (OFFICER)", "EDU+1",
     "SKILLS: Admin 1, Athletics (endurance) 1, Diplomat 1, Drive 0, Electronics 0, Gun Combat (any) 1, "
     "Leadership 2, Medic 0, Recon 1, Stealth 0, Tactics (military) 1",
     "BENEFITS: Rank 2 (captain), Cr60000, Gauss Pistol, 1 Contact (former colleague or subordinate)"},
    {"NOBLE", "EDU+1",
     "SKILLS: Admin 1, Advocate 1, Art 0, Broker 0, Carouse 1, Deception 0, Diplomat 2, Gambler 0, "
     "Leadership 2, "
     "Persuade 1",
     "BENEFITS: Minor noble title such as Knight, Dame, or Ritter, Cr100000, 3 Contacts (nobles, "
     "administrators "
     "or military)"},
    {"PERFORMER", "INT+1",
     "SKILLS: Art (any) 3, Athletics 0, Broker 0, Carouse 2, Deception 1, Gambler 0, Persuade 1, Profession "
     "0, "
     "Steward 1, Streetwise 1",
     "BENEFITS: Cr10000, 3 Contacts"},
    {"ROGUE", "INT+1 SOC-1",
     "SKILLS: Athletics 0, Deception 1, Electronics 0, Gambler 1, Gun Combat 0, Melee (any) 1, Persuade 0, "
     "Recon "
     "1, Stealth 2, Streetwise 2",
     "BENEFITS: Cr10000, 2 Contacts (underworld connections)"},
    {"SCHOLAR", "INT+1 EDU+1",
     "SKILLS: Art 0, Diplomat 0, Drive 0, Electronics (computers) 1, Investigate 2, Medic 0, Navigation 0, "
     "Science (any) 3, Science (any) 1, Persuade 1, Profession 0",
     "BENEFITS: Cr50000, 3 Contacts (academics or publishing professionals)"},
    {"SCOUT", "INT+1",
     "SKILLS: Astrogation 1, Carouse 0, Drive 0, Electronics (computers) 1, Engineer (any) 1, Gun Combat 0, "
     "Investigate 0, Jack-of-all-Trades 1, Medic 0, Pilot (starship) 1, Recon 0, Streetwise 1, Vacc Suit 1",
     "BENEFITS: Cr25000, 3 Contacts (spacers or contacts on distant worlds)"},
    {"SPACER (CREW)", "DEX+1",
     "SKILLS: Athletics (any) 1, Electronics (any) 1, Engineer (any) 1, Gunner 0, Mechanic 1, Medic 0, "
     "Persuade "
     "0, Pilot 0, Steward 1, Vacc Suit 3",
     "BENEFITS: Cr35000, 2 Contacts (crewmates or portside staff)"},
    {"SPACER (COMMAND)", "INT+1",
     "SKILLS: Admin 1, Advocate 0, Astrogation 1, Broker 0, Electronics (sensors) 1, Gunner 1, Leadership 0, "
     "Persuade 0, Pilot (starship) 2, Tactics 0, Vacc Suit 1",
     "BENEFITS: Rank 2 (lieutenant or 4th officer), Cr75000, 1 Ally (former colleague or government "
     "official)"},
    {"WANDERER", "\u2014",
     "SKILLS: Carouse 0, Deception 0, Drive 0, Gun Combat 0, Mechanic 0, Melee (unarmed) 1, Profession 0, "
     "Recon "
     "1, Stealth 1, Steward 1, Streetwise 2, Survival 0, Vacc Suit 1",
     "BENEFITS: Cr2500, 3 Contacts and 1 Ally"},
}};

// Shared by both tables, with the row count N deduced from the array, so the bound follows when a
// table grows. The reference it returns is to a constant with static storage, so it stays valid
// for the whole run of the program and the caller has nothing to free.
template <class Enum, std::size_t N>
const PackageCardText& cardOf(const std::array<PackageCardText, N>& cards, Enum value) {
    // A scoped enum does not convert to a number by itself, hence the cast. An enumerator with
    // value 2 finds the third row, which is "DEVELOPED WORLD" among the backgrounds and
    // "BARBARIAN" among the careers. A negative value would wrap to a very large index.
    const auto index = static_cast<std::size_t>(value);
    // One comparison covers both ends, as a wrapped negative is also not below N. With 8
    // backgrounds, 7 is the last index that finds a row and 8 gives kNoCard. Both branches are
    // lvalues of the same const type, so the reference binds to the stored card and no temporary
    // is made.
    return index < N ? cards[index] : kNoCard;
}

}  // namespace

// The parameter type selects the table, so a background cannot be looked up among the careers by
// mistake. A value without a row yields the default card instead of an error, and a caller that
// must tell the two apart has to check the value itself.
const PackageCardText& cardText(Background background) {
    return cardOf(kBackgroundCards, background);
}

// Works as for a background, with 17 rows. A new career needs its row in kCareerCards at the
// matching position and a larger array size; until then its value falls outside the table and gets
// the default card.
const PackageCardText& cardText(Career career) {
    return cardOf(kCareerCards, career);
}

}  // namespace orv::packages
