/*
 * Checks the functions that turn a Traveller into the text of a stat block. statBlockSections()
 * builds an ordered list of sections, each with a kind, a title, a spacing and its lines or
 * Markdown; the tests pick a section by kind and compare its contents. Smaller functions for
 * cells, skills, finances and ranks are also called directly at their limits. The locale is fixed
 * because money is printed with grouped digits.
 */
#include "core/travellers/TravellerStatBlock.h"

#include "TravellerFixtures.h"

#include "core/travellers/Traveller.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::richTraveller;

struct StatBlockFixture : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
};

std::vector<std::string> titles(const std::vector<StatSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        out.push_back(s.title);
    return out;
}

std::optional<StatSection> findSection(const std::vector<StatSection>& sections, StatSectionKind kind) {
    for (const auto& s : sections)
        if (s.kind == kind)
            return s;
    return std::nullopt;
}

// The section, which the test expects to be there.
StatSection sectionOf(const std::vector<StatSection>& sections, StatSectionKind kind) {
    // ADD_FAILURE marks the test failed yet lets it run on, and it works in a function that
    // returns a value, unlike the ASSERT macros. The blank section gives the caller something to
    // compare.
    auto found = findSection(sections, kind);
    if (!found)
        ADD_FAILURE() << "no section of kind " << static_cast<int>(kind);
    return found.value_or(StatSection{});
}

