/*
 * Takes an import from a file or text into a universe and an export from the open universe to a
 * file, keeping the form and its messages as state whose changes are signalled. chooseFile passes
 * a path to importFile, which decodes it for importText; that one parses the rows, then fills a
 * new universe or merges into the open one. landing_ holds a write still under way on a worker,
 * and each new import drops it before clearing the messages. openCreated ends the new-universe
 * path and switches universe as its last step, since that may destroy the session.
 */
#include "core/sectors/SecFilesSession.h"

#include "core/sectors/SecExport.h"
#include "core/sectors/SecImport.h"
#include "core/sectors/SecRegionBlock.h"
#include "core/sectors/SectorFileText.h"
#include "core/sectors/SectorText.h"
#include "core/sectors/SectorWorlds.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/DialogService.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"

#include <utility>

namespace orv {

std::string_view toString(ImportDestination destination) {
    switch (destination) {
        case ImportDestination::current:
            return "Current universe";
        case ImportDestination::newUniverse:
            return "New universe";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new destination isn't handled.
    return "Current universe";
}

SecFilesSession::SecFilesSession(UniverseManager& manager, DialogService& dialogs, SecFilesForm form,
                                 CarryOver carryOver)
    : manager_(manager), dialogs_(dialogs), carryOver_(std::move(carryOver)), form_(std::move(form)) {
    managerConnection_ = manager_.changed.connect([this](ManagerField field) {
        if (field != ManagerField::current)
            return;
        // The subscription moves to the new universe before listeners are told, so no change made
        // after the switch is missed.
        watchUniverse();
        changed();
    });
    watchUniverse();
}

void SecFilesSession::watchUniverse() {
    universeConnection_ = manager_.current()->changed.connect([this](const UniverseChange& change) {
        // These fields feed the warning text, the sector choices and canExport; other changes
        // leave the screen as it is.
        if (change.containsAny({UniverseField::name, UniverseField::sectors, UniverseField::data}))
            changed();
    });
}

void SecFilesSession::setDestination(ImportDestination value) {
    // An equal value returns without a signal, so a widget that writes back the value it was just
    // given starts no endless round. The other setters keep the same rule.
    if (form_.destination == value)
        return;
    form_.destination = value;
    changed();
}

void SecFilesSession::setSectorName(std::string value) {
    if (form_.sectorName == value)
        return;
    form_.sectorName = std::move(value);
    changed();
}

void SecFilesSession::setSectorX(std::int64_t value) {
    if (form_.sectorX == value)
        return;
    form_.sectorX = value;
    changed();
}

void SecFilesSession::setSectorY(std::int64_t value) {
    if (form_.sectorY == value)
        return;
    form_.sectorY = value;
    changed();
}

void SecFilesSession::setOverwriteExisting(bool value) {
    if (form_.overwriteExisting == value)
        return;
    form_.overwriteExisting = value;
    changed();
}

void SecFilesSession::setSelectedSectorIndex(std::size_t value) {
    if (form_.selectedSectorIndex == value)
        return;
    form_.selectedSectorIndex = value;
    changed();
}

void SecFilesSession::setMessages(std::optional<std::string> result, std::optional<std::string> error) {
    // Both messages are compared and replaced together, so listeners hear one change and never see
    // a new result beside an old error. Callers pass at most one of the two.
    if (form_.importResult == result && form_.importError == error)
        return;
    form_.importResult = std::move(result);
    form_.importError = std::move(error);
    changed();
}

std::string SecFilesSession::activeUniverseWarning() const {
    return "This will modify the active universe \"" + manager_.current()->name() + "\".";
}

// Keeps the order and length of the sector list, because a choice's position is what
// selectedSectorIndex holds and secExportJob looks up.
std::vector<std::string> SecFilesSession::sectorChoices() const {
    std::vector<std::string> names;
    for (const SectorInfo& sector : manager_.current()->sectors())
        names.push_back(sector.name);
    return names;
}

bool SecFilesSession::canExport() const {
    return !manager_.current()->data().empty();
}

const std::vector<FileTypeFilter>& SecFilesSession::fileTypes() {
    static const std::vector<FileTypeFilter> types{
        {"SEC files", {"sec"}}, {"Tab files", {"tab"}}, {"Text", {"txt"}}, {"All files", {}}};
    return types;
}

void SecFilesSession::chooseFile() {
    landing_.reset();  // a new import: the last one's write is no longer this screen's to tell
    setMessages(std::nullopt, std::nullopt);
    const std::optional<std::filesystem::path> path = dialogs_.chooseOpenFile("Import SEC File", fileTypes());
    if (path)
        importFile(*path);
}

void SecFilesSession::importFile(const std::filesystem::path& path) {
    landing_.reset();  // a new import: the last one's write is no longer this screen's to tell
    setMessages(std::nullopt, std::nullopt);
    Result<std::string> text = readFile(path);
    if (!text) {
        setMessages(std::nullopt, "Couldn't read the file: " + text.error());
        return;
    }
    const Result<SectorFileText> decoded = decodeSectorFile(std::move(*text), path.filename().string());
    if (!decoded) {
        setMessages(std::nullopt, "Couldn't read the file: " + decoded.error());
        return;
    }
    // The stem is the fallback name: "Core.sec" gives "Core".
    importText(decoded->text, path.stem().string(), decoded->windows1252);
}

void SecFilesSession::importText(std::string_view text, std::string_view fallbackName, bool windows1252) {
    landing_.reset();  // a new import: the last one's write is no longer this screen's to tell
    setMessages(std::nullopt, std::nullopt);
    // A form name of blanks alone counts as empty and gives way to the fallback.
    std::string name(trimWhiteSpaceAndNewlines(form_.sectorName));
    if (name.empty())
        name = std::string(fallbackName);

    TravellerMapImporter::SectorFileWorlds read =
        TravellerMapImporter::readSectorWorlds(text, form_.sectorX, form_.sectorY);
    // This check and the one for no worlds come before any universe is made or edited, so a
    // refused text changes nothing but the messages.
    if (read.otherLayout) {
        setMessages(std::nullopt, std::string(kOtherLayoutText));
        return;
    }
    const SecReadNotes notes{read.withUnknownValues, read.hexOutsideLines, windows1252};
    const std::vector<TravellerMapImporter::ImportedWorld>& worlds = read.worlds;
    if (worlds.empty()) {
        // Only the refused lines are passed on, as they can explain why no world was found; the
        // unknown-value count and the encoding are left out.
        setMessages(std::nullopt, withReadNotes(std::string(kNoWorldsText), {0, notes.refusedLines, false}));
        return;
    }
    const std::vector<Region> regions = secImportRegions(text, form_.sectorX, form_.sectorY);
    const SectorInfo record{form_.sectorX, form_.sectorY, name, ""};

    if (form_.destination == ImportDestination::newUniverse) {
        auto universe = VelmariUniverse::make();
        universe->setName(name);
        // The universe is filled while it has no storage, so the first write can only come after
        // setStorage and holds the complete import.
        fillSecUniverse(*universe, worlds, regions, record);
        universe->setStorage(manager_.storage());
        SaveWatch watch(*universe);
        const Status saved = watch.writtenResult(*universe);
        const std::string created =
            withReadNotes(secCreatedResultText(name, static_cast<std::int64_t>(worlds.size()),
                                               static_cast<std::int64_t>(regions.size())),
                          notes);
        if (!saved || !watch.waiting()) {
            openCreated(universe, name, created, saved);
            return;
        }
        // Written on a worker: the universe opens once its file is there. The result is told
        // from inside the storage, maybe while the manager waits for writes: open it after that.
        landing_ = std::move(watch);
        landing_->whenLanded(
            [this, universe, name, created, alive = std::weak_ptr<int>(alive_)](const Status& s) {
                // The flag is tested inside the posted task because the session may be gone by the
                // time it runs. The universe is captured as a shared pointer, which keeps it alive
                // until then.
                manager_.storage()->scheduler().post([this, universe, name, created, alive, s] {
                    if (alive.lock())
                        openCreated(universe, name, created, s);
                });
            });
        return;
    }

    const std::shared_ptr<VelmariUniverse> universe = manager_.current();
    const std::string universeName = universe->name();
    // The merge saves once as it ends. An import that changes nothing (every world is in memory
    // from an earlier import whose save failed) still writes, so its result tells whether the file
    // holds them.
    SaveWatch watch(*universe);
    // The watch is made before this merge, so the save that ends the merge falls within what it
    // follows.
    const SecMergeCounts counts = mergeSecImport(*universe, worlds, regions, record, form_.overwriteExisting);
    const Status written = watch.writtenResult(*universe);
    const std::string result = withReadNotes(secMergeResultText(counts, universeName), notes);
    // Captures its own copy of the result, since it may run again long after importText has
    // returned. On failure the counts stay in the message, because the merged worlds are still in
    // memory.
    const auto show = [this, result](const Status& status) {
        if (!status) {
            setMessages(std::nullopt, result + " The universe couldn't be saved: " + status.error());
            return;
        }
        setMessages(result, std::nullopt);
    };
    show(written);
    // A write that has already failed has been shown as an error, so only one still under way is
    // followed further.
    if (written && watch.waiting()) {
        // Written on a worker: the line turns red if that write fails.
        landing_ = std::move(watch);
        landing_->whenLanded(show);
    }
}

void SecFilesSession::openCreated(const std::shared_ptr<VelmariUniverse>& universe, const std::string& name,
                                  const std::string& created, const Status& saved) {
    // The worker path gets here through a posted task, so the watch isn't destroyed from inside
    // its own callback.
    landing_.reset();
    if (!saved) {
        // The universe that was open stays open; nothing of the new one is kept.
        setMessages(std::nullopt, "Couldn't create universe \"" + name + "\": " + saved.error());
        return;
    }
    // Set before the carry-over, so the form handed to the next screen already contains this
    // result.
    setMessages(created, std::nullopt);
    if (carryOver_)
        carryOver_(form_);
    // The id and the headers are updated while this session is sure to exist, which it may not
    // after setCurrent.
    manager_.setLastUniverseID(universe->id());
    manager_.refreshHeaders();
    manager_.setCurrent(universe);  // last: the screen holding this session may be replaced now
}

void SecFilesSession::exportSEC() {
    // The text is built before the dialog opens, so the file holds the universe as it stood at
    // that moment.
    const SecExportJob job = secExportJob(*manager_.current(), form_.selectedSectorIndex);
    const std::optional<std::filesystem::path> path =
        dialogs_.chooseSaveFile("Export SEC File", job.proposedFileName, {{"SEC files", {"sec"}}});
    if (!path)
        return;
    const Status written = writeFileAtomically(*path, job.text);
    if (written)
        return;
    manager_.log().write("SEC export write failed: " + written.error());
    dialogs_.alert("Export Failed", "The SEC file couldn't be written: " + written.error());
}

}  // namespace orv
