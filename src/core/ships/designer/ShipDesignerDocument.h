#pragma once
// What ties a designer window's session to the ship-design store: opening the saved ship the
// window was asked for, the summary column's header, and the three ways of saving. The session's
// savedDesign changes only when the store says a write is on disk, so a failed save never heads
// the window as a saved ship; the failure's sentence stays in the column until a save succeeds.

#include "core/ships/SaveShipForm.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class ShipDesignerDocument {
public:
    static constexpr std::string_view kSaveShip = "Save Ship\u2026";
    static constexpr std::string_view kSave = "Save";
    static constexpr std::string_view kEditName = "Edit Name\u2026";
    static constexpr std::string_view kSaveAsNewShip = "Save As New Ship\u2026";
    static constexpr std::string_view kUnnamedShip = "Unnamed Ship";
    static constexpr std::string_view kSubtitleSeparator = " \u2014 ";

    // The head of the summary column.
    struct Header {
        bool saved = false;    // false: only "Save Ship…"; true: the texts and the three buttons
        std::string title;     // the ship name, or "Unnamed Ship"
        std::string subtitle;  // "configuration — type"
        friend bool operator==(const Header&, const Header&) = default;
    };

    ShipDesignerDocument(ShipDesignerSession& session, SavedShipDesignsStore& store);
    ShipDesignerDocument(const ShipDesignerDocument&) = delete;
    ShipDesignerDocument& operator=(const ShipDesignerDocument&) = delete;

    // Reads the saved ship `id` through the store and puts it in the session (the rules run for
    // the watched fields that differ; an absent mount list becomes an empty one). On failure the
    // session keeps its design, nothing is written, and message() is the open failure's sentence.
    bool open(const Uuid& id);

    Header header() const;
    // The sentence the column shows above the summary (a failed open or save); none when all is well.
    const std::optional<std::string>& message() const { return message_; }
    // A save was handed to the store and has not landed yet.
    bool saving() const { return saving_ > 0; }

    // The sheet's form: "Save Ship…" and "Save As New Ship…" without identity, "Edit Name…" with it.
    SaveShipForm saveForm(bool preservesIdentity) const;
    // What the sheet built without identity: a new ship under the record's new id.
    void saveNewShip(const SavedShipDesign& record);
    // "Save": the saved ship again with the current design; nothing else of the file changes.
    void saveAgain();
    // What the sheet built with identity: the saved ship with the current design and the
    // record's four texts; its images and creation date stay as the file has them.
    void saveDetails(const SavedShipDesign& record);

    // After the header, message() or saving() changed.
    Signal<> changed;

private:
    struct Landing;
    void submit(const std::function<SavedShipDesign(SavedShipDesignsStore::Landed)>& write);
    void landed(const SavedShipDesign& written, const Status& status);

    ShipDesignerSession& session_;
    SavedShipDesignsStore& store_;
    std::optional<std::string> message_;
    int saving_ = 0;
    // Callbacks of writes landing after this document has gone see it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orv
