#pragma once
// The import screen's form: what the referee typed and chose, what an import asks the service
// for, and every text the screen shows.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

// What one import asks for, read from the form when Import is pressed.
struct ImportRequest {
    std::string sectorName;  // trimmed of white space and line breaks
    std::string subsector;   // empty for the whole sector
    std::string milieu;
    bool importWorlds = true;
    bool importRoutes = true;
    bool importLabels = true;
    bool importBorders = true;
    friend bool operator==(const ImportRequest&, const ImportRequest&) = default;
};

// What the merge does, read from the form when the merge starts.
struct MergeOptions {
    bool importWorlds = true;
    bool importRoutes = true;
    bool importLabels = true;
    bool importBorders = true;
    bool overwriteExisting = false;
    bool generateAdditionalWorlds = false;
    bool createRaceFactions = false;
    friend bool operator==(const MergeOptions&, const MergeOptions&) = default;
};

// The service's requests, in the order an import makes them.
enum class ImportStep { coordinates, allegiances, sectorRows, metadata };

// The requests an import makes: the position, the allegiance names when worlds, routes or
// borders are wanted, the worlds when they are wanted, and the metadata always.
std::vector<ImportStep> plannedSteps(const ImportRequest& request);
// "Asking for the worlds (3 of 4)…"
std::string progressText(ImportStep step, std::size_t number, std::size_t count);

struct TravellerMapImportForm {
    static constexpr std::string_view kDefaultMilieu = "M1105";

    std::string sectorName;
    std::string subsector;  // empty for the whole sector, else "A" to "P"
    std::string milieu{kDefaultMilieu};
    bool overwriteExisting = false;
    bool generateAdditionalWorlds = false;
    bool createRaceFactions = false;
    bool importWorlds = true;
    bool importRoutes = true;
    bool importLabels = true;
    bool importBorders = true;

    bool nothingSelected() const { return !importWorlds && !importRoutes && !importLabels && !importBorders; }
    // Whether Import may start now (no import running, something chosen, a name besides blanks).
    bool canImport(bool isImporting) const;
    bool showsMilieuNote() const { return milieu == "IW"; }

    ImportRequest request() const;
    MergeOptions mergeOptions() const;
};

// The sixteen subsector letters and the milieu codes offered, in their order.
const std::array<std::string_view, 16>& subsectorLetters();
const std::array<std::string_view, 8>& milieuOptions();

// The screen's texts.
namespace ImportFormText {
inline constexpr std::string_view kTitle = "Import from Traveller Map";
inline constexpr std::string_view kSectorSection = "Sector";
inline constexpr std::string_view kSectorPlaceholder = "Sector name (e.g. Spinward Marches)";
inline constexpr std::string_view kSubsector = "Subsector";
inline constexpr std::string_view kWholeSector = "Whole sector";
inline constexpr std::string_view kMilieu = "Milieu";
inline constexpr std::string_view kMilieuNote =
    "The Interstellar Wars milieu only has data for the Solomani Rim area \u2014 importing sectors outside "
    "that "
    "region will likely fail.";
inline constexpr std::string_view kWhatSection = "What to import";
inline constexpr std::string_view kWorlds = "Worlds";
inline constexpr std::string_view kRoutes = "Trade routes";
inline constexpr std::string_view kBorders = "Borders (regions)";
inline constexpr std::string_view kLabels = "Labels (incl. subsector names)";
inline constexpr std::string_view kOverwrite = "Overwrite existing hexes";
inline constexpr std::string_view kGenerate = "Generate additional worlds";
inline constexpr std::string_view kGenerateHelp =
    "TravellerMap only provides each system's main world. Enable this to procedurally fill in the additional "
    "bodies (gas giants, belts, other worlds) from the imported PBG/W counts, keeping each main world's UWP "
    "canonical.";
inline constexpr std::string_view kRaceFactions = "Create race factions";
inline constexpr std::string_view kRaceFactionsHelp =
    "Creates a \"Race\"-category faction for each non-Human prevalent sophont found among the imported main "
    "worlds (e.g. Aslan, Vargr, or a custom sophont from Remarks), and adds it to that world's factions "
    "alongside its allegiance faction. Human is skipped \u2014 it's already covered by the allegiance-based "
    "political factions.";
inline constexpr std::string_view kImport = "Import";
inline constexpr std::string_view kImporting = "Importing\u2026";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kCancelling = "Cancelling\u2026";
inline constexpr std::string_view kCancelled = "The import was cancelled; the universe is unchanged.";
inline constexpr std::string_view kUniverseChanged =
    "Another universe was opened while the import ran, so nothing was merged.";
inline constexpr std::string_view kFootnote =
    "Sector data comes from the Traveller Map service and is the work of its contributors; the Traveller "
    "setting is the property of Far Future Enterprises. Imported data is for personal, non-commercial use "
    "only. Imported worlds use Traveller technology levels (TL0\u201322), so import into an empty or "
    "Traveller-based universe. Routes without an allegiance are grouped under a \u201CTrade Routes\u201D "
    "faction, and subsector names become map labels.";
}  // namespace ImportFormText

}  // namespace orv::TravellerMapImporter
