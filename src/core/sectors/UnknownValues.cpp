/*
 * Finds which places of a world's UWP and PBG codes are marked unknown and words them as one line
 * for its notes. unknownFieldsOf reads the codes, unknownValuesNote writes the line, and
 * unknownFieldsInNotes turns such a line back into the same fields. Writer and reader share
 * kNotePrefix and kNames, so a word changed there leaves the reader unable to understand notes
 * written before.
 */
#include "core/sectors/UnknownValues.h"

#include "core/sectors/Graphemes.h"

#include <array>
#include <utility>

namespace orv::TravellerMapImporter {

namespace {

constexpr std::string_view kNotePrefix = "Unknown values: ";

// The order counts: the first kUWPFields entries form the UWP group and the rest the PBG group. No
// name may contain a comma followed by a blank, which separates the names in a note.
constexpr std::array<std::pair<UnknownField, std::string_view>, kUnknownFieldCount> kNames{{
    {UnknownField::starport, "starport"},
    {UnknownField::size, "size"},
    {UnknownField::atmosphere, "atmosphere"},
    {UnknownField::hydrographics, "hydrographics"},
    {UnknownField::population, "population"},
    {UnknownField::government, "government"},
    {UnknownField::lawLevel, "law level"},
    {UnknownField::techLevel, "tech level"},
    {UnknownField::populationMultiplier, "population multiplier"},
    {UnknownField::belts, "planetoid belts"},
    {UnknownField::gasGiants, "gas giants"},
}};
constexpr std::size_t kUWPFields = 8;  // the first eight names

bool isUnknownMark(std::string_view character, bool digitPlace) {
    return character == "?" || (digitPlace && character == "X");
}

// The tech level's place: the first character of the last piece between dashes.
std::string_view techLevelCharacter(std::string_view uwp, bool& afterDash) {
    // Empty pieces are passed over: "A867A69-8" gives "8" with afterDash true, while "A867A69-"
    // gives "A" from its first piece with afterDash false.
    std::string_view last;
    std::size_t start = 0;
    afterDash = false;
    while (start <= uwp.size()) {
        const std::size_t dash = std::min(uwp.find('-', start), uwp.size());
        if (dash > start) {
            last = uwp.substr(start, dash - start);
            afterDash = start > 0;
        }
        start = dash + 1;
    }
    return Graphemes::prefix(last, 1);
}

}  // namespace

UnknownFields unknownFieldsOf(std::string_view uwp, std::string_view pbg) {
    UnknownFields fields;
    if (uwp.find_first_of("?X") != std::string_view::npos) {
        const Graphemes chars(uwp);
        static constexpr UnknownField kDigits[] = {UnknownField::size,          UnknownField::atmosphere,
                                                   UnknownField::hydrographics, UnknownField::population,
                                                   UnknownField::government,    UnknownField::lawLevel};
        int unknownPlaces = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            if (isUnknownMark(chars[i + 1], true)) {
                fields.add(kDigits[i]);
                ++unknownPlaces;
            }
        }
        bool afterDash = false;
        const std::string_view techLevel = techLevelCharacter(uwp, afterDash);
        // An X with no dash before its piece counts only when all six digits are unknown too.
        if (isUnknownMark(techLevel, afterDash || unknownPlaces == 6)) {
            fields.add(UnknownField::techLevel);
            ++unknownPlaces;
        }
        // An X starport by itself is a value, not a gap: "X867A69-8" marks nothing, while
        // "XXXXXXX-X" has seven unknown places and so marks the starport as well.
        if (chars[0] == "?" || (chars[0] == "X" && unknownPlaces == 7))
            fields.add(UnknownField::starport);
    }
    if (pbg.find_first_of("?X") != std::string_view::npos) {
        const Graphemes chars(pbg);
        static constexpr UnknownField kDigits[] = {UnknownField::populationMultiplier, UnknownField::belts,
                                                   UnknownField::gasGiants};
        for (std::size_t i = 0; i < 3; ++i)
            if (isUnknownMark(chars[i], true))
                fields.add(kDigits[i]);
    }
    return fields;
}

// A group that is wholly unknown is named as one: all eight UWP fields and the gas giants give
// "Unknown values: UWP, gas giants". With nothing unknown the text is empty, without the prefix.
std::string unknownValuesNote(const UnknownFields& fields) {
    if (!fields.any())
        return {};
    std::string names;
    const auto append = [&names](std::string_view name) {
        if (!names.empty())
            names += ", ";
        names += name;
    };
    const auto all = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (!fields.has(kNames[i].first))
                return false;
        return true;
    };
    const auto group = [&](std::size_t from, std::size_t to, std::string_view whole) {
        if (all(from, to)) {
            append(whole);
            return;
        }
        for (std::size_t i = from; i < to; ++i)
            if (fields.has(kNames[i].first))
                append(kNames[i].second);
    };
    group(0, kUWPFields, "UWP");
    group(kUWPFields, kUnknownFieldCount, "PBG");
    return std::string(kNotePrefix) + names;
}

// Reads only the first line that starts with the prefix; names that are not in kNames are ignored.
// The names "UWP, gas giants" give back nine fields.
UnknownFields unknownFieldsInNotes(std::string_view notes) {
    UnknownFields fields;
    std::size_t at = 0;
    while (at < notes.size()) {
        const std::size_t end = std::min(notes.find('\n', at), notes.size());
        std::string_view line = notes.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(kNotePrefix))
            continue;
        line.remove_prefix(kNotePrefix.size());
        while (!line.empty()) {
            const std::size_t comma = std::min(line.find(", "), line.size());
            const std::string_view name = line.substr(0, comma);
            // The last name has no separator after it, so comma is the line's size and comma + 2
            // has to be clamped: remove_prefix past the end is undefined.
            line.remove_prefix(std::min(comma + 2, line.size()));
            if (name == "UWP" || name == "PBG") {
                const bool uwp = name == "UWP";
                for (std::size_t i = uwp ? 0 : kUWPFields; i < (uwp ? kUWPFields : kUnknownFieldCount); ++i)
                    fields.add(kNames[i].first);
                continue;
            }
            for (const auto& [field, text] : kNames)
                if (text == name)
                    fields.add(field);
        }
        break;
    }
    return fields;
}

}  // namespace orv::TravellerMapImporter
