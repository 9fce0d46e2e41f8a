/*
 * Works out what a Traveller's stat block says, without drawing anything. The first group of
 * functions maps a Characteristic to its fields, modifier, cell widths and stepper range. The
 * second turns skills, gear, money and notes into texts, which statBlockSections gathers into an
 * ordered list of sections. Apart from setCurrentValue, the functions only read the Traveller, and
 * the sections hold their own copies of its strings.
 */
#include "core/travellers/TravellerStatBlock.h"

#include "core/travellers/Traveller.h"
#include "core/util/CheckedMath.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace orv {

namespace {

// `items` in name order (stable), each name normalised once rather than in every comparison.
template <class T>
std::vector<const T*> byNameOrder(const std::vector<T>& items) {
    // Holds pointers into `items` to avoid copying the records, so the vector must neither change
    // nor go away while the result is in use.
    std::vector<std::pair<std::string, const T*>> keyed;
    keyed.reserve(items.size());
    for (const T& item : items)
        keyed.emplace_back(TextServices::normalized(item.name), &item);
    // Compares the keys only. Items whose normalised names are equal keep the order they have in
    // the record; comparing whole pairs would order them by address.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const T*> sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, item] : keyed)
        sorted.push_back(item);
    return sorted;
}

std::string credits(std::int64_t amount) {
    return "Cr" + TextServices::formatInteger(amount);
}

// Adds no line for 0, while a negative amount is still shown.
void addMoney(StatSection& section, const char* label, std::int64_t amount, const char* suffix) {
    if (amount != 0)
        section.lines.push_back({label, credits(amount) + suffix, {}});
}

StatSection section(StatSectionKind kind, const char* title, int spacing) {
    StatSection s;
    s.kind = kind;
    s.title = title;
    s.spacing = spacing;
    return s;
}

}  // namespace

// This switch and the three below have no default case, so a compiler that checks enum switches
// can point out a new Characteristic left out here. The return after the switch serves only a
// value outside the enum.
std::string_view characteristicCode(Characteristic c) {
    switch (c) {
        case Characteristic::str: return "STR";
        case Characteristic::dex: return "DEX";
        case Characteristic::end: return "END";
        case Characteristic::int_: return "INT";
        case Characteristic::edu: return "EDU";
        case Characteristic::soc: return "SOC";
        case Characteristic::psi: return "PSI";
    }
    return "";
}

std::int64_t baseValue(const Traveller& t, Characteristic c) {
    switch (c) {
        case Characteristic::str: return t.str;
        case Characteristic::dex: return t.dex;
        case Characteristic::end: return t.end;
        case Characteristic::int_: return t.int_;
        case Characteristic::edu: return t.edu;
        case Characteristic::soc: return t.soc;
        case Characteristic::psi: return t.psi;
    }
    return 0;
}

std::int64_t currentValue(const Traveller& t, Characteristic c) {
    switch (c) {
        case Characteristic::str: return t.currentSTR;
        case Characteristic::dex: return t.currentDEX;
        case Characteristic::end: return t.currentEND;
        case Characteristic::int_: return t.currentINT;
        case Characteristic::edu: return t.currentEDU;
        case Characteristic::soc: return t.currentSOC;
        case Characteristic::psi: return t.currentPSI;
    }
    return 0;
}

// Stores the value as given, without limiting it to the base value; the limits come from
// currentValueRange, which a caller has to apply itself.
void setCurrentValue(Traveller& t, Characteristic c, std::int64_t value) {
    switch (c) {
        case Characteristic::str: t.currentSTR = value; return;
        case Characteristic::dex: t.currentDEX = value; return;
        case Characteristic::end: t.currentEND = value; return;
        case Characteristic::int_: t.currentINT = value; return;
        case Characteristic::edu: t.currentEDU = value; return;
        case Characteristic::soc: t.currentSOC = value; return;
        case Characteristic::psi: t.currentPSI = value; return;
    }
}

std::vector<Characteristic> shownCharacteristics(const Traveller& t) {
    // Dropping the last element drops PSI only because it stands last in kAllCharacteristics; a
    // characteristic added after it would break this.
    std::vector<Characteristic> shown(kAllCharacteristics.begin(), kAllCharacteristics.end() - 1);
    if (t.psi >= 1)
        shown.push_back(Characteristic::psi);
    return shown;
}

