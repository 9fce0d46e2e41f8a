/*
 * Checks the generator by scripting each die it draws, so a case's dice must stand in the exact
 * order of the rolls. That order is the degrees of the relationship, power, influence, the check
 * and, on a check of 8, a D66 entry with whatever rolls it causes. Small helpers build these
 * sequences and join them with `+`. `generate` runs one and fails if dice are left over;
 * `generateOne` also expects a single associate.
 */
#include "core/travellers/AssociateGenerator.h"

#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Relationship = AssociateRelationship;
using Dice = std::vector<std::int64_t>;

// Two dice with the given total (2 to 12).
Dice two(std::int64_t total) {
    // Keeps both faces within 1 to 6: a total of 7 gives 1 and 6, a total of 8 gives 2 and 6.
    return total <= 7 ? Dice{1, total - 1} : Dice{total - 6, 6};
}
// Joins in rolling order, so the operands cannot be swapped. The left side is taken by value,
// which lets a chain of `+` extend its own copy and leave shared constants such as `kPowerless`
// unchanged.
Dice operator+(Dice a, const Dice& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A D66 entry as its two dice.
Dice d66(std::int64_t entry) {
    return {entry / 10, entry % 10};
}
// 7 and 8 lie on either side of the threshold: a check of 7 ends the associate, a check of 8 goes
// on to a D66 roll.
const Dice kNoCheck = two(7);
const Dice kCheck = two(8);
// Power and influence 0 each.
const Dice kPowerless = two(2) + two(2);

// Runs the generator on exactly `dice`: every one is used, none is missing.
std::vector<GeneratedAssociate> generate(Relationship relationship, const Dice& dice) {
    // The generator is given no random source, so the script has to be alive while it runs.
    ScriptedRandom script;
    for (std::int64_t die : dice)
        script.ints({die});
    auto result = AssociateGenerator::generateAssociates(relationship);
    EXPECT_EQ(script.remainingInts(), 0u) << "dice left over";
    return result;
}

GeneratedAssociate generateOne(Relationship relationship, const Dice& dice) {
    auto result = generate(relationship, dice);
    EXPECT_EQ(result.size(), 1u);
    // `EXPECT_EQ` does not stop the test, and `front()` on an empty vector is undefined, hence the
    // blank associate for an empty result.
    return result.empty() ? GeneratedAssociate{} : result.front();
}

TEST(AssociateGenerator, RelationshipNamesAndRawValues) {
    EXPECT_EQ(title(Relationship::ally), "Ally");
    EXPECT_EQ(title(Relationship::enemy), "Enemy");
    for (Relationship relationship : kAssociateRelationships)
        EXPECT_EQ(associateRelationshipFromRawValue(rawValue(relationship)), relationship);
    EXPECT_EQ(rawValue(Relationship::rival), "rival");
    // Raw values are matched by case: "ally" is one, the title "Ally" is not.
    EXPECT_EQ(associateRelationshipFromRawValue("Ally"), std::nullopt);
    EXPECT_EQ(associateRelationshipFromRawValue(""), std::nullopt);
}

TEST(AssociateGenerator, DegreesOfEachTotalAndDie) {
    // Both tables are indexed by total − 2. A total of 8 is index 6, which gives degree 4 for
    // affinity or enmity but only 2 for power or influence.
    const std::int64_t from2D[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6};
    const std::int64_t powerFrom2D[] = {0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6};
    for (std::int64_t total = 2; total <= 12; ++total) {
        SCOPED_TRACE(total);
        EXPECT_EQ(AssociateGenerator::degreeFrom2D(total), from2D[total - 2]);
        ScriptedRandom script;
        for (std::int64_t die : two(total))
            script.ints({die});
        EXPECT_EQ(AssociateGenerator::rollPowerOrInfluence(), powerFrom2D[total - 2]);
    }
    // By relationship and die face 1 to 6 (D6 tables); 2D6 tables checked at both ends below.
    struct Case {
        Relationship relationship;
        std::int64_t affinity[6];
        // Enmity is rolled as a positive degree. A generated associate holds it negated, so a
        // contact's die of 6 gives 2 here and -2 in the tests below.
        std::int64_t enmity[6];
    };
    const Case cases[] = {
        {Relationship::contact, {0, 1, 1, 2, 2, 3}, {0, 0, 0, 1, 1, 2}},
        {Relationship::rival, {0, 0, 0, 1, 1, 2}, {0, 1, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        for (std::int64_t face = 1; face <= 6; ++face) {
            SCOPED_TRACE(std::string(title(c.relationship)) + " " + std::to_string(face));
            ScriptedRandom script;
            // One die for each call below: the first goes to affinity, the second to enmity.
            script.ints({face, face});
            EXPECT_EQ(AssociateGenerator::rollAffinity(c.relationship), c.affinity[face - 1]);
            EXPECT_EQ(AssociateGenerator::rollEnmity(c.relationship), c.enmity[face - 1]);
        }
    }
}

TEST(AssociateGenerator, EachRelationshipRollsItsOwnDegreesBeforeTheCheck) {
    struct Case {
        std::string name;
        Relationship relationship;
        Dice dice;
        std::int64_t affinity, enmity, power, influence;
    };
    // An ally rolls two dice for affinity and none for enmity, which is 0; an enemy does the
    // reverse. A contact or rival rolls one die for each, affinity first. For the contact, 6 and 6
    // give affinity 3 and enmity 2, a total of 9 gives power 3 and a total of 10 gives influence
    // 4.
    const std::vector<Case> cases{
        {"ally lowest", Relationship::ally, two(2) + two(6) + two(8) + kNoCheck, 0, 0, 1, 2},
        {"ally highest", Relationship::ally, two(12) + two(12) + two(5) + kNoCheck, 6, 0, 6, 0},
        {"enemy lowest", Relationship::enemy, two(2) + kPowerless + kNoCheck, 0, 0, 0, 0},
        {"enemy highest", Relationship::enemy, two(12) + kPowerless + kNoCheck, 0, -6, 0, 0},
        {"contact", Relationship::contact, Dice{6, 6} + two(9) + two(10) + kNoCheck, 3, -2, 3, 4},
        {"rival", Relationship::rival, Dice{6, 6} + two(11) + two(7) + kNoCheck, 2, -3, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratedAssociate associate = generateOne(c.relationship, c.dice);
        EXPECT_EQ(associate.relationship, c.relationship);
        EXPECT_EQ(associate.affinity, c.affinity);
        EXPECT_EQ(associate.enmity, c.enmity);
        EXPECT_EQ(associate.power, c.power);
        EXPECT_EQ(associate.influence, c.influence);
        EXPECT_TRUE(associate.characteristics.empty());                         // a check of 7 gives none
        EXPECT_EQ(associate.associateSummary().find('\n'), std::string::npos);  // the headline alone
    }
}

TEST(AssociateGenerator, TheCheckOfEightRollsOneCharacteristic) {
    const auto associate = generateOne(Relationship::ally, two(7) + kPowerless + kCheck + d66(32));
    EXPECT_EQ(associate.characteristics, std::vector<std::string>{"Belongs to an uncommon alien species."});
}

TEST(AssociateGenerator, DegreesStopAtTheirEndsAndTheTextIsStillAdded) {
    // An ally of affinity 6 gets entry 11; power 0 gets entry 22.
    auto raised = generateOne(Relationship::ally, two(12) + kPowerless + kCheck + d66(11));
    EXPECT_EQ(raised.affinity, 6);
    EXPECT_EQ(raised.characteristics,
              std::vector<std::string>{"Has reason to like the Traveller more than usual (Affinity +1)."});
    auto lowered = generateOne(Relationship::ally, two(7) + kPowerless + kCheck + d66(22));
    EXPECT_EQ(lowered.power, 0);
    EXPECT_EQ(lowered.characteristics,
              std::vector<std::string>{"Loses some of their power base (Power -1)."});
    // 44: power to 0 and enmity up, from a rival of power 5 and enmity 3.
    auto ruined = generateOne(Relationship::rival, Dice{1, 6} + two(11) + two(2) + kCheck + d66(44));
    EXPECT_EQ(ruined.power, 0);
    EXPECT_EQ(ruined.enmity, -4);
    EXPECT_EQ(ruined.characteristics.at(0),
              "Was ruined by misfortune caused by the Traveller (Power to 0, Enmity +1).");
}

// Entry 15 turns an ally into a contact and an enemy into a rival; entry 16 turns a contact into
// an ally and a rival into an enemy. The other relationships stay as they are and draw no further
// dice, though their text has the same wording.
TEST(AssociateGenerator, ModerateAndIntensifyRerollOnlyAChangedRelationship) {
    const std::string moderates = "The relationship moderates (now a ";
    const std::string intensifies = "The relationship intensifies (now a(n) ";
    const std::string rest = "; Affinity and Enmity rerolled).";
    struct Case {
        std::string name;
        Relationship relationship;
        Dice dice;  // the rerolls, from the new relationship's tables, come after the D66
        Relationship now;
        std::int64_t affinity, enmity;
        std::string text;
    };
    // In "15 enemy" the first total of 12 gives enmity 6. The new rival then rolls 6 and 1 on its
    // own tables, and the resulting affinity 2 and enmity 0 replace both old degrees.
    const std::vector<Case> cases{
        {"15 ally", Relationship::ally, two(12) + kPowerless + kCheck + d66(15) + Dice{6, 6},
         Relationship::contact, 3, -2, moderates + "Contact" + rest},
        {"15 enemy", Relationship::enemy, two(12) + kPowerless + kCheck + d66(15) + Dice{6, 1},
         Relationship::rival, 2, 0, moderates + "Rival" + rest},
        {"15 contact", Relationship::contact, Dice{6, 6} + kPowerless + kCheck + d66(15),
         Relationship::contact, 3, -2, moderates + "Contact" + rest},
        {"15 rival", Relationship::rival, Dice{4, 4} + kPowerless + kCheck + d66(15), Relationship::rival, 1,
         -2, moderates + "Rival" + rest},
        {"16 contact", Relationship::contact, Dice{1, 1} + kPowerless + kCheck + d66(16) + two(12),
         Relationship::ally, 6, 0, intensifies + "Ally" + rest},
        {"16 rival", Relationship::rival, Dice{1, 1} + kPowerless + kCheck + d66(16) + two(11),
         Relationship::enemy, 0, -5, intensifies + "Enemy" + rest},
        {"16 ally", Relationship::ally, two(7) + kPowerless + kCheck + d66(16), Relationship::ally, 3, 0,
         intensifies + "Ally" + rest},
        {"16 enemy", Relationship::enemy, two(5) + kPowerless + kCheck + d66(16), Relationship::enemy, 0, -2,
         intensifies + "Enemy" + rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto associate = generateOne(c.relationship, c.dice);
        EXPECT_EQ(associate.relationship, c.now);
        EXPECT_EQ(associate.affinity, c.affinity);
        EXPECT_EQ(associate.enmity, c.enmity);
        // Comparing the whole list also proves that the reroll adds no second entry.
        EXPECT_EQ(associate.characteristics, std::vector<std::string>{c.text});
        // The summary's bold name is the relationship now held.
        EXPECT_EQ(associate.associateSummary().rfind("**" + std::string(title(c.now)) + "**", 0), 0u);
    }
}

TEST(AssociateGenerator, RedefinedRelationshipsSwapTheirDegrees) {
    const std::string rest = "; Affinity and Enmity swapped).";
    struct Case {
        Relationship relationship;
        Dice degrees;
        Relationship now;
        std::int64_t affinity, enmity;
    };
    // The sizes change places while enmity keeps its negative sign: an ally of affinity 3 becomes
    // an enemy of enmity -3. The contact's 6 and 4 give 3 and 1, which become affinity 1 and
    // enmity -3, and it remains a contact. The rival's 4 and 6 give 1 and 3, which become affinity
    // 3 and enmity -1, and it turns into a contact.
    const Case cases[] = {
        {Relationship::ally, two(7), Relationship::enemy, 0, -3},
        {Relationship::enemy, two(5), Relationship::ally, 2, 0},
        {Relationship::contact, Dice{6, 4}, Relationship::contact, 1, -3},
        {Relationship::rival, Dice{4, 6}, Relationship::contact, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(title(c.relationship)));
        const auto associate = generateOne(c.relationship, c.degrees + kPowerless + kCheck + d66(64));
        EXPECT_EQ(associate.relationship, c.now);
        EXPECT_EQ(associate.affinity, c.affinity);
        EXPECT_EQ(associate.enmity, c.enmity);
        EXPECT_EQ(associate.characteristics.at(0),
                  "The relationship is completely redefined (now a(n) " + std::string(title(c.now)) + rest);
    }
}

// Entry 41 rerolls enmity and entry 42 affinity, both on the 2D6 table even for a contact, whose
// own tables use one die. That is how a total of 12 can give enmity 6 where the contact's die
// stops at 2. Sizes are compared without the sign: 6 beats 1, so -1 becomes -6.
TEST(AssociateGenerator, RerolledDegreesAreKeptOnlyWhenHigher) {
    struct Case {
        std::string name;
        std::int64_t entry;
        std::int64_t reroll;  // a 2D6 total
        std::int64_t affinity, enmity;
    };
    // A contact of affinity 2 and enmity 1 (dice 4 and 4).
    const std::vector<Case> cases{
        {"41 higher", 41, 12, 2, -6}, {"41 equal", 41, 3, 2, -1}, {"41 lower", 41, 2, 2, -1},
        {"42 higher", 42, 9, 4, -1},  {"42 equal", 42, 5, 2, -1}, {"42 lower", 42, 2, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto associate = generateOne(Relationship::contact,
                                           Dice{4, 4} + kPowerless + kCheck + d66(c.entry) + two(c.reroll));
        EXPECT_EQ(associate.affinity, c.affinity);
        EXPECT_EQ(associate.enmity, c.enmity);
        EXPECT_EQ(associate.characteristics.size(), 1u);
    }
}

TEST(AssociateGenerator, NewAssociatesFollowWithTheirOwnCheck) {
    // 46: power up, then an enemy (enmity 2D6 9, power 10, influence 11) whose own check
    // of 8 gives it entry 31.
    const auto withEnemy = generate(Relationship::ally, two(7) + two(6) + two(2) + kCheck + d66(46) + two(9) +
                                                            two(10) + two(11) + kCheck + d66(31));
    // `ASSERT` rather than `EXPECT`, because the lines below index the second associate and must
    // not run without it.
    ASSERT_EQ(withEnemy.size(), 2u);
    EXPECT_EQ(withEnemy[0].power, 2);
    EXPECT_EQ(withEnemy[0].characteristics.at(0),
              "Gained power at a third party's expense, who now blames the Traveller (Power +1); a new Enemy "
              "has appeared for both.");
    EXPECT_EQ(withEnemy[1].relationship, Relationship::enemy);
    EXPECT_EQ(withEnemy[1].affinity, 0);
    EXPECT_EQ(withEnemy[1].enmity, -4);
    EXPECT_EQ(withEnemy[1].power, 4);
    EXPECT_EQ(withEnemy[1].influence, 5);
    EXPECT_EQ(withEnemy[1].characteristics,
              std::vector<std::string>{"Belongs to an unusual cultural or religious group."});

    // 63 on equal affinity and enmity (a contact rolling 4 and 6: 2 and 2) brings a rival; on
    // enmity below affinity (an ally) a contact.
    const auto withRival = generate(Relationship::contact, Dice{4, 6} + kPowerless + kCheck + d66(63) +
                                                               Dice{1, 1} + kPowerless + kNoCheck);
    ASSERT_EQ(withRival.size(), 2u);
    EXPECT_EQ(withRival[0].characteristics.at(0),
              "Their own relationships begin to affect the Traveller; a new Rival has appeared.");
    EXPECT_EQ(withRival[1].relationship, Relationship::rival);
    const auto withContact = generate(
        Relationship::ally, two(7) + kPowerless + kCheck + d66(63) + Dice{1, 1} + kPowerless + kNoCheck);
    ASSERT_EQ(withContact.size(), 2u);
    EXPECT_EQ(withContact[0].characteristics.at(0),
              "Their own relationships begin to affect the Traveller; a new Contact has appeared.");
    EXPECT_EQ(withContact[1].relationship, Relationship::contact);
}

TEST(AssociateGenerator, NestedRollsRunDepthFirstInTheOrderRolled) {
    // 66 gives three rolls: 65 (two more: 31, 46 with an enemy that itself rolls 63 and
    // brings a rival), then 32, then 33. The extras come in the order they were made: the
    // enemy, then the rival it brought in.
    const Dice enemyOfTheEnemy = Dice{1, 1} + kPowerless + kNoCheck;               // a rival
    const Dice enemy = two(12) + kPowerless + kCheck + d66(63) + enemyOfTheEnemy;  // enmity 6 > affinity 0
    // The enemy's dice stand directly after entry 46 and before 32 and 33: a new associate is
    // rolled to its end, with any newcomer of its own, before the first one's remaining rolls go
    // on.
    const auto result = generate(Relationship::ally, two(7) + kPowerless + kCheck + d66(66) + d66(65) +
                                                         d66(31) + d66(46) + enemy + d66(32) + d66(33));
    ASSERT_EQ(result.size(), 3u);
    // Entries that only call for more rolls leave a text too, ahead of those they lead to. What
    // the enemy rolls does not show up here; it belongs to the enemy's own list.
    EXPECT_EQ(
        result[0].characteristics,
        (std::vector<std::string>{
            "Roll three more special characteristics.",
            "Roll two more special characteristics.",
            "Belongs to an unusual cultural or religious group.",
            "Gained power at a third party's expense, who now blames the Traveller (Power +1); a new Enemy "
            "has appeared for both.",
            "Belongs to an uncommon alien species.",
            "Is particularly unusual, such as an artificial intelligence or very alien being.",
        }));
    // Results are ordered by creation, so the rival stands behind the enemy that brought it in.
    EXPECT_EQ(result[1].relationship, Relationship::enemy);
    EXPECT_EQ(result[1].characteristics,
              std::vector<std::string>{
                  "Their own relationships begin to affect the Traveller; a new Rival has appeared."});
    EXPECT_EQ(result[2].relationship, Relationship::rival);
}

TEST(AssociateGenerator, SummaryText) {
    // The fields are set in the order relationship, affinity, enmity, power, influence,
    // characteristics; the summary names them in that order as well.
    GeneratedAssociate ally{Relationship::ally, 4, 0, 2, 0, {"Belongs to an uncommon alien species."}};
    // Two spaces before a newline are a Markdown line break, so the headline and each
    // characteristic get lines of their own. The last line ends in the two spaces without a
    // newline. The no-break space keeps the indent, as Markdown strips plain leading spaces.
    EXPECT_EQ(ally.associateSummary(),
              "**Ally** \u2014 Affinity 4 (Loyal friend), Enmity 0 (None), Power 2 (Useful), Influence 0 (No "
              "Influence)  \n\u00A0  \u2022 Belongs to an uncommon alien species.  ");
    // Enmity is printed with its sign, and several characteristics appear in stored order.
    GeneratedAssociate rival{Relationship::rival, 1, -2, 6, 3, {"a", "b"}};
    EXPECT_EQ(rival.associateSummary(),
              "**Rival** \u2014 Affinity 1 (Vaguely well inclined), Enmity -2 (Negatively inclined), Power 6 "
              "(Major "
              "Player), Influence 3 (Influential)  \n\u00A0  \u2022 a  \n\u00A0  \u2022 b  ");
}

}  // namespace
}  // namespace orv
