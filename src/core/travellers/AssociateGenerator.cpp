/*
 * Rolls an associate and works through what its special characteristics lead to. A Generation
 * keeps a Builder for each associate and a stack of tasks; a popped task may change its Builder,
 * push further tasks or do neither, and the work ends when the stack is empty. A finished
 * associate is handed to the Builder that brought it in, so the first Builder ends up with the
 * whole list of extras. Dice are drawn as the work goes along, so the order of statements and of
 * pushes decides which roll serves which purpose.
 */
#include "core/travellers/AssociateGenerator.h"

#include "core/model/Dice.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace orv::AssociateGenerator {

namespace {

using Relationship = AssociateRelationship;

// Two separate draws weight the total towards the middle: 7 comes from six of the 36 pairs, 2 and
// 12 from one each.
std::int64_t roll2D() {
    const std::int64_t first = Dice::d6();
    return first + Dice::d6();
}

// The associate while its rolls change it.
struct Builder {
    Relationship relationship = Relationship::contact;
    std::int64_t affinityDegree = 0;
    // Counted upwards from 0 to 6 like the other degrees, so that raise, lower and std::max work
    // on it unchanged; only record turns it negative.
    std::int64_t enmityDegree = 0;
    std::int64_t power = 0;
    std::int64_t influence = 0;
    std::vector<std::string> characteristics;
    // Associates this one brought in, each followed by those it brought in itself. They are not
    // part of record, so attach and run move them on separately.
    std::vector<GeneratedAssociate> extras;

    // Copies the current state and leaves the builder as it was. An enmity degree of 4 goes out as
    // -4, and 0 stays 0.
    GeneratedAssociate record() const {
        return {relationship, affinityDegree, -enmityDegree, power, influence, characteristics};
    }
};

// Stops at the top of the scale: 5 becomes 6, and 6 stays 6. The label tables have seven entries,
// so a degree must not pass 6.
void raise(std::int64_t& degree) {
    degree = std::min<std::int64_t>(degree + 1, 6);
}
// Stops at 0, so a degree never changes sign; a negative enmity degree would come out of record as
// a positive enmity.
void lower(std::int64_t& degree) {
    degree = std::max<std::int64_t>(degree - 1, 0);
}

// Draws for affinity, enmity, power and influence in that order. Affinity and enmity take two dice
// between them for each relationship (ally 2 and 0, contact and rival 1 and 1, enemy 0 and 2), so
// a new associate uses six dice.
Builder makeBuilder(Relationship relationship) {
    Builder builder;
    builder.relationship = relationship;
    builder.affinityDegree = rollAffinity(relationship);
    builder.enmityDegree = rollEnmity(relationship);
    builder.power = rollPowerOrInfluence();
    builder.influence = rollPowerOrInfluence();
    return builder;
}

// Moves the builder to another relationship and draws both degrees afresh from that relationship's
// tables, dropping earlier raises and losses. Power and influence do not depend on the
// relationship and are kept.
void rerollDegrees(Builder& builder, Relationship relationship) {
    // With no change of relationship no dice are drawn, and the degrees keep what earlier
    // characteristics did to them.
    if (builder.relationship == relationship)
        return;
    builder.relationship = relationship;
    builder.affinityDegree = rollAffinity(relationship);
    builder.enmityDegree = rollEnmity(relationship);
}

// What is still to be done, kept on an explicit stack (last in, first out) so that a long run
// of nested rolls costs memory rather than call depth. Popping in that order works everything
// depth-first, which is the order of the dice and of the extras.
struct Task {
    enum class Kind {
        check,         // 2D6: on 8+ one special characteristic for `builder`
        special,       // one roll on the D66 table for `builder`
        newAssociate,  // a new associate of `relationship`, to go among `builder`'s extras
        attach,        // `child` is complete: it and its extras join `builder`'s extras
    };
    Kind kind;
    // An index into builders_, not a pointer, because the vector may reallocate while the task
    // waits.
    std::size_t builder;
    // Read by attach only.
    std::size_t child = 0;
    // Read by newAssociate only; the other kinds leave it at its default.
    Relationship relationship = Relationship::contact;
};

// Serves a single run: run moves the extras out of the first builder and leaves the stack empty,
// so a second call would not roll again.
class Generation {
public:
    // The requested associate takes index 0, which run relies on when it collects the result. Its
    // basic dice are drawn here, before the first check.
    explicit Generation(Relationship relationship) {
        builders_.push_back(makeBuilder(relationship));
        tasks_.push_back({Task::Kind::check, 0});
    }