// Any difference counts, so a current value above the base opens the cell just as a reduced one
// does.
bool opensWithCurrentValue(const Traveller& t, Characteristic c) {
    return currentValue(t, c) != baseValue(t, c);
}

std::int64_t characteristicModifier(std::int64_t current) {
    // Below 0 is off the table; it reads as the bottom row, not as the last one.
    if (current <= 0) return -3;
    // Each test relies on the ones before it having returned, so their order matters: 7 fails the
    // tests up to 5 and stops at 8, giving 0, while 15 passes them all and gives 3.
    if (current <= 2) return -2;
    if (current <= 5) return -1;
    if (current <= 8) return 0;
    if (current <= 11) return 1;
    if (current <= 14) return 2;
    return 3;
}

std::string modifierText(std::int64_t current) {
    const std::int64_t modifier = characteristicModifier(current);
    // Only a positive modifier needs its sign added, since to_string already writes the minus: 9
    // gives "+1", 7 gives "0" and 1 gives "-2".
    return (modifier > 0 ? "+" : "") + std::to_string(modifier);
}

int characteristicCellWidth(bool open, bool editable) {
    if (!open)
        return 70;
    return editable ? 135 : 100;
}

int currentValueGroupWidth(bool editable) {
    return editable ? 60 : 28;
}

// A base of 0 still has a range, 0 to 0; only a negative base, whose upper end would lie below the
// lower, has none.
std::optional<BoundedNumber> currentValueRange(const Traveller& t, Characteristic c) {
    const std::int64_t base = baseValue(t, c);
    if (base < 0)
        return std::nullopt;
    return BoundedNumber{0, base, 1};
}

std::int64_t totalRanks(const Traveller& t) {
    std::int64_t total = 0;
    for (const Skill& skill : t.skills)
        total = saturatingAdd(total, skill.rank);
    return total;
}

std::int64_t rankLimit(const Traveller& t) {
    // Uses the base INT and EDU, so a temporary loss in the current values doesn't lower the
    // limit. INT 8 and EDU 6 give 3 × 14 = 42.
    return saturatingMul(3, saturatingAdd(t.int_, t.edu));
}

std::string totalRanksText(const Traveller& t) {
    return "TOTAL RANKS: " + std::to_string(totalRanks(t)) + " / " + std::to_string(rankLimit(t));
}

std::string skillEntry(const Skill& skill) {
    // The skill is recognised by its lowercased name, so its capitals don't matter but its hyphens
    // do. It is marked at any rank, even 0, where other skills need 2.
    const bool marked = skill.rank >= 2 || TextServices::rootLowercased(skill.name) == "jack-of-all-trades";
    const std::string marker = marked ? "**" : "";
    std::string entry = marker + skill.name;
    if (!skill.speciality.empty())
        entry += " (" + skill.speciality + ")";
    // The closing marker follows the rank, so the name, speciality and rank all stand inside one
    // bold span in Markdown.
    entry += " " + std::to_string(skill.rank) + marker;
    return entry;
}

// Without skills this would give a lone full stop; statBlockSections calls it only when there are
// some.
std::string skillsLine(const Traveller& t) {
    std::string line;
    for (const Skill* skill : byNameOrder(t.skills)) {
        if (!line.empty())
            line += ", ";
        line += skillEntry(*skill);
    }
    return line + ".";
}

bool hasFinances(const Traveller& t) {
    // Amounts are compared with 0 instead of tested for being positive, so a negative balance
    // counts too. A salary counts only for an NPC, matching the Salary line in statBlockSections.
    return t.cash != 0 || t.bank != 0 || t.debt != 0 || t.pension != 0 || t.monthlyPayment != 0 ||
           t.livingExpenses != 0 || t.navalRank > 0 || t.scoutRank > 0 || (t.npc && t.salary != 0);
}

std::string serviceRanksLine(const Traveller& t) {
    std::string line;
    if (t.navalRank >= 1)
        line = "Naval rank: " + std::to_string(t.navalRank);
    // The separator depends on whether a naval rank was written, so a scout rank on its own starts
    // the line without one.
    if (t.scoutRank >= 1)
        line += (line.empty() ? "" : " \u00B7 ") + std::string("Scout rank: ") + std::to_string(t.scoutRank);
    return line;
}

