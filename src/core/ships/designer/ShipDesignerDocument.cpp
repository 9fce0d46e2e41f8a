/*
 * Carries designs between the session and the store and keeps the window's header, message and
 * saving state current. Opening reads a record and hands it to the session; the three saves go
 * through submit, which waits for both the written record and the outcome before landed applies
 * them.
 */
#include "core/ships/designer/ShipDesignerDocument.h"

#include <utility>

namespace orv {

// A write's two halves: the record the store returns and the outcome it tells. Without a writer
// the outcome comes before the record is returned, so whichever comes second finishes.
struct ShipDesignerDocument::Landing {
    std::optional<SavedShipDesign> written;
    std::optional<Status> outcome;
};

ShipDesignerDocument::ShipDesignerDocument(ShipDesignerSession& session, SavedShipDesignsStore& store)
    : session_(session), store_(store) {}

bool ShipDesignerDocument::open(const Uuid& id) {
    std::optional<SavedShipDesign> record = store_.openDesign(id);
    if (!record) {
        message_ = std::string(SavedShipDesignsStore::kOpenFailedText);
        changed();
        return false;
    }
    // The design is copied out before the record is moved into the session. The empty mount list
    // is added to this copy alone, so the saved record stays as it was read.
    ShipDesign design = record->design;
    if (!design.weaponMounts)
        design.weaponMounts.emplace();
    session_.setSavedDesign(std::move(*record));
    session_.replaceDesign(std::move(design));
    message_.reset();
    changed();
    return true;
}

// Without a saved ship the default header is returned, with saved false and empty texts.
ShipDesignerDocument::Header ShipDesignerDocument::header() const {
    const std::optional<SavedShipDesign>& saved = session_.savedDesign();
    if (!saved)
        return {};
    Header header;
    header.saved = true;
    header.title = saved->shipName.empty() ? std::string(kUnnamedShip) : saved->shipName;
    header.subtitle = saved->configurationName + std::string(kSubtitleSeparator) + saved->typeLabel;
    return header;
}

SaveShipForm ShipDesignerDocument::saveForm(bool preservesIdentity) const {
    return SaveShipForm(session_.design(), session_.savedDesign(), preservesIdentity);
}

void ShipDesignerDocument::saveNewShip(const SavedShipDesign& record) {
    submit([&](SavedShipDesignsStore::Landed landed) { return store_.save(record, std::move(landed)); });
}

void ShipDesignerDocument::saveAgain() {
    const std::optional<SavedShipDesign>& saved = session_.savedDesign();
    if (!saved)
        return;
    // Copied before submit, which sends changed ahead of the write: a listener that edits the
    // session then cannot alter what is saved.
    const ShipDesign design = session_.design();
    submit([&](SavedShipDesignsStore::Landed landed) {
        return store_.updateDesign(*saved, [&design](SavedShipDesign& r) { r.design = design; }, std::move(landed));
    });
}

// Only the design and the four texts are taken over; whatever else the given record holds is
// ignored in favour of the saved ship.
void ShipDesignerDocument::saveDetails(const SavedShipDesign& record) {
    const std::optional<SavedShipDesign>& saved = session_.savedDesign();
    if (!saved)
        return;
    const ShipDesign design = session_.design();
    submit([&](SavedShipDesignsStore::Landed landed) {
        return store_.updateDesign(
            *saved,
            [&](SavedShipDesign& r) {
                r.design = design;
                r.configurationName = record.configurationName;
                r.typeLabel = record.typeLabel;
                r.shipName = record.shipName;
                r.description = record.description;
            },
            std::move(landed));
    });
}

// If the store reports during the write, the first finish sees no record and returns, and the last
// line completes the save. If it reports later, that last line finds no outcome and the callback
// completes it. The landing is shared so that it outlives this call.
void ShipDesignerDocument::submit(const std::function<SavedShipDesign(SavedShipDesignsStore::Landed)>& write) {
    auto landing = std::make_shared<Landing>();
    std::weak_ptr<int> alive = alive_;
    auto finish = [this, alive, landing] {
        // The expiry test has to come first, as nothing of this document may be touched once it is
        // gone.
        if (alive.expired() || !landing->written || !landing->outcome)
            return;
        landed(*landing->written, *landing->outcome);
    };
    // Counted and announced before the write, so that an outcome arriving at once finds the count
    // already raised.
    ++saving_;
    changed();
    SavedShipDesign written = write([landing, finish](const Status& status) {
        landing->outcome = status;
        finish();
    });
    landing->written = std::move(written);
    finish();
}

// Runs once per completed save. With two saves under way the count goes from 2 to 1, and saving()
// stays true until the second one lands. A failure leaves the session's saved ship alone and sets
// only the message.
void ShipDesignerDocument::landed(const SavedShipDesign& written, const Status& status) {
    --saving_;
    if (status) {
        session_.setSavedDesign(written);
        message_.reset();
    } else {
        message_ = std::string(SavedShipDesignsStore::kSaveFailedPrefix) + status.error();
    }
    changed();
}

}  // namespace orv
