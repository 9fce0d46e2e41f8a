/*
 * Turns lines of a column-layout sector listing into rows of nine named fields. The text's layout
 * gives the hex's column; a line is then cut into user-perceived characters, its four-digit runs
 * are tried as the hex, and the text after the hex is split into blank-separated tokens that are
 * sorted into fields by their shape and order. An empty row means "no system" throughout, so a
 * failed try moves on to the next run, and a line without a row is left out of the result.
 */
#include "core/sectors/ColumnRows.h"

#include "core/sectors/Graphemes.h"
#include "core/sectors/SectorText.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/Utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

namespace {

// Blanks between the PBG and the next token from which the allegiance columns count as blank:
// the layout sets the allegiance one blank after the PBG and the stars two after that.
constexpr std::size_t kBlankAllegianceGap = 3;

// The starts of every run of exactly four numeric characters, the one at `place` first.
std::vector<std::size_t> hexCandidates(const Graphemes& chars, std::size_t place) {
    std::vector<std::size_t> starts;
    bool atPlace = false;
    const std::size_t n = chars.size();
    std::size_t i = 0;
    while (i < n) {
        if (!Graphemes::isNumeric(chars[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && Graphemes::isNumeric(chars[end]))
            ++end;
        // A longer run gives no candidate, not even its first or last four digits: 12345 is
        // skipped whole.
        if (end - i == 4) {
            if (i == place)
                atPlace = true;
            else
                starts.push_back(i);
        }
        i = end;
    }
    if (atPlace) {
        starts.push_back(place);
        // Moves the last element to the front and keeps the order of the others: 3, 20, 14 becomes
        // 14, 3, 20.
        std::rotate(starts.rbegin(), starts.rbegin() + 1, starts.rend());
    }
    return starts;
}

// The row when the hex stands at `hex`, or an empty row when the rest is no system.
SectorRow rowWithHexAt(const Graphemes& chars, std::size_t hex, bool atPlace) {
    std::vector<std::string_view> tokens = splitAtBlanks(chars.slice(hex + 4));
    if (tokens.empty())
        return {};
    const std::string_view uwp = tokens.front();
    if (Graphemes::count(uwp) < 7 || !isAscii(uwp))
        return {};
    tokens.erase(tokens.begin());
    if (tokens.empty())
        return {};

    const auto firstPBG = [&](std::size_t from) {
        std::size_t at = from;
        while (at < tokens.size() && !isPBGToken(tokens[at]))
            ++at;
        return at;
    };
    std::size_t from = 0;
    // A single character right after the UWP is read as the bases, even when it is the only token
    // before the PBG; the zone then stays empty.
    if (Graphemes::count(tokens.front()) == 1 || isBaseLettersToken(tokens.front()))
        from = 1;
    std::size_t pbg = firstPBG(from);
    if (pbg == tokens.size() && from == 1) {
        // What looked like base letters was the PBG itself.
        from = 0;
        // Only a three-letter token such as CDE has both shapes. With it as the PBG, bases and
        // remarks stay empty.
        pbg = firstPBG(0);
    }
    if (pbg == tokens.size())
        return {};
    const std::string_view bases = from == 1 ? tokens.front() : std::string_view();

    std::vector<std::string_view> remarks(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                                          tokens.begin() + static_cast<std::ptrdiff_t>(pbg));
    std::string_view zone;
    // The zone must be taken off before the remarks are joined, or it would end up as their last
    // word.
    if (!remarks.empty() && Graphemes::count(remarks.back()) == 1) {
        zone = remarks.back();
        remarks.pop_back();
    }

    std::size_t rest = pbg + 1;
    std::string_view allegiance;
    if (rest < tokens.size()) {
        // Tokens are views into the line, and only blanks lie between them.
        const std::string_view p = tokens[pbg];
        const auto gap = static_cast<std::size_t>(tokens[rest].data() - (p.data() + p.size()));
        // For a hex at its place, one blank after the PBG makes the next token the allegiance,
        // while four blanks leave the allegiance empty and that token becomes the first star. For
        // a hex found elsewhere the columns say nothing, so the next token is the allegiance
        // whatever the gap.
        if (!atPlace || gap < kBlankAllegianceGap)
            allegiance = tokens[rest++];
    }
    const std::vector<std::string_view> stars(tokens.begin() + static_cast<std::ptrdiff_t>(rest),
                                              tokens.end());

    // The row gets its nine entries even where values are empty, so it can't be mistaken for the
    // empty row that stands for no system.
    SectorRow row;
    row.emplace("Name", trimBlanksAndTabs(chars.slice(0, hex)));
    row.emplace("Hex", chars.slice(hex, 4));
    row.emplace("UWP", uwp);
    row.emplace("Bases", bases);
    row.emplace("Remarks", joinWithBlanks(remarks));
    row.emplace("Zone", zone);
    row.emplace("PBG", tokens[pbg]);
    row.emplace("Allegiance", allegiance);
    row.emplace("Stars", joinWithBlanks(stars));
    return row;
}

}  // namespace

// One letter is not enough here; rowWithHexAt accepts a single character as bases by its own test.
// Order and repeats of the letters don't matter.
bool isBaseLettersToken(std::string_view token) {
    if (token.size() < 2)
        return false;
    for (char c : token)
        if (std::string_view("CDEKMNRSTVW").find(c) == std::string_view::npos)
            return false;
    return true;
}

bool isPBGToken(std::string_view token) {
    if (token.size() == 3 && isAscii(token)) {
        for (char c : token)
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '?'))
                return false;
        return true;
    }
    // An ASCII token of another length ends here, so only other scripts pay for the split into
    // characters.
    if (isAscii(token))
        return false;
    // Other scripts' digits.
    const Graphemes chars(token);
    if (chars.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!Graphemes::isNumeric(chars[i]))
            return false;
    return true;
}

SectorRow parseColumnRow(std::string_view line, std::size_t hexColumn) {
    if (line.empty() || line.front() == '#' || line.front() == '$')
        return {};
    const Graphemes chars(line);
    if (chars.size() < 4)
        return {};
    // With the hex's column at 14, a line that starts with "Depot 1234" and has 0140 at column 14
    // gives the candidates 14 and 6. The run at 14 is tried first, so the name keeps its digits.
    for (std::size_t hex : hexCandidates(chars, hexColumn)) {
        SectorRow row = rowWithHexAt(chars, hex, hex == hexColumn);
        if (!row.empty())
            return row;
    }
    return {};
}

// Uses the given column as it is and doesn't test the layout; parseColumnRows does that first and
// reads nothing from another layout.
NumberedRows readColumnRows(std::string_view text, std::size_t hexColumn) {
    NumberedRows rows;
    for (const SectorLine& line : numberedSectorLines(text)) {
        SectorRow row = parseColumnRow(line.text, hexColumn);
        if (!row.empty())
            rows.add(line.number, std::move(row));
    }
    return rows;
}

SectorRows parseColumnRows(std::string_view text) {
    const ColumnLayout layout = columnLayout(text);
    if (!layout.sec)
        return {};
    return readColumnRows(text, layout.hexColumn).rows;
}

}  // namespace orv::TravellerMapImporter
