#pragma once
// Runs the change rules after an edit until the design settles: the rules of every watched field
// that differs from the design before, in table order, then the five rules of every weapon mount
// present before and after (matched by id, so a new mount runs none), then again for whatever
// those rules changed.

#include "core/ships/model/ShipDesign.h"

namespace orv {

// More passes than any cascade of the rules needs; a run that reaches it is a fault of the rules.
inline constexpr int kMaximumRulePasses = 64;

struct RuleRun {
    int passes = 0;       // passes in which a rule ran
    bool settled = true;  // false: stopped at kMaximumRulePasses with changes still coming
};

// `design` is the edited design, changed in place; `before` is the design as it was shown.
RuleRun runChangeRules(const ShipDesign& before, ShipDesign& design);

}  // namespace orv
