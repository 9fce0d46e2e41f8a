/*
 * Follows package creation from a PackageChoices value to a finished Traveller. The choices feed
 * separate calculations for characteristics, merged skills, benefits and notes, and
 * createPackagedTraveller brings the results together. Missing choices give a marker result such
 * as -1, an empty list or no value. Dice come from a scripted source that must be alive during the
 * call, and a count of zero left over shows that the expected number was drawn. Many tests are
 * tables of cases, each run on its own copy of the choices.
 */
#include "core/travellers/PackageRules.h"

#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace orv::packages {
namespace {

using Dice = std::vector<std::int64_t>;

// The expected texts hold amounts such as Cr40,000, whose grouping comma depends on the locale, so
// it is set before each test.
struct PackageRules : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
};

// Starts from default choices with an age of 31 and leaves pair, benefit and finish option unset.
// Either argument may be nullopt to build an incomplete selection.
PackageChoices chosen(std::optional<Background> background, std::optional<Career> career) {
    PackageChoices choices;
    choices.age = 31;
    choices.selectedBackground = background;
    choices.selectedCareer = career;
    return choices;
}

// The level of the merged entry with that name and speciality, none when there is none.
std::optional<std::int64_t> level(const std::vector<Skill>& skills, std::string_view name,
                                  std::string_view speciality = "") {
    std::optional<std::int64_t> found;
    for (const Skill& skill : skills) {
        if (skill.name == name && skill.speciality == speciality) {
            // A second match fails the test but does not stop the loop, so the later rank is
            // returned. This makes each look-up a check that merging left one entry per name and
            // speciality.
            EXPECT_FALSE(found) << name << " is held twice";
            found = skill.rank;
        }
    }
    return found;
}

// Queues the dice one by one in the order they will be drawn. Later calls append, so several
// associates can be scripted in a row.
void script(ScriptedRandom& random, const Dice& dice) {
    for (std::int64_t die : dice)
        random.ints({die});
}

// A contact or ally of no special characteristic: its degrees, power and influence 2D6 of 2
// each, and a check of 7.
const Dice kPlainContact{1, 1, 1, 1, 1, 1, 3, 4};
// Differs from the contact only in the first two dice. Two sixes give the ally Affinity 6 in the
// texts below, where the contact's two ones give 0.
const Dice kPlainAlly{6, 6, 1, 1, 1, 1, 3, 4};

TEST_F(PackageRules, FinalCharacteristics) {
    // With a positive modifier on the largest value or a negative one on the smallest, plain
    // addition would overflow, which is undefined for signed integers. The result must still land
    // on 15 or 1.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string name;
        std::optional<Background> background;
        std::optional<Career> career;
        std::optional<MusteringBenefit> benefit;
        Characteristic characteristic;
        std::int64_t typed;
        std::int64_t expected;
    };
    // The result is the typed value plus both modifiers, plus 1 for SOC with socBonus, held within
    // 1 to 15. Fringe and corsair take 2 each from SOC: 9 becomes 5, or 6 with the bonus, and 3
    // would be -1 but stops at 1. Without a background or career the answer is -1, which lies
    // outside that range and so cannot be taken for a real score.
    const std::vector<Case> cases{
        {"no background", std::nullopt, Career::scout, std::nullopt, Characteristic::int_, 9, -1},
        {"no career", Background::belter, std::nullopt, std::nullopt, Characteristic::str, 9, -1},
        {"neither", std::nullopt, std::nullopt, MusteringBenefit::socBonus, Characteristic::soc, 9, -1},
        {"both modifiers", Background::belter, Career::agent, std::nullopt, Characteristic::dex, 7, 8},
        {"SOC 3 fringe corsair", Background::fringe, Career::corsair, std::nullopt, Characteristic::soc, 3,
         1},
        {"SOC 9 fringe corsair", Background::fringe, Career::corsair, std::nullopt, Characteristic::soc, 9,
         5},
        {"SOC 9 fringe corsair SOC+1", Background::fringe, Career::corsair, MusteringBenefit::socBonus,
         Characteristic::soc, 9, 6},
        {"SOC 15 SOC+1", Background::belter, Career::medic, MusteringBenefit::socBonus, Characteristic::soc,
         15, 15},
        {"SOC+1 leaves EDU", Background::belter, Career::medic, MusteringBenefit::socBonus,
         Characteristic::edu, 9, 8},
        {"END 14 lowTech barbarian", Background::lowTech, Career::barbarian, std::nullopt,
         Characteristic::end, 14, 15},
        {"STR 15 colonist barbarian", Background::colonist, Career::barbarian, std::nullopt,
         Characteristic::str, 15, 15},
        {"STR 1 belter agent", Background::belter, Career::agent, std::nullopt, Characteristic::str, 1, 1},
        {"INT64 max", Background::lowTech, Career::barbarian, std::nullopt, Characteristic::end, kMax, 15},
        {"INT64 min", Background::lowTech, Career::barbarian, std::nullopt, Characteristic::edu, kMin, 1},
        {"INT64 min SOC+1", Background::fringe, Career::corsair, MusteringBenefit::socBonus,
         Characteristic::soc, kMin, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageChoices choices = chosen(c.background, c.career);
        choices.selectedMusteringBenefit = c.benefit;
        // value() gives a writable reference to the one characteristic under test; the others keep
        // their defaults.
        choices.value(c.characteristic) = c.typed;
        EXPECT_EQ(finalCharacteristic(choices, c.characteristic), c.expected);
    }
}

