#pragma once
// The Starships detail pane's actions on the ship it shows: attaching and removing images and
// exporting the ship as a folder, every question through the DialogService and every change
// through the ship store. The pane is rebuilt whenever the record on disk changes, so this holds
// the record it was built from. Main thread only.

#include "core/ships/ShipExportDocument.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace orv {

class DialogService;
class SavedShipDesignsStore;

inline constexpr std::string_view kAttachFailedPrefix = "Couldn't attach that image: ";
inline constexpr std::string_view kNoImagesAttachedText = "No images attached.";

class StarshipDetailSession {
public:
    StarshipDetailSession(SavedShipDesignsStore& store, DialogService& dialogs, SavedShipDesign saved);
    ~StarshipDetailSession();
    StarshipDetailSession(const StarshipDetailSession&) = delete;
    StarshipDetailSession& operator=(const StarshipDetailSession&) = delete;

    const SavedShipDesign& saved() const { return saved_; }

    // Asks for an image file, copies it into the ship's folder and appends its new name to the
    // record; a failed copy is told and changes nothing.
    void addImage();
    // Deletes the file (a failure does not matter) and every entry of the name, then saves.
    void removeImage(const std::string& name);
    // Asks where to put the folder and writes it there; a name that is taken is refused and
    // asked again, a failure is told. False when nothing was written.
    bool exportFolder(const ShipDatasheetRenderer& render);

    // The record changed (an image attached or removed).
    Signal<> savedChanged;

private:
    void keep(SavedShipDesign record);

    SavedShipDesignsStore& store_;
    DialogService& dialogs_;
    SavedShipDesign saved_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
