#pragma once
// The "SEC Files" screen without its widgets: the import form (destination, sector name and
// numbers, overwrite), the result line, the export choice, and what each button does.

#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class DialogService;
struct FileTypeFilter;
class UniverseManager;
class VelmariUniverse;

// Where an import goes; the raw value is the text shown for it.
enum class ImportDestination { current, newUniverse };
inline constexpr std::array<ImportDestination, 2> kAllImportDestinations{ImportDestination::current,
                                                                         ImportDestination::newUniverse};
std::string_view toString(ImportDestination destination);  // "Current universe", "New universe"

// The screen's state: what the form holds and the last import's messages.
struct SecFilesForm {
    ImportDestination destination = ImportDestination::current;
    std::string sectorName;
    std::int64_t sectorX = 0;
    std::int64_t sectorY = 0;
    bool overwriteExisting = false;
    std::size_t selectedSectorIndex = 0;
    std::optional<std::string> importResult;  // shown in green
    std::optional<std::string> importError;   // shown in red; at most one of the two is set

    friend bool operator==(const SecFilesForm&, const SecFilesForm&) = default;
};

class SecFilesSession {
public:
    // Receives the state just before an import opens its new universe, for the screen that the
    // shell builds on that universe in place of this one.
    using CarryOver = std::function<void(const SecFilesForm& form)>;

    static constexpr std::string_view kNoWorldsText =
        "No valid worlds found. Check that this is a Traveller SEC file.";
    static constexpr std::string_view kOtherLayoutText =
        "This file's columns are not a sector layout this version reads.";
    static constexpr std::string_view kNoSectorRecordsText =
        "No sector records found. Import using the fields above first, or all hexes will be exported as one "
        "unnamed sector.";

    // Diagnostic lines go to the manager's log.
    SecFilesSession(UniverseManager& manager, DialogService& dialogs, SecFilesForm form = {},
                    CarryOver carryOver = {});
    SecFilesSession(const SecFilesSession&) = delete;
    SecFilesSession& operator=(const SecFilesSession&) = delete;

    // Told after every change of the state below.
    Signal<> changed;

    // --- the form ---
    const SecFilesForm& form() const { return form_; }
    ImportDestination destination() const { return form_.destination; }
    void setDestination(ImportDestination value);
    const std::string& sectorName() const { return form_.sectorName; }
    void setSectorName(std::string value);
    std::int64_t sectorX() const { return form_.sectorX; }
    void setSectorX(std::int64_t value);
    std::int64_t sectorY() const { return form_.sectorY; }
    void setSectorY(std::int64_t value);
    bool overwriteExisting() const { return form_.overwriteExisting; }
    void setOverwriteExisting(bool value);
    std::size_t selectedSectorIndex() const { return form_.selectedSectorIndex; }
    void setSelectedSectorIndex(std::size_t value);

    // The last import's result (shown in green) or failure (shown in red); at most one is set.
    const std::optional<std::string>& importResult() const { return form_.importResult; }
    const std::optional<std::string>& importError() const { return form_.importError; }

    // --- what the screen shows ---
    // The overwrite toggle and the warning stand only under the current-universe destination.
    bool showsCurrentUniverseOptions() const { return form_.destination == ImportDestination::current; }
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
    // Reads the file as UTF-8 text (as Windows-1252 when it is not UTF-8; a file with NUL bytes
    // is refused) and imports it, the name defaulting to the file's base name.
    void importFile(const std::filesystem::path& path);
    // Imports a sector text into the destination; `fallbackName` names it when the form has no name.
    // An import into a new universe ends by opening it, which may replace the screen and this
    // session with it (the state goes to the carry-over first). `windows1252` says the text was
    // decoded from that encoding, which the result line then tells.
    void importText(std::string_view text, std::string_view fallbackName, bool windows1252 = false);
    // Asks where to save the chosen sector as SEC text and writes it; a failure is shown in an alert.
    void exportSEC();

private:
    void setMessages(std::optional<std::string> result, std::optional<std::string> error);
    // Opens a universe made by an import once its file is written; otherwise says why not.
    void openCreated(const std::shared_ptr<VelmariUniverse>& universe, const std::string& name,
                     const std::string& created, const Status& saved);
    void watchUniverse();

    UniverseManager& manager_;
    DialogService& dialogs_;
    ScopedConnection managerConnection_;
    ScopedConnection universeConnection_;

    CarryOver carryOver_;
    SecFilesForm form_;
    // The last import's write while it is still to land on a worker.
    std::optional<SaveWatch> landing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // what a result posted for later checks
};

}  // namespace orv
