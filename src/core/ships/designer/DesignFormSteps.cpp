/*
 * Keeps the order of the designer form as a constant table of function pointers and hands it out
 * as a span. Running the entries from first to last on one DesignRowList builds the form, so an
 * entry's place in the table decides where its rows appear. The title step is defined here, while
 * the other entries come from the step headers.
 */
#include "core/ships/designer/DesignFormSteps.h"

#include "core/ships/designer/BridgeStep.h"
#include "core/ships/designer/CargoStep.h"
#include "core/ships/designer/ComputerStep.h"
#include "core/ships/designer/CrewStep.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DrivesStep.h"
#include "core/ships/designer/FinalizeStep.h"
#include "core/ships/designer/FuelStep.h"
#include "core/ships/designer/HullStep.h"
#include "core/ships/designer/OptionalSystemsStep.h"
#include "core/ships/designer/PowerPlantStep.h"
#include "core/ships/designer/SensorsStep.h"
#include "core/ships/designer/ShipSoftwareStep.h"
#include "core/ships/designer/StateroomsStep.h"
#include "core/ships/designer/WeaponsStep.h"
#include "core/ships/designer/highguard/HighGuardBlock.h"

#include <array>

namespace orv {

namespace {

// One line per step, in form order.
constexpr std::array kSteps{
    &appendFormTitle,
    &appendHullStep,
    &appendDrivesStep,
    &appendPowerPlantStep,
    &appendFuelStep,
    &appendBridgeStep,
    &appendComputerStep,
    &appendShipSoftwareStep,
    &appendSensorsStep,
    &appendWeaponsStep,
    &appendOptionalSystemsStep,
    &appendCrewStep,
    &appendStateroomsStep,
    &appendCargoStep,
    &appendFinalizeStep,
    &appendHighGuardBlock,
};

}  // namespace

std::span<const DesignFormStep> designFormSteps() {
    // The span views kSteps, which has static storage, so it stays valid after the return and
    // needs no copy.
    return kSteps;
}

void appendFormTitle(DesignRowList& rows) {
    rows.title("form.title", "Ship Designer");
    rows.subtitle("form.subtitle", "Traveller 2nd Edition \u2014 basic design (hulls up to ~2,000 tons).");
}

}  // namespace orv