TEST_F(StatBlockFixture, ModifiersFollowTheCurrentValue) {
    struct Case {
        std::int64_t current;
        const char* text;
    };
    // The cases sit on the edges of the steps: 0 and below give -3, 2 is the last -2, 5 the last
    // -1, 8 the last 0, 11 the last +1 and 14 the last +2. From 15 it stays at +3, as 20 shows.
    const Case cases[] = {{-1, "-3"}, {-3, "-3"}, {0, "-3"}, {1, "-2"}, {2, "-2"}, {3, "-1"}, {5, "-1"}, {6, "0"},
                          {8, "0"},   {9, "+1"},  {11, "+1"}, {12, "+2"}, {14, "+2"}, {15, "+3"}, {20, "+3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(modifierText(c.current), c.text);
    }
    Traveller t;
    t.dex = 7;
    t.currentDEX = 15;  // the base stays in the code button, the modifier is of the current value
    EXPECT_EQ(modifierText(currentValue(t, Characteristic::dex)), "+3");
    EXPECT_EQ(baseValue(t, Characteristic::dex), 7);
}

TEST_F(StatBlockFixture, CellsShowPsiOnlyFromOneAndOpenWhereTheValueIsChanged) {
    Traveller plain;  // all 7, PSI 0
    EXPECT_EQ(shownCharacteristics(plain).size(), 6u);
    for (Characteristic c : kAllCharacteristics)
        EXPECT_FALSE(opensWithCurrentValue(plain, c)) << characteristicCode(c);
    plain.currentPSI = 2;  // PSI 0 stays hidden whatever its current value
    EXPECT_EQ(shownCharacteristics(plain).size(), 6u);

    Traveller t;
    t.psi = 1;
    t.currentPSI = 1;
    t.currentEND = 3;
    t.currentSOC = 9;  // above the base: shown as it is
    const auto shown = shownCharacteristics(t);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(characteristicCode(shown.back()), "PSI");
    std::vector<std::string> open;
    for (Characteristic c : shown)
        if (opensWithCurrentValue(t, c))
            open.emplace_back(characteristicCode(c));
    // END is below its base of 7 and SOC above it; a difference either way opens the cell. PSI
    // equals its base and stays closed.
    EXPECT_EQ(open, (std::vector<std::string>{"END", "SOC"}));

    // With the first argument false the width is 70 whatever the second is; with it true the
    // second chooses between 135 and 100.
    EXPECT_EQ(characteristicCellWidth(false, true), 70);
    EXPECT_EQ(characteristicCellWidth(false, false), 70);
    EXPECT_EQ(characteristicCellWidth(true, true), 135);
    EXPECT_EQ(characteristicCellWidth(true, false), 100);
}

TEST_F(StatBlockFixture, TheStepperRunsFromZeroToTheBaseAndABaseBelowZeroHasNone) {
    Traveller t;
    t.str = 0;
    t.dex = 9;
    t.end = -2;
    const auto range0 = currentValueRange(t, Characteristic::str);
    ASSERT_TRUE(range0.has_value());
    EXPECT_EQ(range0->minimum, 0);
    EXPECT_EQ(range0->maximum, 0);
    EXPECT_EQ(range0->stepped(0, +1), 0) << "a base of 0 allows only 0";
    EXPECT_FALSE(currentValueRange(t, Characteristic::end).has_value());

    const BoundedNumber range = *currentValueRange(t, Characteristic::dex);
    // The step is added first and the sum then held within 0 to 9: 9 + 1 gives 9, 0 - 1 gives 0,
    // and 12 - 1 = 11 gives 9.
    EXPECT_EQ(range.stepped(9, +1), 9);
    EXPECT_EQ(range.stepped(0, -1), 0);
    EXPECT_EQ(range.stepped(12, -1), 9) << "from above the base a step lands in range";
}

TEST_F(StatBlockFixture, ABlankTravellerShowsOnlyItsCharacteristics) {
    EXPECT_EQ(titles(statBlockSections(Traveller{})), std::vector<std::string>{"Characteristics"});
}

TEST_F(StatBlockFixture, EverySectionInOrderWithItsLines) {
    const Traveller t = richTraveller();
    const auto sections = statBlockSections(t);
    EXPECT_EQ(titles(sections), (std::vector<std::string>{"Characteristics", "Skills", "Weapons", "Armour",
                                                          "Equipment", "Augments", "Resources", "Finances",
                                                          "Training", "Notes"}));
    std::vector<int> spacing;
    for (const auto& s : sections)
        spacing.push_back(s.spacing);
    EXPECT_EQ(spacing, (std::vector<int>{6, 6, 4, 4, 6, 6, 4, 4, 4, 4}));

    const StatSection skills = sectionOf(sections, StatSectionKind::skills);
    EXPECT_EQ(skills.trailing, "TOTAL RANKS: 2 / 42");
    EXPECT_EQ(skills.markdown, "Admin 0, **Pilot (Spacecraft) 2**.");
    // The middle part of a line is the value, here damage, then protection for armour and price
    // for equipment; the last part is the details text.
    EXPECT_EQ(sectionOf(sections, StatSectionKind::weapons).lines,
              (std::vector<StatLine>{{"Snub Pistol", "3D-3", "Zero-G"}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::armour).lines,
              (std::vector<StatLine>{{"Vacc Suit", "+8", "TL12"}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::equipment).lines,
              (std::vector<StatLine>{{"Hand Computer", "Cr2500", "Computer/1"}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::augments).lines,
              (std::vector<StatLine>{{"Neural Comm", "", ""}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::resources).lines, (std::vector<StatLine>{{"Ship Share", "2", ""}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::finances).lines,
              (std::vector<StatLine>{{"Cash", "Cr12,500", ""}, {"Pension", "Cr2,000/month", ""}}));
    const StatSection training = sectionOf(sections, StatSectionKind::training);
    EXPECT_FALSE(training.inset);
    EXPECT_EQ(training.lines, (std::vector<StatLine>{{"Skill", "Engineer", ""}, {"Weeks Banked", "3", ""}}));
    const StatSection notes = sectionOf(sections, StatSectionKind::notes);
    EXPECT_EQ(notes.trailing, "Scout rank: 1");
    EXPECT_EQ(notes.markdown, "Owes *Marc* a favour.");
}

TEST_F(StatBlockFixture, SkillsTotalTheirRanksAndMarkTheHighAndJackOfAllTrades) {
    Traveller t;
    t.int_ = 8;
    t.edu = 6;
    // The ranks add up to 1 + 2 + 0 + 0 + 3 + 1 = 7. INT 8 and EDU 6 give the limit 42, three
    // times their sum. Ranks 2 and 3 come out bold and ranks 0 and 1 do not, except for
    // Jack-of-all-Trades, which is bold even at 0.
    t.skills = {{Uuid::random(), "Vacc Suit", "", 1, ""},
                {Uuid::random(), "Pilot", "", 2, ""},
                {Uuid::random(), "JACK-OF-ALL-TRADES", "", 0, ""},
                {Uuid::random(), "Admin", "", 0, ""},
                {Uuid::random(), "admin", "", 3, ""},
                {Uuid::random(), "Gun*ner", "Turret", 1, ""}};
    EXPECT_EQ(totalRanksText(t), "TOTAL RANKS: 7 / 42");
    // Code-point order: capitals first; the Markdown in a name is left for the renderer.
    EXPECT_EQ(skillsLine(t), "Admin 0, Gun*ner (Turret) 1, **JACK-OF-ALL-TRADES 0**, **Pilot 2**, Vacc Suit 1, "
                             "**admin 3**.");
    t.skills.clear();
    EXPECT_EQ(totalRanks(t), 0);

    Traveller extreme;  // saturates instead of overflowing
    extreme.int_ = INT64_MAX;
    // Adding 1 to the largest INT, or 5 to the largest rank, would be signed overflow, which is
    // undefined in C++; both results must stay at INT64_MAX.
    extreme.edu = 1;
    extreme.skills = {{Uuid::random(), "A", "", INT64_MAX, ""}, {Uuid::random(), "B", "", 5, ""}};
    EXPECT_EQ(rankLimit(extreme), INT64_MAX);
    EXPECT_EQ(totalRanks(extreme), INT64_MAX);
}

TEST_F(StatBlockFixture, FinancesShowWhenThereIsMoneyOrARank) {
    struct Case {
        const char* name;
        Traveller traveller;
        bool shown;
        std::vector<StatLine> lines;
    };
    // A salary counts only for an NPC; the same amount on a player's Traveller neither adds a row
    // nor brings up the section.
    Traveller salaried;
    salaried.salary = 1200;
    Traveller npcSalaried = salaried;
    npcSalaried.npc = true;
    Traveller ranked;
    ranked.navalRank = 2;
    Traveller indebted;
    // The fields are set in another order than the rows appear, so the expected lines show that
    // the stat block fixes the order. A negative debt still counts as money and prints as Cr-500.
    indebted.debt = -500;
    indebted.livingExpenses = 1000;
    indebted.monthlyPayment = 300;
    indebted.bank = 7;
    const Case cases[] = {
        {"nothing", Traveller{}, false, {}},
        {"a PC's salary alone", salaried, false, {}},
        {"an NPC's salary", npcSalaried, true, {{"Salary", "Cr1,200/month", ""}}},
        {"a rank alone: the header without rows", ranked, true, {}},
        {"rows in their order",
         indebted,
         true,
         {{"Bank", "Cr7", ""},
          {"Debt", "Cr-500", ""},
          {"Monthly Payment", "Cr300/month", ""},
          {"Living Expenses", "Cr1,000/month", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // hasFinances() and the section list must agree, so an unexpected section fails the test
        // just as a missing one does.
        EXPECT_EQ(hasFinances(c.traveller), c.shown);
        const auto finances = findSection(statBlockSections(c.traveller), StatSectionKind::finances);
        ASSERT_EQ(finances.has_value(), c.shown);
        if (finances) {
            EXPECT_EQ(finances->lines, c.lines);
        }
    }
}

TEST_F(StatBlockFixture, RanksShowInTheNotesHeaderOnlyWithNotes) {
    Traveller t;
    t.navalRank = 2;
    // The ranks line exists without notes, but it is shown in the Notes header, and a rank alone
    // does not bring up that section.
    EXPECT_EQ(serviceRanksLine(t), "Naval rank: 2");
    EXPECT_FALSE(findSection(statBlockSections(t), StatSectionKind::notes).has_value());
    t.notes = "x";
    EXPECT_EQ(sectionOf(statBlockSections(t), StatSectionKind::notes).trailing, "Naval rank: 2");
    t.scoutRank = 4;
    // Naval comes before scout, joined by a middle dot; a rank of 0 drops out together with the
    // dot.
    EXPECT_EQ(serviceRanksLine(t), "Naval rank: 2 \u00B7 Scout rank: 4");
    t.navalRank = 0;
    EXPECT_EQ(serviceRanksLine(t), "Scout rank: 4");
}

TEST_F(StatBlockFixture, TrainingAndGearRowsLeaveOutWhatIsEmpty) {
    Traveller t;
    t.training.name = "Medic";
    t.training.speciality = "never shown";
    // Entered as Torch then Rope but listed as Rope then Torch, since the rows are sorted by name.
    // A price of 0 leaves the value empty, while 1 gives Cr1.
    t.equipment = {{Uuid::random(), "Torch", "", 1}, {Uuid::random(), "Rope", "", 0}};
    t.weapons = {{Uuid::random(), "Club", "", ""}};
    const auto sections = statBlockSections(t);
    EXPECT_EQ(sectionOf(sections, StatSectionKind::training).lines, (std::vector<StatLine>{{"Skill", "Medic", ""}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::equipment).lines,
              (std::vector<StatLine>{{"Rope", "", ""}, {"Torch", "Cr1", ""}}));
    EXPECT_EQ(sectionOf(sections, StatSectionKind::weapons).lines, (std::vector<StatLine>{{"Club", "", ""}}));
}

}  // namespace
}  // namespace orv
