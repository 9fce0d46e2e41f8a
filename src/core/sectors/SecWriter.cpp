#include "core/sectors/SecWriter.h"

#include "core/model/ExtendedHex.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/SecRegionBlock.h"

#include <algorithm>

namespace orv {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kStarsColumn = 58;

// A line under construction: one cell per character column.
class ColumnLine {
public:
    explicit ColumnLine(std::size_t width) : cells_(width, " ") {}

    // Writes `text` from `column`, cut to `width` characters and to the line's end.
    void put(std::size_t column, std::size_t width, std::string_view text) {
        const Graphemes chars(text);
        for (std::size_t i = 0; i < chars.size() && i < width && column + i < cells_.size(); ++i)
            cells_[column + i] = chars[i];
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

// The PBG as sector files count it: a main world of size 0 is one of the system's belts, which
// the imported system keeps apart from its other belts.
std::string sectorPBG(const StarSystem& system, const WorldData& mainWorld) {
    const std::int64_t belts = system.planetoidBelts + (mainWorld.uwp.size == 0 ? 1 : 0);
    return eHexDigit(mainWorld.uwp.populationMultiplier) + eHexDigit(belts) + eHexDigit(system.gasGiant);
}

}  // namespace

std::string secUWPText(const UWP& uwp) {
    std::string text(code(uwp.starport));
    for (std::int64_t digit :
         {uwp.size, uwp.atmosphere, uwp.hydrographics, uwp.population, uwp.government, uwp.lawLevel})
        text += eHexDigit(digit);
    text += '-';
    text += eHexCode(uwp.techLevel);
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
    const std::size_t open = notes.find('(');
    if (open == std::string_view::npos)
        return "--";
    const std::size_t close = notes.find(')', open + 1);
    if (close == std::string_view::npos || close == open + 1)
        return "--";
    return std::string(Graphemes::prefix(notes.substr(open + 1, close - open - 1), 2));
}

std::string secStarsText(const StarSystem& system) {
    std::string text;
    for (const Star& star : system.stars) {
        if (!text.empty())
            text += ' ';
        if (star.luminosity == LuminosityClass::D) {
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

    const std::string bases = codesString(world->uwp.bases);
    const std::size_t shift = bases.size() > 1 ? bases.size() - 1 : 0;
    ColumnLine line(kLineWidth + shift);
    const std::string hexCode = hex.coordinates.hexCode();
    const std::string uwp = secUWPText(world->uwp);
    const std::string remarks = tradeCodes(*world);
    const std::string zone = secZoneCode(*world);
    const std::string pbg = sectorPBG(system, *world);
    const std::string allegiance = secAllegianceCode(hex.notes);
    line.put(0, 13, system.name);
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
