/*
 * Turns the texts of one sector row into world values, tolerating odd characters: a UWP that is
 * too short is refused, while an unreadable digit becomes 0 and an unknown starport type X.
 * rowValue picks a field's text; parseUWP combines the UWP, bases and PBG texts, leaning on
 * parseBases and pbgDigit. Remark tokens and base characters that the typed parsers do not
 * recognise are collected by unmatchedRemarks and otherBases, and worldNotes joins them with the
 * extension fields. No state is kept between calls.
 */
#include "core/sectors/WorldRowFields.h"

#include "core/model/ExtendedHex.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/SectorText.h"
#include "core/util/Utf8.h"

#include <algorithm>
#include <utility>

namespace orv::TravellerMapImporter {

namespace {

// One character read as an extended-hex digit: ASCII digits and upper-case letters only.
std::int64_t digitValue(std::string_view character) {
    // A character outside ASCII takes several bytes, so it fails this test and reads as 0, as does
    // an empty view.
    if (character.size() != 1)
        return 0;
    const char c = character[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        return eHexValue(c);
    return 0;
}

bool isResearchStationVariant(std::string_view token) {
    return token.size() >= 3 && token.substr(0, 2) == "Rs";
}

void appendLine(std::string& notes, std::string_view line) {
    if (line.empty())
        return;
    if (!notes.empty())
        notes += '\n';
    notes += line;
}

}  // namespace

// The result is a view and not a copy, so the text behind the row's value must outlive it. An
// empty value counts as absent, so an empty "Bases" still lets "B" be tried.
std::string_view rowValue(const SectorRow& row, FieldNames names) {
    for (std::string_view name : names) {
        if (auto it = row.find(name); it != row.end() && !it->second.empty())
            return it->second;
    }
    return {};
}

std::optional<UWP> parseUWP(std::string_view text, std::string_view bases, std::string_view pbg) {
    const Graphemes chars(text);
    if (chars.size() < 7)
        return std::nullopt;
    UWP uwp;
    uwp.starport = starportFromCode(chars[0]).value_or(Starport::typeX);
    std::int64_t* const digits[] = {&uwp.size,       &uwp.atmosphere, &uwp.hydrographics,
                                    &uwp.population, &uwp.government, &uwp.lawLevel};
    // Places 1 to 6 follow the starport at place 0; the check for seven characters above keeps
    // these indexes in range.
    for (std::size_t i = 0; i < 6; ++i)
        *digits[i] = digitValue(chars[i + 1]);

    // The last piece between dashes that is not empty.
    std::string_view lastPiece;
    std::size_t start = 0;
    // For "A788899-C" the pieces are "A788899" and "C", so C is read. For "A788899-" the empty
    // last piece is skipped and the starport's A is read instead.
    while (start <= text.size()) {
        const std::size_t dash = std::min(text.find('-', start), text.size());
        if (dash > start)
            lastPiece = text.substr(start, dash - start);
        start = dash + 1;
    }
    uwp.techLevel = techLevelFromValue(digitValue(Graphemes::prefix(lastPiece, 1)));
    uwp.bases = parseBases(bases);
    uwp.populationMultiplier = pbgDigit(pbg, 0);
    uwp.density = 1.0;
    return uwp;
}

TechnologyLevel techLevelFromValue(std::int64_t value) {
    // The cast relies on the enumerators from ttl0 to TL22 being consecutive. A digit worth 33
    // gives TL22.
    const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, 22);
    return static_cast<TechnologyLevel>(static_cast<int>(TechnologyLevel::ttl0) + static_cast<int>(clamped));
}

BaseSet parseBases(std::string_view bases) {
    BaseSet set;
    for (char c : bases) {
        if (auto base = parseBase(std::string_view(&c, 1)))
            set.insert(*base);
    }
    return set;
}

std::int64_t pbgDigit(std::string_view pbg, std::size_t position) {
    if (isAscii(pbg))
        return position < pbg.size() ? digitValue(pbg.substr(position, 1)) : 0;
    return digitValue(Graphemes(pbg)[position]);
}

std::vector<TradeClass> parseTradeClasses(std::string_view remarks) {
    std::vector<TradeClass> classes;
    for (std::string_view token : splitAtBlanks(remarks)) {
        if (auto tradeClass = parseTradeClass(token)) {
            classes.push_back(*tradeClass);
        } else if (isResearchStationVariant(token)) {
            // parseTradeClass has refused this token, so unmatchedRemarks keeps it as well: the
            // world gets the class and its notes keep the exact code.
            classes.push_back(TradeClass::researchStation);
        }
    }
    return classes;
}

std::vector<WorldTag> zoneTags(std::string_view zone) {
    if (zone == "A" || zone == "a")
        return {WorldTag::amberZone};
    if (zone == "R" || zone == "r")
        return {WorldTag::redZone};
    return {};
}

std::string unmatchedRemarks(std::string_view remarks) {
    std::vector<std::string_view> unmatched;
    for (std::string_view token : splitAtBlanks(remarks))
        if (!parseTradeClass(token))
            unmatched.push_back(token);
    return joinWithBlanks(unmatched);
}

std::string otherBases(std::string_view bases) {
    std::string other;
    // Walks whole characters, where parseBases goes byte by byte, so that a character outside
    // ASCII reaches the notes unbroken.
    const Graphemes chars(bases);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string_view c = chars[i];
        if (parseBase(c) || Graphemes::isWhiteSpace(c))
            continue;
        other += c;
    }
    return other;
}

std::string worldNotes(std::string_view remarks, std::string_view bases, const SectorRow& row) {
    std::string notes;
    appendLine(notes, unmatchedRemarks(remarks));
    if (const std::string other = otherBases(bases); !other.empty())
        appendLine(notes, "Bases (other): " + other);
    const std::pair<std::string_view, FieldNames> extensions[] = {
        {"Importance", RowField::importance},
        {"Economic", RowField::economic},
        {"Cultural", RowField::cultural},
        {"Nobility", RowField::nobility},
        {"Resource Units", RowField::resourceUnits},
    };
    for (const auto& [label, names] : extensions) {
        const std::string_view value = rowValue(row, names);
        if (!value.empty())
            appendLine(notes, std::string(label) + ": " + std::string(value));
    }
    return notes;
}

}  // namespace orv::TravellerMapImporter
