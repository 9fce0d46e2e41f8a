#pragma once
// The "SEC Files" screen without its widgets: the import form (destination, sector name and
// numbers, overwrite), the result line, the export choice, and what each button does.

#include "core/util/Signal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class DialogService;
struct FileTypeFilter;
class UniverseManager;

// Where an import goes; the raw value is the text shown for it.
enum class ImportDestination { current, newUniverse };
inline constexpr std::array<ImportDestination, 2> kAllImportDestinations{ImportDestination::current,
                                                                         ImportDestination::newUniverse};
std::string_view toString(ImportDestination destination);  // "Current universe", "New universe"

class SecFilesSession {
public:
    using Log = std::function<void(std::string_view line)>;

    static constexpr std::string_view kNoWorldsText = "No valid worlds found. Check that this is a Traveller SEC file.";
    static constexpr std::string_view kNoSectorRecordsText =
        "No sector records found. Import using the fields above first, or all hexes will be exported as one "
        "unnamed sector.";

    // `log` takes the diagnostic lines (standard output when empty).
    SecFilesSession(UniverseManager& manager, DialogService& dialogs, Log log = {});
    SecFilesSession(const SecFilesSession&) = delete;
    SecFilesSession& operator=(const SecFilesSession&) = delete;

    // Told after every change of the state below.
    Signal<> changed;

    // --- the form ---
    ImportDestination destination() const { return destination_; }
    void setDestination(ImportDestination value);
    const std::string& sectorName() const { return sectorName_; }
    void setSectorName(std::string value);
    std::int64_t sectorX() const { return sectorX_; }
    void setSectorX(std::int64_t value);
    std::int64_t sectorY() const { return sectorY_; }
    void setSectorY(std::int64_t value);
    bool overwriteExisting() const { return overwriteExisting_; }
    void setOverwriteExisting(bool value);
    std::size_t selectedSectorIndex() const { return selectedSectorIndex_; }
    void setSelectedSectorIndex(std::size_t value);

    // The last import's result (shown in green) or failure (shown in red); at most one is set.
    const std::optional<std::string>& importResult() const { return importResult_; }
    const std::optional<std::string>& importError() const { return importError_; }

    // --- what the screen shows ---
    // The overwrite toggle and the warning stand only under the current-universe destination.
    bool showsCurrentUniverseOptions() const { return destination_ == ImportDestination::current; }
    // This will modify the active universe "Name".
    std::string activeUniverseWarning() const;
    // The names of the open universe's sector records, in list order (the export's choices).
    std::vector<std::string> sectorChoices() const;
    // Export needs at least one hex.
    bool canExport() const;

    static const std::vector<FileTypeFilter>& fileTypes();

    // --- the buttons ---
    // Clears both messages, asks for a file and imports it (nothing more when cancelled).
    void chooseFile();
    // Reads the file as UTF-8 text and imports it, the name defaulting to the file's base name.
    void importFile(const std::filesystem::path& path);
    // Imports a sector text into the destination; `fallbackName` names it when the form has no name.
    void importText(std::string_view text, std::string_view fallbackName);
    // Asks where to save the chosen sector as SEC text and writes it; a failure is shown in an alert.
    void exportSEC();

private:
    void setMessages(std::optional<std::string> result, std::optional<std::string> error);
    void watchUniverse();
    void print(std::string_view line) const;

    UniverseManager& manager_;
    DialogService& dialogs_;
    Log log_;
    ScopedConnection managerConnection_;
    ScopedConnection universeConnection_;

    ImportDestination destination_ = ImportDestination::current;
    std::string sectorName_;
    std::int64_t sectorX_ = 0;
    std::int64_t sectorY_ = 0;
    bool overwriteExisting_ = false;
    std::size_t selectedSectorIndex_ = 0;
    std::optional<std::string> importResult_;
    std::optional<std::string> importError_;
};

}  // namespace orv
