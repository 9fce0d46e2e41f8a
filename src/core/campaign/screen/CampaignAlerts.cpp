/*
 * Builds the texts of the three delete and remove questions, asks them, and carries out the
 * confirmed action on the store. Each confirm function takes what it needs from its arguments,
 * waits for the answer, then calls the matching action, which fetches the selected campaign again.
 * That order matters because the selection and the records may change while a dialog is open. The
 * actions can also be called without a dialog, and return false when no campaign is selected.
 */
#include "core/campaign/screen/CampaignAlerts.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/util/DialogService.h"
#include "core/util/DisplayText.h"

#include <algorithm>

namespace orv {

std::string deleteNoteMessage(const CampaignNote* note) {
    const std::string title = note ? displayText(note->title) : std::string("this note");
    return "Are you sure you want to delete \u201C" + title + "\u201D? This action cannot be undone.";
}

std::string deleteCampaignMessage(const Campaign* campaign) {
    const std::string name = campaign ? displayText(campaign->name) : std::string("this campaign");
    return "Are you sure you want to delete " + name + "? This action cannot be undone.";
}

std::string removePlayerMessage(const CampaignPlayer* entry) {
    const std::string name =
        entry && !entry->playerName.empty() ? displayText(entry->playerName) : std::string("this player");
    return "Remove " + name + " from the campaign roster? The Traveller itself isn't deleted.";
}

bool deleteNote(Gamemastering& store, const Uuid& noteID, SharedNoteIDs& ids) {
    const Campaign* campaign = store.selectedCampaign();
    if (!campaign)
        return false;
    const auto& notes = campaign->notes;
    const auto at = std::find_if(notes.begin(), notes.end(), [&](const CampaignNote& n) { return n.id == noteID; });
    if (at == notes.end())
        return false;
    // The edit erases by position, so the search must run on the campaign's current notes
    // immediately before it. If an id occurs twice, only the first note goes.
    const auto position = static_cast<std::size_t>(at - notes.begin());
    const bool removed = store.edit(campaign->id, [position](Campaign& c) { c.notes.erase(c.notes.begin() + static_cast<std::ptrdiff_t>(position)); });
    // Each shared id is judged by itself: deleting the expanded note leaves another note's editing
    // id alone. This runs whatever the edit returned, but not when the note was not found.
    ids.set(ids.expanded() == noteID ? std::nullopt : ids.expanded(),
            ids.editing() == noteID ? std::nullopt : ids.editing());
    return removed;
}

bool deleteSelectedCampaign(Gamemastering& store) {
    const Campaign* campaign = store.selectedCampaign();
    return campaign && store.remove(campaign->id);
}

bool removePlayer(Gamemastering& store, const Uuid& travellerID, std::optional<Uuid>& expandedPlayerID) {
    const Campaign* campaign = store.selectedCampaign();
    if (!campaign)
        return false;
    // An empty optional never equals an id, so nothing expanded needs no test of its own. The
    // reset comes before the edit and happens even if the roster has no such entry.
    if (expandedPlayerID == travellerID)
        expandedPlayerID.reset();
    return store.edit(campaign->id, [&travellerID](Campaign& c) {
        std::erase_if(c.players, [&](const CampaignPlayer& p) { return p.travellerID == travellerID; });
    });
}

namespace {

bool confirmed(DialogService& dialogs, std::string_view title, std::string message, std::string_view button) {
    return dialogs.confirm(Confirmation{std::string(title), std::move(message), std::string(button), true});
}

}  // namespace

bool confirmNoteDeletion(DialogService& dialogs, Gamemastering& store, const CampaignNote& note, SharedNoteIDs& ids) {
    const Uuid id = note.id;  // the note may go while the alert is open
    if (!confirmed(dialogs, kDeleteNoteTitle, deleteNoteMessage(&note), kDeleteButton))
        return false;
    return deleteNote(store, id, ids);
}

bool confirmCampaignDeletion(DialogService& dialogs, Gamemastering& store) {
    // The name in the question is that of the campaign selected now, before the dialog opens.
    if (!confirmed(dialogs, kDeleteCampaignTitle, deleteCampaignMessage(store.selectedCampaign()), kDeleteButton))
        return false;
    return deleteSelectedCampaign(store);  // the campaign selected now, not when asked
}

bool confirmPlayerRemoval(DialogService& dialogs, Gamemastering& store, const CampaignPlayer& entry,
                          std::optional<Uuid>& expandedPlayerID) {
    // Copied before asking, as the roster entry may go while the dialog is open; removePlayer then
    // compares the entries with this copy.
    const Uuid travellerID = entry.travellerID;
    if (!confirmed(dialogs, kRemovePlayerTitle, removePlayerMessage(&entry), kRemoveButton))
        return false;
    return removePlayer(store, travellerID, expandedPlayerID);
}

}  // namespace orv
