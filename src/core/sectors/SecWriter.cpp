#include "core/sectors/SecWriter.h"

#include "core/model/ExtendedHex.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/SecRegionBlock.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace orv {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kStarsColumn = 58;

UChar32 firstCodePoint(std::string_view c) {
    std::int32_t i = 0;
    UChar32 cp = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(c.data()), i, static_cast<std::int32_t>(c.size()), cp);
    return cp;
}

UChar32 lastCodePoint(std::string_view c) {
    std::size_t start = c.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(c[start]) & 0xC0) == 0x80)
        --start;
    return firstCodePoint(c.substr(start));
}

bool joinsThePrevious(std::string_view c) {
    if (c.empty() || static_cast<unsigned char>(c[0]) < 0x80)
        return false;
    const auto kind = u_getIntPropertyValue(firstCodePoint(c), UCHAR_GRAPHEME_CLUSTER_BREAK);
    return kind == U_GCB_EXTEND || kind == U_GCB_SPACING_MARK || kind == U_GCB_ZWJ;
}

bool joinsTheNext(std::string_view c) {
    if (c.empty() || static_cast<unsigned char>(c.back()) < 0x80)
        return false;
    return u_getIntPropertyValue(lastCodePoint(c), UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_PREPEND;
}

// A line under construction: one cell per character column.
class ColumnLine {
public:
    explicit ColumnLine(std::size_t width) : cells_(width, " ") {}

    // Writes `text` from `column`, cut to `width` characters and to the line's end. A TAB is
    // written as a blank: in the first system line it would make readers take the file for a
    // tab-delimited table. A character that would join the blank before or after it into one
    // character (a combining mark first, a prepended mark last) is left out, so the blanks that
    // set the fields apart stay blanks.
    void put(std::size_t column, std::size_t width, std::string_view text) {
        const Graphemes chars(text);
        std::size_t at = column;
        for (std::size_t i = 0; i < chars.size() && at < column + width && at < cells_.size(); ++i) {
            const std::string_view c = chars[i];
            if ((at == column && column > 0 && joinsThePrevious(c)) || joinsTheNext(c))
                continue;
            cells_[at++] = c == "\t" ? std::string_view(" ") : c;
        }
    }

    // The cells joined, blanks at the end removed.
    std::string text() const {
        std::size_t end = cells_.size();
        while (end > 0 && cells_[end - 1] == " ")
            --end;
        std::string out;
        for (std::size_t i = 0; i < end; ++i)
            out += cells_[i];
        return out;
    }

private:
    std::vector<std::string_view> cells_;
};

std::string tradeCodes(const WorldData& world) {
    std::string codes;
    for (TradeClass tradeClass : world.tradeClasses) {
        if (!codes.empty())
            codes += ' ';
        codes += toString(tradeClass);
    }
    return codes;
}

using TravellerMapImporter::UnknownField;
using TravellerMapImporter::UnknownFields;

// The digit, or "?" when the file left it unknown and it still holds what that reads as.
std::string digitOrUnknown(std::int64_t value, const UnknownFields& unknown, UnknownField field) {
    return unknown.has(field) && value == 0 ? "?" : eHexDigit(value);
}

// The PBG as sector files count it: a main world of size 0 is one of the system's belts, which
// the imported system keeps apart from its other belts (not when its size was unknown).
std::string sectorPBG(const StarSystem& system, const WorldData& mainWorld, const UnknownFields& unknown) {
    const bool belt = mainWorld.uwp.size == 0 && !unknown.has(UnknownField::size);
    const std::int64_t belts = system.planetoidBelts + (belt ? 1 : 0);
    return digitOrUnknown(mainWorld.uwp.populationMultiplier, unknown, UnknownField::populationMultiplier) +
           digitOrUnknown(belts, unknown, UnknownField::belts) +
           digitOrUnknown(system.gasGiant, unknown, UnknownField::gasGiants);
}

// The text between the last "(" of the line that has a ")" after it and that ")".
std::optional<std::string_view> lastParenthesised(std::string_view line) {
    std::size_t open = line.rfind('(');
    while (open != std::string_view::npos) {
        const std::size_t close = line.find(')', open + 1);
        if (close != std::string_view::npos)
            return line.substr(open + 1, close - open - 1);
        if (open == 0)
            break;
        open = line.rfind('(', open - 1);
    }
    return std::nullopt;
}

// The line of the notes that begins "Allegiance: ".
std::optional<std::string_view> allegianceLine(std::string_view notes) {
    std::size_t at = 0;
    while (at < notes.size()) {
        const std::size_t end = std::min(notes.find('\n', at), notes.size());
        const std::string_view line = notes.substr(at, end - at);
        if (line.starts_with("Allegiance: "))
            return line;
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace

std::string secUWPText(const UWP& uwp, const UnknownFields& unknown) {
    std::string text = unknown.has(UnknownField::starport) && uwp.starport == Starport::typeX
                           ? std::string("?")
                           : std::string(code(uwp.starport));
    const std::pair<std::int64_t, UnknownField> digits[] = {
        {uwp.size, UnknownField::size},
        {uwp.atmosphere, UnknownField::atmosphere},
        {uwp.hydrographics, UnknownField::hydrographics},
        {uwp.population, UnknownField::population},
        {uwp.government, UnknownField::government},
        {uwp.lawLevel, UnknownField::lawLevel},
    };
    for (const auto& [digit, field] : digits)
        text += digitOrUnknown(digit, unknown, field);
    text += '-';
    text += unknown.has(UnknownField::techLevel) && uwp.techLevel == TechnologyLevel::ttl0
                ? std::string("?")
                : std::string(eHexCode(uwp.techLevel));
    return text;
}

std::string secZoneCode(const WorldData& world) {
    const auto has = [&](WorldTag tag) {
        return std::find(world.worldTags.begin(), world.worldTags.end(), tag) != world.worldTags.end();
    };
    if (has(WorldTag::redZone))
        return "R";
    if (has(WorldTag::amberZone))
        return "A";
    return " ";
}

std::string secAllegianceCode(std::string_view notes) {
    std::optional<std::string_view> code;
    if (const auto line = allegianceLine(notes))
        code = lastParenthesised(*line);
    if (!code) {
        const std::size_t open = notes.find('(');
        const std::size_t close = open == std::string_view::npos ? open : notes.find(')', open + 1);
        if (close != std::string_view::npos)
            code = notes.substr(open + 1, close - open - 1);
    }
    // A blank code would leave the column blank, and a reader would take the first star for it.
    if (!code || code->find_first_not_of(" \t") == std::string_view::npos)
        return "--";
    return std::string(Graphemes::prefix(*code, 2));
}

std::string secStarsText(const StarSystem& system) {
    std::string text;
    for (const Star& star : system.stars) {
        if (!text.empty())
            text += ' ';
        // A bare "D" reads back as K0 D, so only that white dwarf is written so.
        if (star.luminosity == LuminosityClass::D && star.spectralType == SpectralType::K &&
            star.temperature == 0) {
            text += 'D';
            continue;
        }
        text += toString(star.spectralType);
        text += std::to_string(star.temperature);
        text += ' ';
        text += toString(star.luminosity);
    }
    return text;
}

std::optional<std::string> secSystemLine(const HexData& hex) {
    const StarSystem& system = hex.starSystem;
    const std::optional<WorldData> world = system.mainWorld();
    if (!world)
        return std::nullopt;

    const UnknownFields unknown = TravellerMapImporter::unknownFieldsInNotes(world->notes);
    const std::string bases = codesString(world->uwp.bases);
    const std::size_t shift = bases.size() > 1 ? bases.size() - 1 : 0;
    ColumnLine line(kLineWidth + shift);
    const std::string hexCode = hex.coordinates.hexCode();
    const std::string uwp = secUWPText(world->uwp, unknown);
    const std::string remarks = tradeCodes(*world);
    const std::string zone = secZoneCode(*world);
    const std::string pbg = sectorPBG(system, *world, unknown);
    const std::string allegiance = secAllegianceCode(hex.notes);
    // A line that begins with "#" or "$" is a comment to every reader: such a name moves right.
    const bool commentLike = system.name.starts_with('#') || system.name.starts_with('$');
    line.put(commentLike ? 1 : 0, commentLike ? 12 : 13, system.name);
    line.put(14, 4, hexCode);
    line.put(19, 9, uwp);
    line.put(30, bases.size(), bases);
    line.put(32 + shift, 15, remarks);
    line.put(48 + shift, 1, zone);
    line.put(51 + shift, 3, pbg);
    line.put(55 + shift, 2, allegiance);

    std::string text = line.text();
    const std::string stars = secStarsText(system);
    if (stars.empty())
        return text;
    const std::size_t width = Graphemes::count(text);
    if (width < kStarsColumn + shift)
        text.append(kStarsColumn + shift - width, ' ');
    return text + stars;
}

std::string secExportText(const std::vector<HexData>& hexes, const std::optional<SectorInfo>& sector,
                          const std::vector<Region>& regions) {
    std::vector<const HexData*> pointers;
    pointers.reserve(hexes.size());
    for (const HexData& hex : hexes)
        pointers.push_back(&hex);
    return secExportSelection(std::move(pointers), sector, regions);
}

std::string secExportSelection(std::vector<const HexData*> sorted, const std::optional<SectorInfo>& sector,
                               const std::vector<Region>& regions) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const HexData* a, const HexData* b) {
        if (a->coordinates.column != b->coordinates.column)
            return a->coordinates.column < b->coordinates.column;
        return a->coordinates.row < b->coordinates.row;
    });

    std::string text;
    const auto addLine = [&text](std::string_view line) {
        text += line;
        text += '\n';
    };
    addLine("# " + (sector ? sector->name : std::string("Unknown Sector")));
    addLine("# Generated by Orvandel");
    addLine(kSecHeaderLine);
    addLine("#");
    for (const HexData* hex : sorted) {
        if (std::optional<std::string> line = secSystemLine(*hex))
            addLine(*line);
    }

    const std::vector<std::string> regionLines = secRegionLines(regions);
    if (!regionLines.empty()) {
        std::int64_t x = 0;
        std::int64_t y = 0;
        if (sector) {
            x = sector->sectorX;
            y = sector->sectorY;
        } else if (!sorted.empty()) {
            x = sorted.front()->coordinates.sectorX;
            y = sorted.front()->coordinates.sectorY;
        }
        addLine("#");
        addLine(kSecRegionBanner);
        addLine(secRegionSectorLine(x, y));
        for (const std::string& line : regionLines)
            addLine(line);
    }
    return text;
}

}  // namespace orv
