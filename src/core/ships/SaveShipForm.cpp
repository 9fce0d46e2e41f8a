/*
 * Holds the texts of the save sheet and builds the record from them. The constructor fills the
 * texts from the prefill in both roles; record then decides by role which identity the result
 * carries.
 */
#include "core/ships/SaveShipForm.h"

#include "core/universe/TrimWhitespace.h"

#include <utility>

namespace orv {

// A base width of 300 gives 200, 300 and 624.
SaveShipForm::Widths SaveShipForm::widths(double textFieldWidth) {
    return Widths{textFieldWidth - 100, textFieldWidth, 2 * textFieldWidth + 24};
}

SaveShipForm::SaveShipForm(ShipDesign design, std::optional<SavedShipDesign> prefill, bool preservesIdentity,
                           Clock now)
    : design_(std::move(design)),
      prefill_(std::move(prefill)),
      preservesIdentity_(preservesIdentity),
      now_(std::move(now)),
      title_(preservesIdentity ? kEditTitle : kSaveTitle) {
    // An empty clock would throw when record calls it.
    if (!now_)
        now_ = [] { return nowInWholeSeconds(); };
    if (prefill_) {
        configurationName = prefill_->configurationName;
        typeLabel = prefill_->typeLabel;
        shipName = prefill_->shipName;
        description = prefill_->description;
    }
}

const std::string& SaveShipForm::title() const {
    return title_;
}

bool SaveShipForm::canSave() const {
    return !trimBlanksAndTabs(shipName).empty();
}

SavedShipDesign SaveShipForm::record() const {
    SavedShipDesign record;
    record.configurationName = configurationName;
    record.typeLabel = typeLabel;
    record.shipName = shipName;
    record.description = description;
    record.design = design_;
    record.imageFilenames.clear();
    // The clock is read once, so a new ship's two dates are equal.
    record.createdDate = now_();
    record.modifiedDate = record.createdDate;
    // Editing restores the id, images and creation date, while the modified date stays now.
    // Without a prefill there is nothing to restore, and the record counts as new.
    if (preservesIdentity_ && prefill_) {
        record.id = prefill_->id;
        record.imageFilenames = prefill_->imageFilenames;
        record.createdDate = prefill_->createdDate;
    }
    return record;
}

}  // namespace orv
