#pragma once
// The Starships screen's rules: the texts of its rows, the selection (an id, so it survives every
// reload of the headers), and the questions of deleting, duplicating and importing a ship, all
// asked through the DialogService. Every change goes through the ship store. Main thread only.

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/DialogService.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class DialogService;

inline constexpr std::string_view kUnnamedShipText = "Unnamed Ship";
inline constexpr std::string_view kNoSavedShipsText = "No saved ships";
inline constexpr std::string_view kNoShipSelectedText = "No Ship Selected";
inline constexpr std::string_view kNoShipSelectedDescription =
    "Choose a saved ship, or save one from the Ship Designer (Ctrl+Shift+S).";
inline constexpr std::string_view kImportFailedTitle = "Couldn't Import Ship";
inline constexpr std::string_view kImportReadFailedText = "Couldn't read that folder.";

// The ship's name as lists and titles show it: "Unnamed Ship" when it has none.
std::string shownShipName(std::string_view shipName);
// The second line of a row and of the detail pane's header: the configuration and the type
// joined by " — " (the dash shows when both are empty too).
std::string shipSubtitle(std::string_view configurationName, std::string_view typeLabel);
// The delete alert's question, naming the ship or "this ship".
Confirmation deleteShipConfirmation(const SavedShipDesign::Header& header);
// The overwrite alert's question, naming the imported ship (or "Unnamed Ship").
Confirmation overwriteShipConfirmation(const SavedShipDesign* imported);

class StarshipsSession {
public:
    StarshipsSession(SavedShipDesignsStore& store, DialogService& dialogs);
    ~StarshipsSession();
    StarshipsSession(const StarshipsSession&) = delete;
    StarshipsSession& operator=(const StarshipsSession&) = delete;

    const std::optional<Uuid>& selectedID() const { return selectedID_; }
    void select(std::optional<Uuid> id);
    // The selected ship read afresh from its file; none without a selection, or when it cannot
    // be read (the store's lastError then says so and the selection stays).
    std::optional<SavedShipDesign> openSelected();

    // Asks, then deletes; the selection is cleared when it was that ship, whatever is answered
    // after the ship was confirmed gone.
    void requestDelete(const SavedShipDesign::Header& header);
    // Copies the ship and selects the copy once it is written; a failed copy selects nothing.
    void duplicate(const Uuid& id);
    // Asks for a folder, reads it, asks before replacing a ship of the same id, and writes it;
    // the ship is selected once it is saved. Every failure is told.
    void importShip();

    // The selection changed.
    Signal<> selectionChanged;

private:
    void completeImport(const SavedShipDesignsStore::PendingImport& pending);

    SavedShipDesignsStore& store_;
    DialogService& dialogs_;
    std::optional<Uuid> selectedID_;
    // Guards the store's callbacks, which may come after the screen has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
