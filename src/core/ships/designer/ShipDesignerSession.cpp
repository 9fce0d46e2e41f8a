#include "core/ships/designer/ShipDesignerSession.h"

#include <utility>

namespace orv {

ShipDesignerSession::ShipDesignerSession(ShipDesign design) : design_(std::move(design)) {}

bool ShipDesignerSession::edit(const std::function<void(ShipDesign&)>& write) {
    const ShipDesign before = design_;
    write(design_);
    return settleFrom(before);
}

bool ShipDesignerSession::replaceDesign(ShipDesign design) {
    const ShipDesign before = std::exchange(design_, std::move(design));
    return settleFrom(before);
}

bool ShipDesignerSession::settleFrom(const ShipDesign& before) {
    if (design_ == before)
        return false;
    lastRun_ = runChangeRules(before, design_);
    // Told even when the rules took the design back to what it was: a field that showed the
    // user's entry shows the stored value again.
    changed();
    return true;
}

}  // namespace orv
