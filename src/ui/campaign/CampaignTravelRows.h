#pragma once
// The fuel, jump, refuelling, tank and upkeep rows of the campaign screen's travel block, and the
// weekly power-plant control beside the travel state. Every press goes to CampaignTravelActions;
// the rows redraw from the session.

#include <QWidget>

#include "core/campaign/screen/CampaignTravelActions.h"
#include "core/util/Signal.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace orv {

class CampaignView;
class FuelBoxView;
class MonthsOwedBadge;
class SegmentedGauge;
class TravelBlockView;

class CampaignTravelRows : public QObject {
    Q_OBJECT
public:
    CampaignTravelRows(CampaignScreenSession& session, TravelBlockView& block);
    ~CampaignTravelRows() override;

    void refresh();
    CampaignTravelActions& actions() { return actions_; }

    QPushButton* hundredDiameterButton() const { return hundredD_; }
    QSpinBox* jumpDistance() const { return distance_; }
    QPushButton* departButton() const { return depart_; }
    QToolButton* burnButton() const { return burn_; }
    SegmentedGauge* jumpsGauge() const { return jumps_; }
    FuelBoxView* fuelBox() const { return fuelBox_; }
    QLabel* noShipText() const { return noShip_; }
    QSpinBox* jumpRoll() const { return roll_; }
    QPushButton* rollButton() const { return rollButton_; }
    QCheckBox* logNote() const { return logNote_; }
    QPushButton* addJumpTimeButton() const { return addJumpTime_; }
    // Refined, Unrefined, Scoop, Process Fuel.
    const std::array<QPushButton*, 4>& refuelButtons() const { return refuel_; }
    // Per tank kind: Refined, Unrefined, Scoop, then Jettison or Transfer to Main.
    const std::array<QPushButton*, 4>& tankButtons(ShipManifest::AuxiliaryTank kind) const;
    QLabel* tankLevel(ShipManifest::AuxiliaryTank kind) const;
    QPushButton* maintenanceButton() const { return maintenance_; }
    QPushButton* lifeSupportButton() const { return lifeSupport_; }
    MonthsOwedBadge* maintenanceBadge() const { return maintenanceBadge_; }
    MonthsOwedBadge* lifeSupportBadge() const { return lifeSupportBadge_; }
    QToolButton* powerPlantButton() const { return week_; }
    SegmentedGauge* powerPlantGauge() const { return weeks_; }

private:
    QWidget* buildJumpRow();
    QWidget* buildJumpRollRow();
    QWidget* buildRefuelRow();
    QWidget* buildTankRow(ShipManifest::AuxiliaryTank kind);
    QWidget* buildUpkeepRow();
    void buildPowerPlant();

    CampaignScreenSession& session_;
    TravelBlockView& block_;
    CampaignTravelActions actions_;
    ScopedConnection sessionConnection_;
    ScopedConnection campaignsConnection_;

    QPushButton* hundredD_ = nullptr;
    QWidget* distanceBox_ = nullptr;
    QSpinBox* distance_ = nullptr;
    QPushButton* depart_ = nullptr;
    QWidget* fuelLine_ = nullptr;
    QToolButton* burn_ = nullptr;
    SegmentedGauge* jumps_ = nullptr;
    FuelBoxView* fuelBox_ = nullptr;
    QLabel* noShip_ = nullptr;
    QSpinBox* roll_ = nullptr;
    QPushButton* rollButton_ = nullptr;
    QCheckBox* logNote_ = nullptr;
    QPushButton* addJumpTime_ = nullptr;
    std::array<QPushButton*, 4> refuel_{};
    std::array<std::array<QPushButton*, 4>, ShipManifest::kAuxiliaryTankCount> tanks_{};
    std::array<QLabel*, ShipManifest::kAuxiliaryTankCount> levels_{};
    QPushButton* maintenance_ = nullptr;
    QPushButton* lifeSupport_ = nullptr;
    MonthsOwedBadge* maintenanceBadge_ = nullptr;
    MonthsOwedBadge* lifeSupportBadge_ = nullptr;
    QToolButton* week_ = nullptr;
    SegmentedGauge* weeks_ = nullptr;
    bool refreshing_ = false;
};

// Fills the travel block of the screen's controls panel (added before it) with the rows.
void addCampaignTravelRows(CampaignView& view);

}  // namespace orv
