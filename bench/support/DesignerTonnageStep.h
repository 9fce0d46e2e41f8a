#pragma once
// What the designer's core does for one tonnage step of a held stepper key, on the heavy design:
// the session's edit with its rules, the form's rows built again, the summary model refreshed.

#include "core/ships/ShipSummary.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/Signal.h"
#include "support/HeavyShipDesign.h"

#include <cstdint>

namespace orv::bench {

struct DesignerTonnageStep {
    ShipDesignerSession session{heavyDesign()};
    ShipDesignForm form{session};
    ShipSummary summary{session.design()};
    ScopedConnection refresh = session.changed.connect([this] { summary.refresh(session.design()); });
    const std::int64_t base = session.design().tonnage;
    std::int64_t step = 0;

    // Up one step, then back down on the next call.
    void next() {
        step ^= 1;
        form.enterInteger("hull.tonnage", base + 10 * step);
    }
};

}  // namespace orv::bench
