/*
 * Writes map regions as prefixed one-line JSON comments and reads them back, shifted into another
 * sector. On the way out, each region is checked for UTF-8, written by the JSON writer and
 * squeezed onto one line. On the way in, the text is split once; the sector line gives a single
 * offset, which is then applied to the hexes of each region that decodes. A region that fails in
 * either direction is dropped without an error, so the result can be shorter than the input.
 */
#include "core/sectors/SecRegionBlock.h"

#include "core/sectors/SectorText.h"
#include "core/util/CheckedMath.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/WholeNumber.h"

#include <simdjson.h>

#include <optional>
#include <utility>

namespace orv {

namespace {

// The writer indents; one line needs the same document without the white space between tokens.
std::string compactJson(std::string_view pretty) {
    std::string out;
    out.reserve(pretty.size());
    bool inString = false;
    bool escaped = false;
    for (char c : pretty) {
        if (inString) {
            out += c;
            // The character after a backslash never ends the string: in "a\"b c" the middle quote
            // is kept as text, so the blank after b survives. Without this flag the blank would be
            // taken for layout and lost.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r')
            continue;
        if (c == '"')
            inString = true;
        out += c;
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    return simdjson::validate_utf8(text.data(), text.size());
}

// Whether every text of the region is valid UTF-8 (the writer would otherwise replace bytes).
bool encodesExactly(const Region& region) {
    return isValidUtf8(region.name);
}

// The first line with the prefix decides: if it is malformed the search stops there and does not
// try a later one.
std::optional<std::pair<std::int64_t, std::int64_t>> sourceSector(
    const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        if (!line.starts_with(kSecRegionSectorPrefix))
            continue;
        const std::vector<std::string_view> pieces =
            splitAtBlanks(line.substr(kSecRegionSectorPrefix.size()));
        if (pieces.size() < 2)
            return std::nullopt;
        std::int64_t numbers[2] = {0, 0};
        // Pieces past the second are not used but must still be whole numbers: "3 2 7" gives 3 and
        // 2, while "3 2 x" gives nothing.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::optional<std::int64_t> number = parseWholeNumber(pieces[i]);
            if (!number)
                return std::nullopt;
            if (i < 2)
                numbers[i] = *number;
        }
        return std::make_pair(numbers[0], numbers[1]);
    }
    return std::nullopt;
}

// Shifts whole sectors only; the position within the sector stays as it was.
void move(GalacticCoordinates& hex, std::int64_t dX, std::int64_t dY) {
    hex.sectorX = wrappingAdd(hex.sectorX, dX);
    hex.sectorY = wrappingAdd(hex.sectorY, dY);
}

}  // namespace

std::vector<std::string> secRegionLines(const std::vector<Region>& regions) {
    std::vector<std::string> lines;
    for (const Region& region : regions) {
        if (!encodesExactly(region))
            continue;
        JsonWriter writer(JsonWriter::KeyOrder::AsWritten);
        writeJson(writer, region);
        Result<std::string> text = writer.finish();
        if (!text)
            continue;
        lines.push_back(std::string(kSecRegionPrefix) + compactJson(*text));
    }
    return lines;
}

std::string secRegionSectorLine(std::int64_t sectorX, std::int64_t sectorY) {
    return std::string(kSecRegionSectorPrefix) + std::to_string(sectorX) + " " + std::to_string(sectorY);
}

std::vector<Region> secImportRegions(std::string_view text, std::int64_t targetX, std::int64_t targetY) {
    const std::vector<std::string_view> lines = splitSectorLines(text);
    std::int64_t dX = 0;
    std::int64_t dY = 0;
    // Without a source sector both offsets stay 0 and the regions keep their coordinates. With
    // source 2 1 and target 5 1 the offset is 3 0, so an anchor in sector 2 1 lands in 5 1 and one
    // in 3 1 lands in 6 1; a region that spans sectors keeps its shape.
    if (const auto source = sourceSector(lines)) {
        dX = wrappingSub(targetX, source->first);
        dY = wrappingSub(targetY, source->second);
    }

    std::vector<Region> regions;
    for (std::string_view line : lines) {
        if (!line.starts_with(kSecRegionPrefix))
            continue;
        Result<Region> region = decodeJson(line.substr(kSecRegionPrefix.size()),
                                           [](const JsonValue& v) { return readRegion(v); });
        if (!region)
            continue;
        if (dX != 0 || dY != 0) {
            for (RegionAnchor& anchor : region->anchors)
                move(anchor.hex, dX, dY);
            // The label position is optional, but when present it has to move with the anchors or
            // it would stay behind in the source sector.
            if (region->labelCoordinates)
                move(*region->labelCoordinates, dX, dY);
        }
        regions.push_back(std::move(*region));
    }
    return regions;
}

}  // namespace orv
