#pragma once
// Writing a sector as SEC text: a comment header, one fixed-column line per system with a main
// world, and the region block.

#include "core/model/HexData.h"
#include "core/model/SectorInfo.h"
#include "core/model/StarSystem.h"
#include "core/model/UWP.h"
#include "core/model/WorldData.h"
#include "core/regions/Region.h"
#include "core/sectors/UnknownValues.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The column header line (a comment; no reader uses it).
inline constexpr std::string_view kSecHeaderLine =
    "# Name          Hex  UWP       B  Remarks          Z PBG  A   Stars";

// The whole file: hexes sorted by column then row (stably), systems without a main world left
// out, the region block when some region gives a line. Lines end with a line feed.
std::string secExportText(const std::vector<HexData>& hexes, const std::optional<SectorInfo>& sector,
                          const std::vector<Region>& regions);
// The same for hexes held elsewhere (a selection of the universe's own, without copies).
std::string secExportSelection(std::vector<const HexData*> hexes, const std::optional<SectorInfo>& sector,
                               const std::vector<Region>& regions);

// The line of one hex, or none when its system has no main world. Fields start at fixed columns
// (user-perceived characters): name 0, hex 14, UWP 19, bases 30, remarks 32, zone 48, PBG 51,
// allegiance 55, stars 58 (a name that begins with "#" or "$" from column 1, so the line is no
// comment; TABs as blanks). Several base letters take more than column 30: every later field then
// moves right by the extra letters, so each stays set off by a blank. The PBG's belts count a
// main world of size 0, as the readers expect. A place the main world's notes name unknown
// (the import's "Unknown values: …" line) is written "?" while its value is still 0.
std::optional<std::string> secSystemLine(const HexData& hex);

// "A788899-C": starport, six extended-hex digits, "-", tech level; "?" for each of `unknown`
// whose value is still what an unknown place reads as (starport X, 0, TL 0).
std::string secUWPText(const UWP& uwp, const TravellerMapImporter::UnknownFields& unknown = {});
// "R" for a red zone, "A" for an amber zone, else a blank.
std::string secZoneCode(const WorldData& world);
// The first two characters of the code at the end of the notes' "Allegiance: name (code)" line
// (the last parentheses, so a name with parentheses of its own keeps its code), else inside the
// notes' first parentheses; "--" when there is none or it is blank.
std::string secAllegianceCode(std::string_view notes);
// "G2 V M5 D D": type and subtype, a blank and the class per star; a white dwarf with no type of
// its own (read from a bare "D" as K0 D) is "D" alone.
std::string secStarsText(const StarSystem& system);

}  // namespace orv
