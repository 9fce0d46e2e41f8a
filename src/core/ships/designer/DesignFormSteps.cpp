#include "core/ships/designer/DesignFormSteps.h"

#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/HullStep.h"

#include <array>

namespace orv {

namespace {

// One line per step, in form order.
constexpr std::array kSteps{
    &appendFormTitle,
    &appendHullStep,
};

}  // namespace

std::span<const DesignFormStep> designFormSteps() {
    return kSteps;
}

void appendFormTitle(DesignRowList& rows) {
    rows.title("form.title", "Ship Designer");
    rows.subtitle("form.subtitle", "Traveller 2nd Edition \u2014 basic design (hulls up to ~2,000 tons).");
}

}  // namespace orv