    std::vector<GeneratedAssociate> run() {
        while (!tasks_.empty()) {
            // The task is copied before the pop because perform may push, which can reuse or
            // reallocate the storage it was in.
            const Task task = tasks_.back();
            tasks_.pop_back();
            perform(task);
        }
        // By now each attach has been done, so the root's extras include the associates brought in
        // at any depth.
        Builder& root = builders_.front();
        std::vector<GeneratedAssociate> result;
        result.reserve(1 + root.extras.size());
        result.push_back(root.record());
        for (GeneratedAssociate& extra : root.extras)
            result.push_back(std::move(extra));
        return result;
    }

private:
    void perform(const Task& task) {
        switch (task.kind) {
            case Task::Kind::check:
                // Of the 36 pairs 15 reach 8 or more. A check that fails pushes nothing, which
                // ends this associate's characteristics.
                if (roll2D() >= 8)
                    tasks_.push_back({Task::Kind::special, task.builder});
                return;
            case Task::Kind::special:
                rollSpecialCharacteristic(task.builder);
                return;
            case Task::Kind::newAssociate: {
                // Builders are held by index: the list grows while earlier ones wait.
                const std::size_t child = builders_.size();
                builders_.push_back(makeBuilder(task.relationship));
                // The attach goes under the check, so it is popped only after everything the check
                // leads to. If builder 0 brings in 1 and 1 brings in 2, attach of 2 to 1 runs
                // first, then attach of 1 to 0.
                tasks_.push_back({Task::Kind::attach, task.builder, child});
                tasks_.push_back({Task::Kind::check, child});
                return;
            }
            case Task::Kind::attach: {
                Builder& child = builders_[task.child];
                GeneratedAssociate made = child.record();
                // No builder is added in this case, so the references to child and parent both
                // hold until it returns.
                std::vector<GeneratedAssociate> childExtras = std::move(child.extras);
                Builder& parent = builders_[task.builder];
                parent.extras.push_back(std::move(made));
                // The child goes in ahead of its own extras, which keeps the order of making: for
                // the chain 0, 1, 2 the root receives 1, then 2.
                for (GeneratedAssociate& extra : childExtras)
                    parent.extras.push_back(std::move(extra));
                return;
            }
        }
    }

