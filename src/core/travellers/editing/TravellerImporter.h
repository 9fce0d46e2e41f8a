#pragma once
// The Travellers screen's "Import": asks for an export file, reads and decodes it on a worker,
// then writes its portrait (through the application's writer, with every other store's files)
// and adds the Traveller to the universe that was open when Import was pressed, saving at once.
// A refused or unreadable file is told in "Couldn't Import Traveller" and changes nothing.

#include "core/travellers/TravellerPortraits.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace orv {

class DialogService;
class Log;
class StoreWriter;
class VelmariUniverse;
struct FileTypeFilter;
struct PreparedTravellerImport;

class TravellerImporter {
public:
    static constexpr const char* kImportFailedTitle = "Couldn't Import Traveller";

    struct Services {
        DialogService* dialogs = nullptr;
        TaskRunner* tasks = nullptr;
        // Whether the universe is still the open one (a result for another is dropped).
        std::function<bool()> stillOpen;
        // Writes the portrait; none: it is written at once.
        std::shared_ptr<StoreWriter> writer;
        TravellerPortraits portraits{std::filesystem::path()};
        Log* log = nullptr;
    };
    // Told once the Traveller with this id was added.
    using Imported = std::function<void(const Uuid& id)>;

    // The universe must outlive the importer.
    TravellerImporter(VelmariUniverse& universe, Services services, Imported imported);
    // An import still under way ends here; a portrait it has not written yet is dropped, one it
    // wrote is removed again.
    ~TravellerImporter();
    TravellerImporter(const TravellerImporter&) = delete;
    TravellerImporter& operator=(const TravellerImporter&) = delete;

    static const std::vector<FileTypeFilter>& fileTypes();

    // The open panel, then importFile; nothing when it is cancelled.
    void chooseAndImport();
    void importFile(const std::filesystem::path& file);
    // Some import is being read or its portrait written.
    bool busy() const { return !reads_.empty() || !writes_.empty(); }

private:
    struct Read;
    struct Write {
        std::string document;
        std::string portraitName;
        std::shared_ptr<PreparedTravellerImport> prepared;
    };
    void decoded(std::list<Read>::iterator read, PreparedTravellerImport prepared);
    void failed(std::list<Read>::iterator read, const std::string& message);
    void portraitWritten(const std::string& document, const Status& status);
    void add(PreparedTravellerImport prepared);

    VelmariUniverse& universe_;
    Services services_;
    Imported imported_;
    std::list<Read> reads_;
    std::vector<Write> writes_;
    std::uint64_t requests_ = 0;
    ScopedConnection written_;
};

}  // namespace orv