// The order of the blocks below is the order in which the sections appear, so moving a block moves
// its section.
std::vector<StatSection> statBlockSections(const Traveller& t) {
    std::vector<StatSection> sections;
    // Added even for a blank Traveller and without lines: the values of the cells come from the
    // characteristic functions above, not from this section.
    sections.push_back(section(StatSectionKind::characteristics, "Characteristics", 6));

    if (!t.skills.empty()) {
        StatSection s = section(StatSectionKind::skills, "Skills", 6);
        s.trailing = totalRanksText(t);
        // Skills become one Markdown paragraph instead of lines, because the bold markers from
        // skillEntry have to be interpreted.
        s.markdown = skillsLine(t);
        sections.push_back(std::move(s));
    }
    if (!t.weapons.empty()) {
        StatSection s = section(StatSectionKind::weapons, "Weapons", 4);
        for (const Weapon* w : byNameOrder(t.weapons))
            s.lines.push_back({w->name, w->damage, w->details});
        sections.push_back(std::move(s));
    }
    if (!t.armour.empty()) {
        StatSection s = section(StatSectionKind::armour, "Armour", 4);
        for (const Armour* a : byNameOrder(t.armour))
            s.lines.push_back({a->name, a->protection, a->details});
        sections.push_back(std::move(s));
    }
    // Shared by equipment and augments, which both have a name, price and effect. A price below 1
    // leaves the value empty, so an unpriced item doesn't read "Cr0"; a price of 500 reads
    // "Cr500".
    const auto priced = [](const auto* item) {
        return StatLine{item->name, item->price >= 1 ? "Cr" + std::to_string(item->price) : "", item->effect};
    };
    if (!t.equipment.empty()) {
        StatSection s = section(StatSectionKind::equipment, "Equipment", 6);
        for (const Equipment* e : byNameOrder(t.equipment))
            s.lines.push_back(priced(e));
        sections.push_back(std::move(s));
    }
    if (!t.augments.empty()) {
        StatSection s = section(StatSectionKind::augments, "Augments", 6);
        for (const Augment* a : byNameOrder(t.augments))
            s.lines.push_back(priced(a));
        sections.push_back(std::move(s));
    }
    if (!t.resources.empty()) {
        StatSection s = section(StatSectionKind::resources, "Resources", 4);
        for (const Resource* r : byNameOrder(t.resources))
            s.lines.push_back({r->name, std::to_string(r->value), {}});
        sections.push_back(std::move(s));
    }
    if (hasFinances(t)) {
        StatSection s = section(StatSectionKind::finances, "Finances", 4);
        // addMoney skips zero amounts, so no line needs a check of its own here. Only the
        // recurring amounts carry "/month".
        addMoney(s, "Cash", t.cash, "");
        addMoney(s, "Bank", t.bank, "");
        addMoney(s, "Debt", t.debt, "");
        addMoney(s, "Pension", t.pension, "/month");
        addMoney(s, "Monthly Payment", t.monthlyPayment, "/month");
        addMoney(s, "Living Expenses", t.livingExpenses, "/month");
        if (t.npc)
            addMoney(s, "Salary", t.salary, "/month");
        sections.push_back(std::move(s));
    }
    // The skill name decides on the whole section: banked weeks and study periods are not shown
    // while no skill is being trained.
    if (!t.training.name.empty()) {
        StatSection s = section(StatSectionKind::training, "Training", 4);
        s.inset = false;
        s.lines.push_back({"Skill", t.training.name, {}});
        if (t.weeks >= 1)
            s.lines.push_back({"Weeks Banked", std::to_string(t.weeks), {}});
        if (t.studyPeriod >= 1)
            s.lines.push_back({"Study Periods", std::to_string(t.studyPeriod), {}});
        sections.push_back(std::move(s));
    }
    if (!t.notes.empty()) {
        StatSection s = section(StatSectionKind::notes, "Notes", 4);
        s.trailing = serviceRanksLine(t);
        // The notes are passed on unchanged as Markdown, so any markup typed into them takes
        // effect where they are shown.
        s.markdown = t.notes;
        sections.push_back(std::move(s));
    }
    return sections;
}

}  // namespace orv