    // Applies one D66 result to the builder and notes it as text. Effects on the builder happen at
    // once; further rolls and new associates are only pushed as tasks, so they see the builder as
    // this entry leaves it.
    void rollSpecialCharacteristic(std::size_t index) {
        // The first die is the tens digit, and a statement of its own fixes that order: 4 then 6
        // gives 46, not 64. Within one expression C++ would not say which die is drawn first.
        const std::int64_t tens = Dice::d6();
        const std::int64_t entry = tens * 10 + Dice::d6();
        // This reference stays valid because the function adds to tasks_ only, never to builders_.
        Builder& b = builders_[index];
        auto note = [&b](std::string text) { b.characteristics.push_back(std::move(text)); };
        // Pushes a task for the same builder. The 0 fills the child field, which neither kind used
        // here reads.
        auto also = [this, index](Task::Kind kind, Relationship relationship = Relationship::contact) {
            tasks_.push_back({kind, index, 0, relationship});
        };
        switch (entry) {
            case 11:
                raise(b.affinityDegree);
                note("Has reason to like the Traveller more than usual (Affinity +1).");
                return;
            case 12:
                raise(b.enmityDegree);
                lower(b.affinityDegree);
                note("Relations soured (Enmity +1, Affinity -1).");
                return;
            case 13:
                raise(b.affinityDegree);
                lower(b.enmityDegree);
                note("Something changed the relationship for the better (Affinity +1, Enmity -1).");
                return;
            case 14:
                raise(b.enmityDegree);
                note("An incident raised the Enmity between them (Enmity +1).");
                return;
            case 15: {
                // An ally becomes a contact and an enemy a rival; a contact or rival stays what it
                // is.
                Relationship moderated = b.relationship;
                if (moderated == Relationship::ally)
                    moderated = Relationship::contact;
                else if (moderated == Relationship::enemy)
                    moderated = Relationship::rival;
                rerollDegrees(b, moderated);
                note("The relationship moderates (now a " + std::string(title(b.relationship)) +
                     "; Affinity and Enmity rerolled).");
                return;
            }
            case 16: {
                // The reverse of entry 15: a contact becomes an ally and a rival an enemy, while
                // an ally or enemy has nowhere further to go.
                Relationship intensified = b.relationship;
                if (intensified == Relationship::contact)
                    intensified = Relationship::ally;
                else if (intensified == Relationship::rival)
                    intensified = Relationship::enemy;
                rerollDegrees(b, intensified);
                note("The relationship intensifies (now a(n) " + std::string(title(b.relationship)) +
                     "; Affinity and Enmity rerolled).");
                return;
            }
            case 21:
                raise(b.power);
                note("Gains in power (Power +1).");
                return;
            case 22:
                lower(b.power);
                note("Loses some of their power base (Power -1).");
                return;
            case 23:
                raise(b.influence);
                note("Gains influence (Influence +1).");
                return;
            case 24:
                lower(b.influence);
                note("Their influence is diminished (Influence -1).");
                return;
            case 25:
                raise(b.power);
                raise(b.influence);
                note("Gains in both power and influence (+1 each).");
                return;
            case 26:
                lower(b.power);
                lower(b.influence);
                note("Diminished in both power and influence (-1 each).");
                return;
            case 31:
                note("Belongs to an unusual cultural or religious group.");
                return;
            case 32:
                note("Belongs to an uncommon alien species.");
                return;
            case 33:
                note("Is particularly unusual, such as an artificial intelligence or very alien being.");
                return;
            case 34:
                note("Is actually an organisation, such as a political movement or modest-sized business.");
                return;
            case 35:
                note("Is a member of an organisation with a generally opposing view of the Traveller.");
                return;
            case 36:
                note(
                    "Is a questionable figure \u2014 criminal, pirate or disgraced noble \u2014 the "
                    "Traveller "
                    "will be judged by association.");
                return;
            case 41:
                // With an enmity degree of 3, a total of 6 gives 2 and leaves it at 3, while a
                // total of 11 gives 5 and replaces it.
                b.enmityDegree = std::max(b.enmityDegree, degreeFrom2D(roll2D()));
                note("Had a very bad falling-out with the Traveller (Enmity rerolled, kept if higher).");
                return;
            case 42:
                b.affinityDegree = std::max(b.affinityDegree, degreeFrom2D(roll2D()));
                note("Had a reconciliation with the Traveller (Affinity rerolled, kept if higher).");
                return;
            case 43:
                lower(b.power);
                note("Fell on hard times (Power -1).");
                return;
            case 44:
                // Set outright rather than lowered, whatever the power was before.
                b.power = 0;
                raise(b.enmityDegree);
                note("Was ruined by misfortune caused by the Traveller (Power to 0, Enmity +1).");
                return;
            case 45:
                raise(b.influence);
                raise(b.affinityDegree);
                note("Gained influence with the Traveller's help (Influence +1, Affinity +1).");
                return;
            case 46:
                raise(b.power);
                note(
                    "Gained power at a third party's expense, who now blames the Traveller (Power +1); a new "
                    "Enemy has appeared for both.");
                // The enemy is rolled in full as an associate of its own and joins this builder's
                // extras.
                also(Task::Kind::newAssociate, Relationship::enemy);
                return;
            case 51:
                note("Is missing under suspicious circumstances.");
                return;
            case 52:
                note("Is out of contact doing something interesting but not suspicious.");
                return;
            case 53:
                note("Is in desperate trouble and could use the Traveller's help.");
                return;
            case 54:
                note("Has had an unexpected run of good fortune lately.");
                return;
            case 55:
                note("Is in prison or otherwise trapped somewhere.");
                return;
            case 56:
                note("Is found or reported dead \u2014 this may not be the whole story.");
                return;
            case 61:
                note("Recently married or otherwise took on new life-changing responsibilities.");
                return;
            case 62:
                note(
                    "Was disowned by family, divorced, or otherwise suffered a negative life-changing "
                    "event.");
                return;
            case 63: {
                // Both are degrees of 0 or more here, so the comparison is between strengths. It
                // uses their values after earlier characteristics, and a tie brings a rival: 2
                // against 2, or 0 against 0.
                const Relationship brought =
                    b.enmityDegree < b.affinityDegree ? Relationship::contact : Relationship::rival;
                note("Their own relationships begin to affect the Traveller; a new " +
                     std::string(title(brought)) + " has appeared.");
                also(Task::Kind::newAssociate, brought);
                return;
            }
            case 64: {
                switch (b.relationship) {
                    case Relationship::ally:
                        b.relationship = Relationship::enemy;
                        break;
                    case Relationship::enemy:
                        b.relationship = Relationship::ally;
                        break;
                    case Relationship::contact:
                        break;
                    case Relationship::rival:
                        b.relationship = Relationship::contact;
                        break;
                }
                // Both degrees run from 0 to 6 here, so they can trade places without a change of
                // sign.
                std::swap(b.affinityDegree, b.enmityDegree);
                note("The relationship is completely redefined (now a(n) " +
                     std::string(title(b.relationship)) + "; Affinity and Enmity swapped).");
                return;
            }
            case 65:
                note("Roll two more special characteristics.");
                // The two tasks are popped one after the other. If the first brings in an
                // associate, that one is completed before the second is rolled.
                for (int i = 0; i < 2; ++i)
                    also(Task::Kind::special);
                return;
            case 66:
                note("Roll three more special characteristics.");
                // Each of these can land on 65 or 66 again. Over the 36 entries a roll adds (2 +
                // 3) / 36 further rolls on average, so chains tend to die out.
                for (int i = 0; i < 3; ++i)
                    also(Task::Kind::special);
                return;
            default:
                return;  // both digits are 1 to 6: every entry is above
        }
    }

