#pragma once
// What the stat block shows of a Traveller, on screen and on the PDF sheet: the characteristic
// cells with their modifiers and current values, and the sections below them with every text
// they hold. The views only lay these out.

#include "core/util/BoundedNumber.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Skill;
struct Traveller;

enum class Characteristic { str, dex, end, int_, edu, soc, psi };
inline constexpr std::array<Characteristic, 7> kAllCharacteristics{
    Characteristic::str, Characteristic::dex, Characteristic::end, Characteristic::int_,
    Characteristic::edu, Characteristic::soc, Characteristic::psi};

std::string_view characteristicCode(Characteristic c);  // "STR" ... "PSI"
std::int64_t baseValue(const Traveller& t, Characteristic c);
std::int64_t currentValue(const Traveller& t, Characteristic c);
void setCurrentValue(Traveller& t, Characteristic c, std::int64_t value);

// STR to SOC, then PSI when its base value is 1 or more.
std::vector<Characteristic> shownCharacteristics(const Traveller& t);
// A characteristic opens with its current-value column when the current value is not the base.
bool opensWithCurrentValue(const Traveller& t, Characteristic c);

// The characteristic modifier of a current value: -3 at 0 and below, up to +3 from 15.
std::int64_t characteristicModifier(std::int64_t current);
// "+1", "0", "-2".
std::string modifierText(std::int64_t current);

// Widths of a characteristic cell in points: 70 closed; open, 135 with a stepper, else 100.
int characteristicCellWidth(bool open, bool editable);
// The current-value group: 60 points with a stepper, else 28.
int currentValueGroupWidth(bool editable);
// The stepper's range, 0 to the base value; none for a base below 0, which gets no stepper.
std::optional<BoundedNumber> currentValueRange(const Traveller& t, Characteristic c);

// One line of a section: a label at the left and a value at the right, and under it an
// optional detail line.
struct StatLine {
    std::string label;
    std::string value;
    std::string detail;

    friend bool operator==(const StatLine&, const StatLine&) = default;
};

enum class StatSectionKind { characteristics, skills, weapons, armour, equipment, augments, resources, finances,
                             training, notes };

struct StatSection {
    StatSectionKind kind = StatSectionKind::characteristics;
    std::string title;
    std::string trailing;  // the header's right-hand text
    int spacing = 4;       // points between the header and the lines
    std::vector<StatLine> lines;
    std::optional<std::string> markdown;  // the skills paragraph and the notes
    bool inset = true;                    // lines 8 points in from the sides (not training)

    friend bool operator==(const StatSection&, const StatSection&) = default;
};

// The sections in order, each only when it has something to show; the characteristics first.
std::vector<StatSection> statBlockSections(const Traveller& t);

// Sum of every skill's rank, and the limit 3 × (INT + EDU) of the base values.
std::int64_t totalRanks(const Traveller& t);
std::int64_t rankLimit(const Traveller& t);
// "TOTAL RANKS: 3 / 42".
std::string totalRanksText(const Traveller& t);
// "Pilot (Spacecraft) 2" between "**" when the rank is 2 or more or the skill is
// Jack-of-all-trades.
std::string skillEntry(const Skill& skill);
// The skills by name, their entries joined by ", ", and a full stop.
std::string skillsLine(const Traveller& t);
bool hasFinances(const Traveller& t);
// "Naval rank: 2 · Scout rank: 1", the ranks that are 1 or more.
std::string serviceRanksLine(const Traveller& t);

}  // namespace orv
