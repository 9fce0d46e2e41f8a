/*
 * Keeps the selected ship's id and runs the delete, duplicate and import flows, asking through the
 * dialogs and changing ships through the store. Duplicating and importing end in store callbacks,
 * which select the ship only after a successful write. Those callbacks hold a weak reference to
 * alive_ and return at once if the session has been destroyed. Selection changes here go through
 * select(), which raises the signal.
 */
#include "core/ships/StarshipsSession.h"

#include "core/util/DialogService.h"

#include <utility>

namespace orv {

std::string shownShipName(std::string_view shipName) {
    return std::string(shipName.empty() ? kUnnamedShipText : shipName);
}

std::string shipSubtitle(std::string_view configurationName, std::string_view typeLabel) {
    return std::string(configurationName) + " \u2014 " + std::string(typeLabel);
}

Confirmation deleteShipConfirmation(const SavedShipDesign::Header& header) {
    const std::string name = header.shipName.empty() ? std::string("this ship") : header.shipName;
    Confirmation c;
    c.title = "Delete Ship";
    c.message = "Delete \"" + name + "\"? This also removes its attached images and can't be undone.";
    c.confirmTitle = "Delete";
    c.destructive = true;
    return c;
}

Confirmation overwriteShipConfirmation(const SavedShipDesign* imported) {
    // The pointer may be null, so it is tested before the name is read; null and an empty name
    // both give the fallback text.
    const std::string name = imported && !imported->shipName.empty() ? imported->shipName : std::string(kUnnamedShipText);
    Confirmation c;
    c.title = "Overwrite Ship?";
    c.message = "A ship named \"" + name + "\" already exists and will be replaced with the contents of this folder.";
    c.confirmTitle = "Overwrite";
    c.destructive = true;
    return c;
}

StarshipsSession::StarshipsSession(SavedShipDesignsStore& store, DialogService& dialogs)
    : store_(store), dialogs_(dialogs) {}

StarshipsSession::~StarshipsSession() { *alive_ = false; }

void StarshipsSession::select(std::optional<Uuid> id) {
    // Choosing the same id again, or clearing when nothing is selected, raises no signal.
    // Listeners run after the id is stored, so selectedID() already gives them the new one.
    if (id == selectedID_)
        return;
    selectedID_ = id;
    selectionChanged();
}

std::optional<SavedShipDesign> StarshipsSession::openSelected() {
    if (!selectedID_)
        return std::nullopt;
    return store_.openDesign(*selectedID_);
}

void StarshipsSession::requestDelete(const SavedShipDesign::Header& header) {
    // Answering no returns before the store or the selection is touched.
    if (!dialogs_.confirm(deleteShipConfirmation(header)))
        return;
    store_.deleteDesign(header.id);
    if (selectedID_ == header.id)
        select(std::nullopt);
}

void StarshipsSession::duplicate(const Uuid& id) {
    // Without a writer the copy lands inside duplicateDesign, before its id is known here; with
    // one it lands later. Either way the copy is selected once it is on disk.
    struct Copy {
        // Filled in only after duplicateDesign returns, so a callback that finds it empty is
        // running inside that call.
        std::optional<Uuid> id;
        bool written = false;
    };
    // Shared with the callback, which may run after this function has returned and its locals are
    // gone.
    auto state = std::make_shared<Copy>();
    std::weak_ptr<bool> alive = alive_;
    auto copy = store_.duplicateDesign(id, [this, alive, state](const Status& status) {
        if (alive.expired() || !status)
            return;
        // A failed write never gets here, so written stays false and neither path selects the
        // copy.
        state->written = true;
        if (state->id)
            select(*state->id);
    });
    if (!copy)
        return;  // the store has said why
    state->id = copy->id;
    // Exactly one path selects. If the write finished inside the call, the callback had no id and
    // this line selects; if it is still to come, written is false here and the callback selects
    // later.
    if (state->written)
        select(copy->id);
}

void StarshipsSession::importShip() {
    const auto folder = dialogs_.chooseFolder("Import Ship");
    if (!folder)
        return;
    auto pending = store_.readImportFolder(*folder);
    if (!pending) {
        const auto& error = store_.lastError();
        // The store's own sentence is preferred; the general text stands in when it is absent or
        // empty.
        dialogs_.alert(std::string(kImportFailedTitle),
                       error && !error->empty() ? *error : std::string(kImportReadFailedText));
        return;
    }
    // The match is by id, not name, so a ship that merely shares a name is imported without a
    // question.
    if (store_.header(pending->design.id) && !dialogs_.confirm(overwriteShipConfirmation(&pending->design)))
        return;
    completeImport(*pending);
}

void StarshipsSession::completeImport(const SavedShipDesignsStore::PendingImport& pending) {
    std::weak_ptr<bool> alive = alive_;
    // Copied because pending belongs to the caller and may be gone when the callback runs.
    const Uuid id = pending.design.id;
    store_.completeImport(pending, [this, alive, id](const Status& status) {
        if (alive.expired())
            return;
        if (!status) {
            const auto& error = store_.lastError();
            dialogs_.alert(std::string(kImportFailedTitle), error ? *error : status.error());
            return;
        }
        // Selected before the note below is shown, since the ship is already saved even if some
        // images were not.
        select(id);
        // Images left out of the folder or not written: the store's sentence names them.
        if (const auto& note = store_.lastError())
            dialogs_.alert("Ship Imported", *note, AlertKind::information);
    });
}

}  // namespace orv
