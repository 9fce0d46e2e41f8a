#include "core/sectors/ColumnRows.h"

#include "core/sectors/Graphemes.h"
#include "core/sectors/SectorText.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/Utf8.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

namespace {

// Where the hex starts: the first run of exactly four numeric characters.
std::optional<std::size_t> hexStart(const Graphemes& chars) {
    const std::size_t n = chars.size();
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        bool run = true;
        for (std::size_t k = i; k < i + 4 && run; ++k)
            run = Graphemes::isNumeric(chars[k]);
        if (!run)
            continue;
        if (i > 0 && Graphemes::isNumeric(chars[i - 1]))
            continue;
        if (i + 4 < n && Graphemes::isNumeric(chars[i + 4]))
            continue;
        return i;
    }
    return std::nullopt;
}

bool isNumericToken(std::string_view token, std::size_t length) {
    const Graphemes chars(token);
    if (chars.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (!Graphemes::isNumeric(chars[i]))
            return false;
    return true;
}

}  // namespace

bool isBaseLettersToken(std::string_view token) {
    if (token.size() < 2)
        return false;
    for (char c : token)
        if (std::string_view("CDEKMNRSTVW").find(c) == std::string_view::npos)
            return false;
    return true;
}

SectorRow parseColumnRow(std::string_view line) {
    if (line.empty() || line.front() == '#' || line.front() == '$')
        return {};
    const Graphemes chars(line);
    if (chars.size() < 4)
        return {};
    const std::optional<std::size_t> hex = hexStart(chars);
    if (!hex)
        return {};

    std::vector<std::string_view> tokens = splitAtBlanks(chars.slice(*hex + 4));
    if (tokens.empty())
        return {};
    const std::string_view uwp = tokens.front();
    if (Graphemes::count(uwp) < 7 || !isAscii(uwp))
        return {};
    tokens.erase(tokens.begin());
    if (tokens.empty())
        return {};

    std::string_view bases;
    if (Graphemes::count(tokens.front()) == 1 || isBaseLettersToken(tokens.front())) {
        bases = tokens.front();
        tokens.erase(tokens.begin());
    }
    if (tokens.empty())
        return {};

    std::size_t pbg = 0;
    while (pbg < tokens.size() && !isNumericToken(tokens[pbg], 3))
        ++pbg;
    if (pbg == tokens.size())
        return {};

    std::vector<std::string_view> remarks(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(pbg));
    std::string_view zone;
    if (!remarks.empty() && Graphemes::count(remarks.back()) == 1) {
        zone = remarks.back();
        remarks.pop_back();
    }
    const std::string_view allegiance = pbg + 1 < tokens.size() ? tokens[pbg + 1] : std::string_view();
    const std::vector<std::string_view> stars(
        tokens.begin() + static_cast<std::ptrdiff_t>(std::min(pbg + 2, tokens.size())), tokens.end());

    SectorRow row;
    row.emplace("Name", trimBlanksAndTabs(chars.slice(0, *hex)));
    row.emplace("Hex", chars.slice(*hex, 4));
    row.emplace("UWP", uwp);
    row.emplace("Bases", bases);
    row.emplace("Remarks", joinWithBlanks(remarks));
    row.emplace("Zone", zone);
    row.emplace("PBG", tokens[pbg]);
    row.emplace("Allegiance", allegiance);
    row.emplace("Stars", joinWithBlanks(stars));
    return row;
}

SectorRows parseColumnRows(std::string_view text) {
    SectorRows rows;
    for (std::string_view line : splitSectorLines(text)) {
        SectorRow row = parseColumnRow(line);
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace orv::TravellerMapImporter
