#pragma once
// The design a designer window edits. Every change is one edit: the write, the change rules run
// to a fixed point, then one announcement. Nothing here saves; the window saves through the
// ship-design store when the user asks.

#include "core/ships/designer/DesignRuleEngine.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/Signal.h"

#include <functional>
#include <optional>
#include <utility>

namespace orv {

class ShipDesignerSession {
public:
    // Starts from `design` (a new window: defaultShipDesign()); no rule runs for it.
    explicit ShipDesignerSession(ShipDesign design);
    ShipDesignerSession(const ShipDesignerSession&) = delete;
    ShipDesignerSession& operator=(const ShipDesignerSession&) = delete;

    const ShipDesign& design() const { return design_; }

    // One user action: `write` changes the design, the change rules then run for what it changed,
    // and `changed` is told once. False, with nothing told, when `write` changed nothing.
    bool edit(const std::function<void(ShipDesign&)>& write);
    // The design opened from a file in place of this one: the rules run for the watched fields
    // that differ from the design shown now. False when the two are equal.
    bool replaceDesign(ShipDesign design);

    // The saved ship this design was opened from or last saved as; none until an open or a save
    // is done. Set by whoever did that (ShipDesignerDocument), never by an edit.
    const std::optional<SavedShipDesign>& savedDesign() const { return savedDesign_; }
    void setSavedDesign(std::optional<SavedShipDesign> record) { savedDesign_ = std::move(record); }

    // How the rules of the last edit ended (settled within kMaximumRulePasses, or not).
    const RuleRun& lastRun() const { return lastRun_; }

    // After every edit or replacement that changed the design.
    Signal<> changed;

private:
    bool settleFrom(const ShipDesign& before);

    ShipDesign design_;
    std::optional<SavedShipDesign> savedDesign_;
    RuleRun lastRun_;
};

}  // namespace orv
