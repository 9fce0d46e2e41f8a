#pragma once
// The campaign screen's three confirmations (their titles, buttons and messages) and what their
// destructive buttons do. Each action looks the selected campaign up when it runs, never one
// captured when the alert opened.

#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

class DialogService;
class Gamemastering;
class SharedNoteIDs;
struct Campaign;
struct CampaignNote;
struct CampaignPlayer;

inline constexpr std::string_view kDeleteNoteTitle = "Delete Note";
inline constexpr std::string_view kDeleteCampaignTitle = "Delete Campaign";
inline constexpr std::string_view kRemovePlayerTitle = "Remove Player";
inline constexpr std::string_view kDeleteButton = "Delete";
inline constexpr std::string_view kRemoveButton = "Remove";

// "Are you sure you want to delete “title”? This action cannot be undone."; “this note” without a
// note. The title as it is, empty too.
std::string deleteNoteMessage(const CampaignNote* note);
// "Are you sure you want to delete name? This action cannot be undone."; "this campaign" without one.
std::string deleteCampaignMessage(const Campaign* campaign);
// "Remove name from the campaign roster? The Traveller itself isn't deleted."; "this player"
// without an entry or with an empty name.
std::string removePlayerMessage(const CampaignPlayer* entry);

// "Delete" of "Delete Note": the first note of the selected campaign with the note's id goes; the
// shared ids that named it are cleared. False (nothing written) when it is not there.
bool deleteNote(Gamemastering& store, const Uuid& noteID, SharedNoteIDs& ids);
// "Delete" of "Delete Campaign": the selected campaign goes; the selection moves on.
bool deleteSelectedCampaign(Gamemastering& store);
// "Remove" of "Remove Player": every entry of the selected campaign naming the Traveller goes;
// `expandedPlayerID` is cleared when it named it. The Traveller stays in its universe.
bool removePlayer(Gamemastering& store, const Uuid& travellerID, std::optional<Uuid>& expandedPlayerID);

// The confirmations asked ("Cancel" first, the destructive button second), then the action when
// the user confirms; true when something went.
bool confirmNoteDeletion(DialogService& dialogs, Gamemastering& store, const CampaignNote& note, SharedNoteIDs& ids);
bool confirmCampaignDeletion(DialogService& dialogs, Gamemastering& store);
bool confirmPlayerRemoval(DialogService& dialogs, Gamemastering& store, const CampaignPlayer& entry,
                          std::optional<Uuid>& expandedPlayerID);

}  // namespace orv