    // Only ever appended to, so an index in a waiting task keeps naming the same associate.
    // Attached builders stay in place, emptied of their extras.
    std::vector<Builder> builders_;
    std::vector<Task> tasks_;
};

}  // namespace

// Totals outside 2 to 12 fall to the nearer end: anything lower gives 0, anything higher gives 6.
std::int64_t degreeFrom2D(std::int64_t total) {
    if (total <= 2)
        return 0;
    if (total <= 4)
        return 1;
    if (total <= 6)
        return 2;
    if (total <= 8)
        return 3;
    if (total <= 10)
        return 4;
    if (total == 11)
        return 5;
    return 6;
}

// The warmer the relationship, the higher the range: an ally can reach 6, a contact 3 and a rival
// 2, while an enemy has 0 without a die being drawn.
std::int64_t rollAffinity(AssociateRelationship relationship) {
    switch (relationship) {
        case Relationship::ally:
            return degreeFrom2D(roll2D());
        // A die of 1 gives 0, 2 or 3 gives 1, 4 or 5 gives 2, and 6 gives 3.
        case Relationship::contact: {
            const std::int64_t die = Dice::d6();
            return die == 1 ? 0 : die <= 3 ? 1 : die <= 5 ? 2 : 3;
        }
        case Relationship::rival: {
            const std::int64_t die = Dice::d6();
            return die <= 3 ? 0 : die <= 5 ? 1 : 2;
        }
        case Relationship::enemy:
            return 0;
    }
    return 0;
}

// The mirror of rollAffinity: ally and enemy trade tables, as do contact and rival. A change to
// one function's tables needs the matching change in the other to keep that symmetry.
std::int64_t rollEnmity(AssociateRelationship relationship) {
    switch (relationship) {
        case Relationship::ally:
            return 0;
        case Relationship::contact: {
            const std::int64_t die = Dice::d6();
            return die <= 3 ? 0 : die <= 5 ? 1 : 2;
        }
        case Relationship::rival: {
            const std::int64_t die = Dice::d6();
            return die == 1 ? 0 : die <= 3 ? 1 : die <= 5 ? 2 : 3;
        }
        case Relationship::enemy:
            return degreeFrom2D(roll2D());
    }
    return 0;
}

// Low totals are bunched together: up to 5 gives 0, and 6 or 7 gives 1.
std::int64_t rollPowerOrInfluence() {
    const std::int64_t total = roll2D();
    if (total <= 5)
        return 0;
    if (total <= 7)
        return 1;
    // From 8 on, each point of the total is worth one degree: 8 gives 2, 10 gives 4 and 12 gives
    // 6.
    if (total <= 12)
        return total - 6;
    return 6;
}

// Each call works on a fresh Generation, so no state passes from one call to the next except
// through the dice.
std::vector<GeneratedAssociate> generateAssociates(AssociateRelationship relationship) {
    return Generation(relationship).run();
}

}  // namespace orv::AssociateGenerator
