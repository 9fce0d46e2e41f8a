#pragma once
// The travel-and-upkeep block: the summary line, the system, planet and satellite pickers, the
// travel-state row (the calculator, the five segments, the hours to destination in jumpspace) and,
// at a body, the world row (berthing fees, the wiki, the world information). The fuel, upkeep
// and jump rows take their places through setRow.

#include <QWidget>

#include "core/campaign/screen/TravelBlock.h"

#include <map>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orv {

struct AppContext;
class CampaignControls;
class DecimalNumberField;
class TravelStatePicker;

class TravelBlockView : public QWidget {
    Q_OBJECT
public:
    TravelBlockView(const AppContext& context, CampaignControls& controls, QWidget* parent = nullptr);

    void refresh();
    // Puts `row` in the block at its place in the order (the block owns it); null takes it out.
    void setRow(TravelBlockRow which, QWidget* row);
    // Where the weekly power-plant fuel control stands outside jumpspace.
    QWidget* powerPlantSlot() const { return powerPlantSlot_; }
    // The capacities of the ship's auxiliary tanks decide which tank rows stand.
    void setTankCapacities(const AuxiliaryTankCapacities& tanks);

    QLabel* summary() const { return summary_; }
    QPushButton* systemButton() const { return system_; }
    QPushButton* planetButton() const { return planet_; }
    QPushButton* satelliteButton() const { return satellite_; }
    QWidget* planetBox() const { return planetBox_; }
    QWidget* satelliteBox() const { return satelliteBox_; }
    QToolButton* calculatorButton() const { return calculator_; }
    TravelStatePicker* statePicker() const { return state_; }
    DecimalNumberField* hoursField() const { return hours_; }
    QWidget* worldRow() const { return worldRow_; }
    QPushButton* berthingButton() const { return berthing_; }
    QToolButton* wikiButton() const { return wiki_; }
    QPushButton* worldInfoButton() const { return worldInfo_; }

    // The menus, opened as their buttons open them (a search list when the systems do not fit).
    void openSystemMenu();
    void openPlanetMenu();
    void openSatelliteMenu();

private:
    QWidget* pickerBox(const QString& caption, QPushButton* button);
    void placeRows();

    const AppContext& context_;
    CampaignControls& controls_;
    QVBoxLayout* rows_;
    QLabel* summary_;
    QPushButton* system_;
    QPushButton* planet_;
    QPushButton* satellite_;
    QWidget* pickers_;
    QWidget* planetBox_;
    QWidget* satelliteBox_;
    QWidget* stateRow_;
    QToolButton* calculator_;
    TravelStatePicker* state_;
    QWidget* hoursBox_;
    DecimalNumberField* hours_;
    QWidget* powerPlantSlot_;
    QWidget* worldRow_;
    QPushButton* berthing_;
    QToolButton* wiki_;
    QPushButton* worldInfo_;
    std::map<TravelBlockRow, QWidget*> extraRows_;
    AuxiliaryTankCapacities tanks_;
};

}  // namespace orv
