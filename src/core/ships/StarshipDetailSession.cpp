/*
 * Carries out the detail pane's image and export actions on the one ship record it holds. Image
 * changes are made by the store, which returns the updated record; keep() then adopts it and
 * raises the signal. Attaching finishes in a callback that may come after this object is gone,
 * while export runs to its end within the call.
 */
#include "core/ships/StarshipDetailSession.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/DialogService.h"

#include <algorithm>
#include <utility>

namespace orv {

StarshipDetailSession::StarshipDetailSession(SavedShipDesignsStore& store, DialogService& dialogs,
                                             SavedShipDesign saved)
    : store_(store), dialogs_(dialogs), saved_(std::move(saved)) {}

StarshipDetailSession::~StarshipDetailSession() { *alive_ = false; }

void StarshipDetailSession::keep(SavedShipDesign record) {
    // An unchanged record raises no signal. Otherwise saved_ is replaced first, so listeners
    // already read the new record.
    if (record == saved_)
        return;
    saved_ = std::move(record);
    savedChanged();
}

void StarshipDetailSession::addImage() {
    const auto chosen = dialogs_.chooseOpenFile(
        "Add Image", {{"Images", {"png", "jpg", "jpeg", "gif", "bmp", "webp", "tif", "tiff", "heic", "PNG", "JPG",
                                  "JPEG"}}});
    if (!chosen)
        return;
    // The session holds the only strong reference, so this one expires with it and the callback
    // can tell before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    store_.attachImage(*chosen, saved_.id, [this, alive](const Result<std::string>& name) {
        if (alive.expired())
            return;
        if (!name) {
            dialogs_.alert("Couldn't Attach Image", std::string(kAttachFailedPrefix) + name.error());
            return;
        }
        // Re-read and append, so an image attached elsewhere meanwhile stays listed.
        keep(store_.updateDesign(saved_, [&](SavedShipDesign& record) { record.imageFilenames.push_back(*name); }));
    });
}

void StarshipDetailSession::removeImage(const std::string& name) {
    store_.removeImage(name, saved_.id);
    keep(store_.updateDesign(saved_, [&](SavedShipDesign& record) {
        auto& names = record.imageFilenames;
        // std::remove moves the names to keep to the front in their order, and erase cuts the
        // rest, duplicates included; with no match nothing is cut.
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    }));
}

bool StarshipDetailSession::exportFolder(const ShipDatasheetRenderer& render) {
    // Built once, before any question, so a ship that can't be exported never asks for a folder
    // and a retry doesn't render again.
    auto document = ShipExportDocument::build(saved_, store_, render);
    if (!document) {
        dialogs_.alert("Export Failed", document.error());
        return false;
    }
    std::string proposed = shipExportFolderName(saved_);
    for (;;) {
        const auto target = dialogs_.chooseNewFolder("Export Ship", proposed);
        if (!target)
            return false;
        Status written = document->write(*target);
        if (written)
            return true;
        dialogs_.alert("Export Failed", written.error());
        // Only a conflict asks again, starting from the name just refused; any other failure ends
        // the export, and cancelling the dialog ends the loop.
        if (written.failureKind() != FailureKind::conflict)
            return false;
        proposed = target->filename().string();
    }
}

}  // namespace orv
