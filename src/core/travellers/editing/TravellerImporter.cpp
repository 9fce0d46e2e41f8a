/*
 * Takes an export file through reading, decoding and portrait writing, then inserts the Traveller.
 * importFile() starts a task tracked in `reads_`; decoded() then either goes on to add() or queues
 * the portrait with the writer, tracked in `writes_` until portraitWritten() matches the outcome
 * by document name. A failed read ends the import with an alert, while a failed portrait write
 * goes to the log, if there is one, and the Traveller is still added without the new picture name.
 */
#include "core/travellers/editing/TravellerImporter.h"

#include "core/travellers/TravellerExport.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/DialogService.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/StoreWriter.h"

#include <algorithm>
#include <variant>

namespace orv {

namespace {

// What the worker hands back: the import to finish, or the sentence of its failure.
using DecodedFile = std::variant<PreparedTravellerImport, std::string>;

// Runs on the worker and works from the path alone, touching nothing of the importer. A string in
// the result means failure, a PreparedTravellerImport success.
DecodedFile decodeFile(const std::filesystem::path& file) {
    Result<std::string> bytes = readFile(file);
    if (!bytes)
        return bytes.error();
    TravellerExportResult<TravellerExport> read = readTravellerExport(*bytes);
    if (!read)
        return std::string(travellerExportErrorMessage(read.error()));
    return prepareTravellerImport(std::move(read).value());
}

}  // namespace

struct TravellerImporter::Read {
    TaskHandle task;
};

TravellerImporter::TravellerImporter(VelmariUniverse& universe, Services services, Imported imported)
    : universe_(universe), services_(std::move(services)), imported_(std::move(imported)) {
    if (services_.writer) {
        written_ = services_.writer->written.connect([this](const StoreWriter::Outcome& outcome) {
            portraitWritten(outcome.document, outcome.status);
        });
    }
}

TravellerImporter::~TravellerImporter() {
    // A removal replaces the write while it still waits, and follows it once it is under way.
    for (const Write& write : writes_) {
        // Uses the same document name as the write, which lets the removal replace or follow it.
        // The job captures copies and not `this`, as it may run after the importer has ended.
        services_.writer->submit(StoreWriter::Job{
            write.document, "Traveller Portraits", ++requests_, false,
            [portraits = services_.portraits, name = write.portraitName](const StoreWriter::Job&) {
                portraits.remove(name);
                return Status{};
            }});
    }
}

const std::vector<FileTypeFilter>& TravellerImporter::fileTypes() {
    static const std::vector<FileTypeFilter> types{{"JSON", {"json"}}};
    return types;
}

void TravellerImporter::chooseAndImport() {
    if (auto file = services_.dialogs->chooseOpenFile("Import Traveller", fileTypes()))
        importFile(*file);
}

void TravellerImporter::importFile(const std::filesystem::path& file) {
    // The entry exists before the task starts so that the callbacks can carry its iterator; a
    // std::list iterator stays valid while other imports come and go.
    const auto read = reads_.emplace(reads_.end());
    read->task = services_.tasks->run(
        [file](const CancelToken&) { return decodeFile(file); },
        [this, read](DecodedFile result) {
            if (auto* prepared = std::get_if<PreparedTravellerImport>(&result))
                decoded(read, std::move(*prepared));
            else
                failed(read, std::get<std::string>(result));
        },
        services_.stillOpen, [this, read](const std::string& sentence) { failed(read, sentence); });
}

void TravellerImporter::failed(std::list<Read>::iterator read, const std::string& message) {
    reads_.erase(read);
    if (services_.log)
        services_.log->write("Couldn't import a Traveller: " + message);
    services_.dialogs->alert(kImportFailedTitle, message);
}

void TravellerImporter::decoded(std::list<Read>::iterator read, PreparedTravellerImport prepared) {
    reads_.erase(read);
    if (!prepared.portrait) {
        add(std::move(prepared));
        return;
    }
    const std::string name = TravellerPortraits::newName(prepared.portraitExtension);
    if (!services_.writer) {
        // Without a writer the portrait is written here, before the insert; the name is set only
        // on success, so a failed write leaves no reference to the new file.
        if (const Status written = services_.portraits.writeAt(name, *prepared.portrait); written)
            prepared.traveller.pictureName = name;
        else if (services_.log)
            services_.log->write("An imported Traveller's portrait couldn't be written: " + written.error());
        add(std::move(prepared));
        return;
    }
    // Shared by `writes_` and the job, so the portrait bytes last as long as either needs them.
    auto held = std::make_shared<PreparedTravellerImport>(std::move(prepared));
    const std::string document = "portrait/" + name;
    // Recorded before submit() so that the outcome finds its entry.
    writes_.push_back({document, name, held});
    services_.writer->submit(StoreWriter::Job{
        document, "Traveller Portraits", ++requests_, false,
        [portraits = services_.portraits, name, held](const StoreWriter::Job&) {
            return portraits.writeAt(name, *held->portrait);  // read only here until the outcome
        }});
}

void TravellerImporter::portraitWritten(const std::string& document, const Status& status) {
    const auto it = std::find_if(writes_.begin(), writes_.end(), [&](const Write& w) { return w.document == document; });
    if (it == writes_.end())
        return;  // another store's, or a removal's
    Write write = std::move(*it);
    writes_.erase(it);
    // An empty stillOpen counts as still open. Once the universe is no longer the open one, the
    // import stops here and add() isn't called.
    if (services_.stillOpen && !services_.stillOpen()) {
        services_.portraits.remove(write.portraitName);  // nobody names it
        return;
    }
    PreparedTravellerImport prepared = std::move(*write.prepared);
    if (status)
        prepared.traveller.pictureName = write.portraitName;
    else if (services_.log)
        services_.log->write("An imported Traveller's portrait couldn't be written: " + status.error());
    add(std::move(prepared));
}

void TravellerImporter::add(PreparedTravellerImport prepared) {
    // Copied before the insert, which moves the Traveller away; the callback needs the id
    // afterwards.
    const Uuid id = prepared.traveller.id;
    universe_.insert(std::move(prepared.traveller), SaveMode::now);
    if (imported_)
        imported_(id);
}

}  // namespace orv
