/*
 * Turns one world into Markdown by collecting finished lines in a list and joining them with
 * newlines at the very end. Two small helpers inside the sheet builder give the lines their shape:
 * one puts the value in code style, the other adds it as plain text after a bold label. The
 * descriptive texts come from the UWP reference functions, while tags, factions and notes add a
 * line only when there are some. The day length text is a function of its own because the world
 * window's rows use it too.
 */
#include "core/systems/WorldFactSheet.h"

#include "core/factions/Faction.h"
#include "core/model/DurationText.h"
#include "core/model/ExtendedHex.h"
#include "core/model/HexData.h"
#include "core/model/UWPReference.h"
#include "core/model/WorldData.h"
#include "core/universe/NameOrder.h"
#include "core/util/TextServices.h"

#include <array>
#include <utility>

namespace orv {

namespace {

// Puts the separator in front of each part but the first, so an empty list gives an empty string
// and a single part comes back unchanged.
std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

// "trade-hub" gives "Trade Hub": hyphens become spaces, each word capitalised.
std::string capitalisedWords(std::string_view raw) {
    std::string out;
    // Starts true so that the very first letter counts as the start of a word.
    bool wordStart = true;
    for (char c : raw) {
        if (c == '-')
            c = ' ';
        // A space is copied and marks the next character as a word start, so two hyphens in a row
        // give two spaces.
        if (c == ' ') {
            out += c;
            wordStart = true;
            continue;
        }
        // Only ASCII letters change case; a capital inside a word is lowered, so "high-TECH" gives
        // "High Tech". A digit is copied as it is but still ends the word start, so "3d" stays
        // "3d".
        if (c >= 'a' && c <= 'z' && wordStart)
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z' && !wordStart)
            c = static_cast<char>(c - 'A' + 'a');
        out += c;
        wordStart = false;
    }
    return out;
}

// Government tags and the reserved tag keep their stored spelling; the others go through
// capitalisedWords.
std::string tagText(WorldTag tag) {
    if (category(tag) == WorldTagCategory::government || tag == WorldTag::reserved)
        return std::string(toString(tag));
    return capitalisedWords(toString(tag));
}

}  // namespace

// The order of the tests matters: a world whose day equals its year also passes the second test,
// so the special text must be tried first. The comparison is exact, so a tide-locked world whose
// two lengths differ even slightly shows its duration with the suffix.
std::string dayLengthText(const WorldData& world) {
    if (world.tideLocked && world.dayLength == world.yearLength)
        return "Tide-locked (no day/night)";
    if (world.tideLocked)
        return standardDurationText(world.dayLength) + " (tide-locked)";
    return standardDurationText(world.dayLength);
}

std::string markdownSheet(const WorldData& world, std::int64_t belts, std::int64_t gasGiants,
                          const std::vector<Faction>& factions, std::string_view locationLabel,
                          const HexData& hex) {
    const UWP& uwp = world.uwp;
    const GalacticCoordinates& c = hex.coordinates;
    std::vector<std::string> lines;
    // Two spaces at the end of a line are a Markdown line break; without them the joined lines
    // would flow into one paragraph. The helper captures by reference and appends to the list, so
    // the order of the calls is the order of the sheet.
    const auto code = [&](std::string_view label, const std::string& content) {
        lines.push_back(std::string(label) + "\t`" + content + "`  ");
    };
    // No separator is added here, so each label passed in carries its own trailing space.
    const auto fact = [&](std::string_view label, const std::string& value) {
        lines.push_back(std::string(label) + value + "  ");
    };

    // Worlds with a population digit of 9 or more have their name in capitals.
    code("**WORLD**:", uwp.population >= 9 ? plainUppercased(world.displayName()) : world.displayName());
    // The brackets hold both sector labels run together, a hyphen and the subsector letter, all
    // taken from the hex's coordinates.
    code("**HEX**:", std::string(locationLabel) + " [" + GalacticCoordinates::sectorXLabel(c.sectorX) +
                         GalacticCoordinates::sectorYLabel(c.sectorY) + "-" + c.subsectorLetter() + "]");
    // After the UWP come three digits without spaces: population multiplier, belts, gas giants. A
    // multiplier of 5 with 1 belt and 3 gas giants reads "513". The last two are arguments because
    // the counts belong to the system, not the world.
    code("**UWP**:", uwpCodeString(uwp) + " " + eHexDigit(uwp.populationMultiplier) + eHexDigit(belts) +
                         eHexDigit(gasGiants) + " " + world.dayYearCode() + " [" + world.tradeCodesString() +
                         "]");
    fact("**Prevalent Race**: ", world.prevalentRace.description());
    fact("**Starport**: ", std::string(starportQuality(uwp)));
    fact("**Bases**: ", basesText(uwp));
    fact("**Size**: ", std::string(sizeDescription(uwp.size)));
    fact("**Density**: ", TextServices::formatDecimal(uwp.density, 0, 6) + " \u03c1\u2295");
    fact("**Gravity**: ", gravityText(uwp) + " G");
    fact("**Day length**: ", dayLengthText(world));
    fact("**Year length**: ", standardDurationText(world.yearLength));
    fact("**Atmosphere**: ", std::string(atmosphereDescription(uwp.atmosphere)));
    fact("**Pressure**: ", std::string(pressureText(uwp)));
    fact("**Gear Required**: ", std::string(gearRequired(uwp)));
    fact("**Hydrographics**: ", std::string(hydrographicsDescription(uwp.hydrographics)));
    fact("**Population**: ", populationText(uwp));
    fact("**Government**: ", std::string(governmentDescription(uwp)));
    fact("**Law Level**: ", std::string(lawLevelDescription(uwp.lawLevel)));
    fact("**Tech Level**: ", std::string(eraName(uwp.techLevel)));
    std::vector<std::string> classes;
    for (const TradeClass t : world.tradeClasses)
        classes.emplace_back(longName(t));
    // Written even without trade classes, which leaves the label with nothing after it, unlike the
    // tags and factions below.
    fact("**Trade Classes**: ", join(classes, ", "));
    if (!world.worldTags.empty()) {
        std::vector<std::string> tags;
        for (const WorldTag t : world.worldTags)
            tags.push_back(tagText(t));
        fact("**World Tags**: ", join(tags, ", "));
    }
    if (!factions.empty()) {
        std::vector<std::string> names;
        for (const Faction& f : factions)
            names.push_back(f.name + " (" + f.short_ + ")");
        fact("**Factions**: ", join(names, ", "));
    }
    // The notes start on a line of their own and are copied unchanged, so line breaks and Markdown
    // in them reach the sheet.
    if (!world.notes.empty())
        lines.push_back("**Notes**:\n" + world.notes + "  ");
    // The leading newline, added to the one from the join, leaves a blank line above the rule.
    // Without it Markdown would read the dashes as a heading underline for the text before them.
    lines.emplace_back("\n---\n");
    return join(lines, "\n");
}

}  // namespace orv