TEST_F(PackageRules, RollingUsesTheBoonWhereItsSwitchIsOn) {
    PackageChoices choices = chosen(Background::belter, Career::scout);
    choices.boon(Characteristic::dex) = true;
    choices.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
    const PackageChoices before = choices;
    ScriptedRandom random;
    // Two dice per characteristic, three where the boon is on. STR is 1 + 2 = 3, DEX drops the
    // lowest of 6, 1, 5 for 11, and the four pairs after that give 6, 8, 10 and 12.
    script(random, {1, 2, /*DEX boon*/ 6, 1, 5, 3, 3, 4, 4, 5, 5, 6, 6});
    rollCharacteristics(choices);
    EXPECT_EQ(random.remainingInts(), 0u);
    // These are the bare dice totals. Background and career modifiers are added only by
    // finalCharacteristic, so storing them here would count them twice.
    EXPECT_EQ(choices.characteristics, (std::array<std::int64_t, 6>{3, 11, 6, 8, 10, 12}));
    // Putting the old characteristics back into a copy lets one comparison show that no other
    // field was touched.
    PackageChoices rest = choices;
    rest.characteristics = before.characteristics;
    EXPECT_EQ(rest, before);  // boons and choices stay
}

TEST_F(PackageRules, MergedSkills) {
    using Check = std::function<void(const std::vector<Skill>&)>;
    struct Case {
        std::string name;
        PackageChoices choices;
        Check check;
    };
    // Builds the choices and then applies the optional edit. An empty std::function tests as
    // false, so rows without an edit skip the call, which would otherwise throw.
    auto with = [](Background b, Career c, std::function<void(PackageChoices&)> more = {}) {
        PackageChoices choices = chosen(b, c);
        if (more)
            more(choices);
        return choices;
    };
    const std::vector<Case> cases{
        {"belter and scout", with(Background::belter, Career::scout),
         [](const auto& skills) {
             EXPECT_EQ(level(skills, "Vacc Suit"), 2);
             EXPECT_EQ(level(skills, "Jack-of-All-Trades"), 2);
             // A general entry at level 0 gives way once a specialised one of the same name is
             // held, as it would add nothing. Science stays below because nothing more specific
             // replaces it.
             EXPECT_EQ(level(skills, "Electronics"), std::nullopt);  // computers 1 is held
             EXPECT_EQ(level(skills, "Electronics", "computers"), 1);
             EXPECT_EQ(level(skills, "Science"), 0);  // no specialised Science
             EXPECT_EQ(level(skills, "Astrogation"), 1);
         }},
        {"scholar's two Science entries", with(Background::belter, Career::scholar),
         [](const auto& skills) {
             // Both career entries share one name and speciality, so their levels add up: 3 + 1 =
             // 4.
             EXPECT_EQ(level(skills, "Science", "any"), 4);
             EXPECT_EQ(level(skills, "Science"), std::nullopt);
         }},
        {"scholar bumped on Science|any",
         with(Background::belter, Career::scholar,
              [](PackageChoices& c) {
                  c.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
                  // A key is the name, then a bar and the speciality if there is one. Bumping
                  // stops at level 2 and works on the career entries before they merge: Science 3
                  // stays, Science 1 becomes 2, and the sum is 5.
                  c.bumpedCareerSkillKeys = {"Science|any", "Art"};
              }),
         [](const auto& skills) {
             EXPECT_EQ(level(skills, "Science", "any"), 5);
             EXPECT_EQ(level(skills, "Art"), 1);
         }},
        {"scholar maximized on Science|any",
         with(Background::belter, Career::scholar,
              [](PackageChoices& c) {
                  c.selectedCareerFinishOption = CareerFinishOption::maximizeSkill;
                  // Only the first entry with the key is raised: 3 becomes 4, and the second adds
                  // 1, giving 5. Raising the second instead would give 3 + 4 = 7.
                  c.maximizedCareerSkillKey = "Science|any";
              }),
         [](const auto& skills) { EXPECT_EQ(level(skills, "Science", "any"), 5); }},
        {"bump leaves level 2 alone",
         with(Background::belter, Career::agent,
              [](PackageChoices& c) {
                  c.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
                  // The limit of 2 applies to the career's level, not to the merged one.
                  // Investigate is already at 2 and stays, while Carouse goes from 1 to 2 in the
                  // career entry.
                  c.bumpedCareerSkillKeys = {"Investigate", "Carouse"};
              }),
         [](const auto& skills) {
             EXPECT_EQ(level(skills, "Investigate"), 2);
             EXPECT_EQ(level(skills, "Carouse"), 2);  // 0 + 1 + 1
         }},
        {"keys of the option not chosen do nothing",
         with(Background::belter, Career::agent,
              [](PackageChoices& c) {
                  // Keys may remain from an option picked earlier, so only the selected option
                  // decides which of them count.
                  c.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
                  c.bumpedCareerSkillKeys = {"Carouse"};
                  c.maximizedCareerSkillKey = "Stealth";
              }),
         [](const auto& skills) {
             EXPECT_EQ(level(skills, "Carouse"), 1);
             EXPECT_EQ(level(skills, "Stealth"), 1);
         }},
        {"maximize on an unknown key",
         with(Background::belter, Career::agent,
              [](PackageChoices& c) {
                  c.selectedCareerFinishOption = CareerFinishOption::maximizeSkill;
                  // A key the career does not offer must not create a new skill, so the size is
                  // compared with the same package without a finish option.
                  c.maximizedCareerSkillKey = "Pilot|starship";
              }),
         [](const auto& skills) {
             EXPECT_EQ(level(skills, "Pilot", "starship"), std::nullopt);
             EXPECT_EQ(skills.size(), packageSkills(chosen(Background::belter, Career::agent)).size());
         }},
        {"corsair and gunnerMechanic keep both Gunner entries",
         with(Background::belter, Career::corsair,
              [](PackageChoices& c) { c.selectedSkillPair = TravellerSkillPair::gunnerMechanic; }),
         [](const auto& skills) {
             // The general Gunner has level 1 here, so it is kept beside the specialised entry;
             // only a general entry at level 0 is dropped. The differing specialities also keep
             // the two from being added together.
             EXPECT_EQ(level(skills, "Gunner"), 1);
             EXPECT_EQ(level(skills, "Gunner", "any"), 1);
             EXPECT_EQ(level(skills, "Mechanic"), 2);  // background 0, career 1, pair 1
         }},
        {"no career",
         with(Background::belter, Career::scout, [](PackageChoices& c) { c.selectedCareer.reset(); }),
         [](const auto& skills) { EXPECT_TRUE(skills.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Skill> skills = packageSkills(c.choices);
        c.check(skills);
        // Checked for each row, so a raised or merged entry may not break the name order. Equal
        // names pass, since neither sorts before the other.
        EXPECT_TRUE(std::is_sorted(skills.begin(), skills.end(),
                                   [](const Skill& a, const Skill& b) { return byName(a, b); }));
    }
}

TEST_F(PackageRules, MergeKeepsTheFirstEntrysIdAndPlaceAmongEqualNames) {
    // spaceHabitat's Electronics (any) 1 comes first; the pair adds to it.
    PackageChoices choices = chosen(Background::spaceHabitat, Career::spacerCrew);
    choices.selectedSkillPair = TravellerSkillPair::engineerElectronics;
    const auto skills = packageSkills(choices);
    // Refers to the fourth entry of the table itself. The name is asserted next, so a reordered
    // table fails there with a clear message and not in the id search below.
    const Skill& first = backgroundSkills(Background::spaceHabitat)[3];
    ASSERT_EQ(first.name, "Electronics");
    const auto merged =
        std::find_if(skills.begin(), skills.end(), [&](const Skill& s) { return s.id == first.id; });
    ASSERT_NE(merged, skills.end());
    EXPECT_EQ(merged->rank, 3);  // background 1 + career 1 + pair 1
    // Equal names keep their merge order: Engineer (life support) before Engineer (any).
    std::vector<std::string> engineers;
    for (const Skill& skill : skills)
        if (skill.name == "Engineer")
            engineers.push_back(skill.speciality);
    // Sorting by speciality would put "any" first. Keeping merge order therefore needs a stable
    // sort that compares names only.
    EXPECT_EQ(engineers, (std::vector<std::string>{"life support", "any"}));
}

TEST_F(PackageRules, BenefitsAndTheirSummary) {
    struct Case {
        std::string name;
        Background background;
        Career career;
        std::optional<CareerFinishOption> finish;
        std::optional<MusteringBenefit> benefit;
        std::string text;
    };
    // The text runs rank, credits, items, contacts, allies, and leaves out parts that are absent
    // or zero. A count of one takes the singular. In the allyAndContacts row, spacerCommand's own
    // ally plus the benefit's one ally and two contacts gives "2 Contacts, 2 Allies".
    const std::vector<Case> cases{
        {"rank 4 for a career without rank", Background::developedWorld, Career::citizen,
         CareerFinishOption::leaveAtRankFour, MusteringBenefit::shipShare,
         "Rank 4, Cr40,000, Portable Computer, 1 Ship Share, 2 Contacts"},
        {"rank 4 replaces the career's", Background::fringe, Career::barbarian,
         CareerFinishOption::leaveAtRankFour, std::nullopt, "Rank 4, Cr2,000, Blade, Blade or Staff"},
        {"cash", Background::developedWorld, Career::noble, CareerFinishOption::maximizeSkill,
         MusteringBenefit::cash,
         "Minor noble title such as Knight, Dame, or Ritter, Cr210,000, Portable Computer, 3 Contacts"},
        {"allies and contacts", Background::waterWorld, Career::spacerCommand, std::nullopt,
         MusteringBenefit::allyAndContacts,
         "Rank 2 (lieutenant or 4th officer), Cr80,000, 2 Contacts, 2 Allies"},
        {"one of each", Background::waterWorld, Career::militaryOfficer, std::nullopt, std::nullopt,
         "Rank 2 (captain), Cr65,000, Gauss Pistol, 1 Contact"},
        {"one ally", Background::waterWorld, Career::militaryEnlisted, std::nullopt, std::nullopt,
         "Rank 2 (corporal), Cr30,000, Assault Rifle, 1 Ally"},
        {"combat implant", Background::belter, Career::performer, std::nullopt,
         MusteringBenefit::combatImplant, "Cr12,500, Vacc Suit, Combat Implant, 3 Contacts"},
        {"TAS", Background::belter, Career::performer, std::nullopt, MusteringBenefit::tasMembership,
         "Cr12,500, Vacc Suit, TAS Membership, 3 Contacts"},
        {"SOC+1 changes no benefit", Background::belter, Career::performer, std::nullopt,
         MusteringBenefit::socBonus, "Cr12,500, Vacc Suit, 3 Contacts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageChoices choices = chosen(c.background, c.career);
        choices.selectedCareerFinishOption = c.finish;
        choices.selectedMusteringBenefit = c.benefit;
        const auto benefits = packageBenefits(choices);
        // Stops the test before the optional is dereferenced, since a missing value would make the
        // next line undefined.
        ASSERT_TRUE(benefits);
        EXPECT_EQ(benefits->summaryText(), c.text);
    }
    EXPECT_EQ(packageBenefits(chosen(Background::belter, std::nullopt)), std::nullopt);
    EXPECT_EQ(packageBenefits(chosen(std::nullopt, Career::scout)), std::nullopt);
}

TEST_F(PackageRules, CreatableOnlyWithEveryChoiceAndACompleteFinish) {
    // Complete except for the finish option, which each row sets for itself. The first row leaves
    // it out and so shows that it is required.
    PackageChoices full = chosen(Background::belter, Career::scout);
    full.selectedSkillPair = TravellerSkillPair::survivalNavigation;
    full.selectedMusteringBenefit = MusteringBenefit::cash;
    struct Case {
        std::string name;
        std::function<void(PackageChoices&)> change;
        bool creatable;
    };
    const std::vector<Case> cases{
        {"no finish option", [](PackageChoices&) {}, false},
        {"rank 4",
         [](PackageChoices& c) { c.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour; }, true},
        {"maximize without a key",
         [](PackageChoices& c) { c.selectedCareerFinishOption = CareerFinishOption::maximizeSkill; }, false},
        {"maximize with a key",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::maximizeSkill;
             c.maximizedCareerSkillKey = "Astrogation";
         },
         true},
        {"bump without keys, a maximize key left over",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
             // The key belongs to the other option, so it does not make up for the empty bump
             // list.
             c.maximizedCareerSkillKey = "Astrogation";
         },
         false},
        {"bump with one key",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
             // One key is enough although the option offers three; an empty list is what blocks
             // creation.
             c.bumpedCareerSkillKeys = {"Carouse"};
         },
         true},
        {"no pair",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
             c.selectedSkillPair.reset();
         },
         false},
        {"no benefit",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
             c.selectedMusteringBenefit.reset();
         },
         false},
        {"no background",
         [](PackageChoices& c) {
             c.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
             c.selectedBackground.reset();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageChoices choices = full;
        c.change(choices);
        EXPECT_EQ(canCreate(choices), c.creatable);
        // Creation must agree with canCreate in each row. The dice are not scripted because only
        // the presence of a Traveller is compared, not its associates.
        EXPECT_EQ(createPackagedTraveller(choices).has_value(), c.creatable);
    }
}

TEST_F(PackageRules, NotesOfTheWorkedExample) {
    PackageChoices choices = chosen(Background::belter, Career::scout);
    choices.selectedCareerFinishOption = CareerFinishOption::maximizeSkill;
    choices.maximizedCareerSkillKey = "Pilot|starship";
    choices.selectedSkillPair = TravellerSkillPair::survivalNavigation;
    choices.selectedMusteringBenefit = MusteringBenefit::cash;
    // Two spaces before a newline are a hard line break in Markdown, so they belong to the
    // expected text, also after the last line. The benefit's title has "Cr100000" without
    // grouping, while the total is formatted for the locale as "Cr127,500".
    EXPECT_EQ(
        packageNotes(choices),
        "Created via Package-based Traveller Creation.  \n"
        "Background: Belter; Career: Scout  \n"
        "Career finish: Increase a career skill offered at level 1+ to level 4   \u2014 Pilot (starship)  \n"
        "Traveller Skills: Survival and Navigation  \n"
        "Mustering-out Benefit: Cr100000 in cash  \n"
        "Total benefits: Cr127,500, Vacc Suit, 3 Contacts  ");

    // Bumped keys are listed by their labels in the keys' code-point order; an unknown key as itself.
    choices.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
    choices.bumpedCareerSkillKeys = {"Investigate", "Electronics|computers", "Zero-G"};
    const std::string notes = packageNotes(choices);
    EXPECT_NE(
        notes.find("\nCareer finish: Increase 3 career skills by 1 each (to a maximum of level 2)   \u2014 "
                   "Electronics (computers), Investigate, Zero-G  \n"),
        std::string::npos)
        << notes;
    // The bump keys are still set, yet the line ends without a dash or skill list because this
    // option uses none.
    choices.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
    EXPECT_NE(packageNotes(choices).find(
                  "\nCareer finish: Leave the service at Rank 4 without gaining extra skills  "
                  "\nTraveller Skills:"),
              std::string::npos);
    // Notes need the complete selection, so clearing the pair gives an empty string and not a text
    // with a gap.
    choices.selectedSkillPair.reset();
    EXPECT_EQ(packageNotes(choices), "");
}

TEST_F(PackageRules, CareerSkillLabels) {
    // The label is looked up among the career's own skills. The agent has no such entry, so the
    // same key comes back unchanged, bar included.
    EXPECT_EQ(careerSkillLabel("Pilot|starship", Career::scout), "Pilot (starship)");
    EXPECT_EQ(careerSkillLabel("Astrogation", Career::scout), "Astrogation");
    EXPECT_EQ(careerSkillLabel("Pilot|starship", Career::agent), "Pilot|starship");
    // skillText adds the level after the name and optional speciality, which careerSkillLabel
    // leaves out.
    EXPECT_EQ(skillText(careerSkills(Career::administrator)[0]), "Admin 3");
    EXPECT_EQ(skillText(careerSkills(Career::administrator)[7]), "Electronics (computers) 1");
}

TEST_F(PackageRules, OfferedFinishingSkills) {
    std::vector<std::string> maximize, bump;
    for (const Skill& skill : skillsToMaximize(Career::agent))
        maximize.push_back(skillText(skill));
    for (const Skill& skill : skillsToBump(Career::agent))
        bump.push_back(skillText(skill));
    // Maximizing offers career entries from level 1 up, bumping those below level 2. Carouse 1 is
    // therefore in both lists, Investigate 2 only in the first and Advocate 0 only in the second.
    EXPECT_EQ(maximize,
              (std::vector<std::string>{"Carouse 1", "Deception 1", "Electronics (comms) 1", "Investigate 2",
                                        "Persuade 1", "Recon 1", "Stealth 1", "Streetwise 2"}));
    EXPECT_EQ(bump, (std::vector<std::string>{"Advocate 0", "Carouse 1", "Deception 1", "Drive 0",
                                              "Electronics (comms) 1", "Gun Combat 0", "Melee 0",
                                              "Persuade 1", "Recon 1", "Stealth 1"}));
}

TEST_F(PackageRules, SummaryLines) {
    PackageChoices choices = chosen(Background::belter, std::nullopt);
    EXPECT_EQ(summaryLines(choices),
              std::vector<std::string>{"Select both a background and a career package"});
    choices = chosen(Background::fringe, Career::corsair);
    // SOC is the only score typed here: 9 - 2 - 2 + 1 = 6 in the line below. The bonus shows up
    // there and not among the benefits.
    choices.value(Characteristic::soc) = 9;
    choices.selectedMusteringBenefit = MusteringBenefit::socBonus;
    const auto lines = summaryLines(choices);
    // Asserted before the lines are indexed, as a shorter result would be read out of bounds.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Age: 31");
    EXPECT_EQ(lines[1], "Characteristic: STR: 7, DEX: 9, END: 7, INT: 7, EDU: 5, SOC: 6");
    // Gun Combat 0 goes beside Gun Combat (any) 1; the two Melee keep their merge order.
    EXPECT_EQ(lines[2],
              "SKILLS: Athletics (dexterity) 2, Deception 1, Electronics (any) 1, Engineer 0, Explosives 0, "
              "Gambler 0, "
              "Gun Combat (any) 1, Gunner 1, Mechanic 1, Medic 0, Melee (unarmed) 1, Melee (any) 1, Recon 0, "
              "Stealth 0, Streetwise 0, Vacc Suit 2");
    EXPECT_EQ(lines[3],
              "BENEFITS: Rank 2 (corporal), Cr16,000, Blade, Submachinegun (or similar close combat "
              "weapon), 2 Contacts");
}

TEST_F(PackageRules, AssociatesBlockListsContactsBeforeAllies) {
    // No associates means no heading either, and a negative count is treated like zero.
    EXPECT_EQ(associatesNotes(0, 0), "");
    EXPECT_EQ(associatesNotes(-2, 0), "");
    ScriptedRandom random;
    // The dice must be queued in the order of the block, both contacts and then both allies. The
    // other way round, the sixes would go to the contacts.
    script(random, kPlainContact);
    script(random, kPlainContact);
    script(random, kPlainAlly);
    script(random, kPlainAlly);
    const std::string block = associatesNotes(2, 2);
    EXPECT_EQ(random.remainingInts(), 0u);
    const std::string contact =
        "**Contact** \u2014 Affinity 0 (None), Enmity 0 (None), Power 0 (Powerless), Influence 0 (No "
        "Influence)  ";
    const std::string ally =
        "**Ally** \u2014 Affinity 6 (Fanatical), Enmity 0 (None), Power 0 (Powerless), Influence 0 (No "
        "Influence)  ";
    // A no-break space keeps the otherwise blank line visible as a paragraph line, and the two
    // spaces after it force the break. One separator stands before each associate, none after the
    // last.
    const std::string separator = "\u00A0  \n";
    EXPECT_EQ(block, "\u00A0  \n\u00A0  \nAllies and Contacts:\u00A0  " + separator + contact + separator +
                         contact + separator + ally + separator + ally);
}

TEST_F(PackageRules, TheCreatedTraveller) {
    PackageChoices choices = chosen(Background::developedWorld, Career::spacerCommand);
    // Already rolled values, so the boons set next must change nothing but stay in the choices.
    // INT 9 and EDU 8 each rise by 1 to 10 and 9 through the modifiers; the other four stay as
    // they are.
    choices.characteristics = {2, 14, 7, 9, 8, 3};
    choices.boons = {true, false, false, false, false, true};
    choices.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
    choices.selectedSkillPair = TravellerSkillPair::pilotElectronics;
    choices.selectedMusteringBenefit = MusteringBenefit::tasMembership;

    ScriptedRandom random;
    script(random, kPlainAlly);  // the one ally of spacerCommand
    const std::optional<Traveller> made = createPackagedTraveller(choices);
    ASSERT_TRUE(made);
    EXPECT_EQ(random.remainingInts(), 0u);

    Traveller expected;
    // Random ids cannot be predicted, so they are copied from the result; the comparison at the
    // end then covers the remaining fields.
    expected.id = made->id;
    expected.age = 31;
    // Current scores start equal to the full ones, after modifiers.
    expected.str = expected.currentSTR = 2;
    expected.dex = expected.currentDEX = 14;
    expected.end = expected.currentEND = 7;
    expected.int_ = expected.currentINT = 10;
    expected.edu = expected.currentEDU = 9;
    expected.soc = expected.currentSOC = 3;
    // A second call gives equal skills, ids included, because merged entries take their ids from
    // tables that are built once.
    expected.skills = packageSkills(choices);
    // The background's item comes first and the benefit's after it. TAS membership is recorded
    // twice, as an item here and as the flag below.
    for (const char* item : {"Portable Computer", "TAS Membership"}) {
        Equipment equipment;
        equipment.name = item;
        expected.equipment.push_back(equipment);
    }
    ASSERT_EQ(made->equipment.size(), 2u);
    expected.equipment[0].id = made->equipment[0].id;
    expected.equipment[1].id = made->equipment[1].id;
    expected.cash = 85000;
    expected.training.id = made->training.id;
    // A blank line joins the notes and the associates block, whose heading says contacts too
    // although only an ally is listed.
    expected.notes = packageNotes(choices) +
                     "\n\n\u00A0  \n\u00A0  \nAllies and Contacts:\u00A0  \u00A0  \n**Ally** \u2014 Affinity "
                     "6 (Fanatical), "
                     "Enmity 0 (None), Power 0 (Powerless), Influence 0 (No Influence)  ";
    expected.tasMembership = true;
    EXPECT_EQ(*made, expected);
    // Fields the defaults could hide: fixed here.
    EXPECT_EQ(made->species, "Human");
    EXPECT_EQ(made->psi, 0);
    EXPECT_EQ(made->training.name, "");
    EXPECT_FALSE(made->npc);
    EXPECT_NE(
        made->notes.find("Total benefits: Rank 4, Cr85,000, Portable Computer, TAS Membership, 1 Ally  \n\n"),
        std::string::npos);

    // Each Traveller has ids of its own; a career without associates ends with the benefits line.
    choices.selectedCareer = Career::barbarian;
    choices.selectedMusteringBenefit = MusteringBenefit::cash;
    const auto other = createPackagedTraveller(choices);
    ASSERT_TRUE(other);
    EXPECT_NE(other->id, made->id);
    EXPECT_NE(other->training.id, made->training.id);
    EXPECT_EQ(other->notes, packageNotes(choices));
    EXPECT_FALSE(other->tasMembership);
}

TEST_F(PackageRules, ResetKeepsCharacteristicsBoonsAndAge) {
    PackageChoices choices = chosen(Background::belter, Career::scout);
    choices.characteristics = {1, 2, 3, 4, 5, 6};
    choices.boons[2] = true;
    choices.selectedCareerFinishOption = CareerFinishOption::bumpThreeSkills;
    choices.bumpedCareerSkillKeys = {"Carouse"};
    choices.maximizedCareerSkillKey = "Astrogation";
    choices.selectedSkillPair = TravellerSkillPair::brokerAdmin;
    choices.selectedMusteringBenefit = MusteringBenefit::cash;
    resetSelections(choices);
    // Starts from defaults and sets only the three fields that survive. Comparing the whole value
    // shows that both kinds of skill key are cleared along with the selections.
    PackageChoices expected;
    expected.characteristics = {1, 2, 3, 4, 5, 6};
    expected.boons[2] = true;
    expected.age = 31;
    EXPECT_EQ(choices, expected);
}

}  // namespace
}  // namespace orv::packages
