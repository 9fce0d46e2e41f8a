#pragma once
// The fuel, jump, refuelling, tank and upkeep actions of the campaign screen over its session:
// each press is one action scope (one edit of the selected campaign, its posts, one save, one
// notification). Without a selected campaign a press changes and posts nothing (Roll shows its
// message unsaved).

#include "core/campaign/TravelState.h"
#include "core/campaign/screen/CampaignPlace.h"
#include "core/campaign/screen/Refuelling.h"
#include "core/campaign/screen/ShipUpkeep.h"
#include "core/ships/ShipManifest.h"

#include <cstdint>

namespace orv {

class CampaignScreenSession;
struct ShipDesign;

class CampaignTravelActions {
public:
    explicit CampaignTravelActions(CampaignScreenSession& session) : session_(&session) {}

    CampaignScreenSession& session() const { return *session_; }
    // The place on screen (the pickers' copies) and the ship, null without one.
    CampaignPlace place() const;
    TravelState travelState() const;
    const ShipDesign* ship() const;
    // The selected campaign's manifest; the empty one without a campaign.
    const ShipManifest& manifest() const;

    void burnJumpFuelWithoutDeparting();
    void burnPowerPlantWeek();
    double hundredDiameterSeconds() const;
    void advanceHundredDiameterTime();
    // Depart outside jumpspace, Arrive in it.
    void departOrArrive();
    void depart();
    void arrive();
    void rollJumpDuration();
    void addJumpTime();

    RefuelButtons refuelButtons() const;
    void refuelMainTanks(FuelPurchase kind);
    void processFuel();
    TankButtons tankButtons(ShipManifest::AuxiliaryTank kind) const;
    void refuelAuxiliaryTank(ShipManifest::AuxiliaryTank kind, FuelPurchase purchase);
    void jettisonDropTank();
    void transferTankFuelToMain(ShipManifest::AuxiliaryTank kind);

    void pay(Upkeep kind);
    std::int64_t monthsOwed(Upkeep kind) const;

private:
    CampaignScreenSession* session_;
};

}  // namespace orv
