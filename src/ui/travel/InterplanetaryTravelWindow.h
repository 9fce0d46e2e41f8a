#pragma once
// The content of an "interplanetary-travel" window: for the hex of its target, how long a ship
// flies between two bodies of the system at 1 G to 6 G and at a custom thrust, each time a
// button that adds it to the selected campaign's date. Follows its own hex (a change of another
// hex does nothing) and the campaign state; "System Not Found" when the hex is gone.

#include "ui/travel/TravelWindowFrame.h"

#include "core/travel/tools/InterplanetaryTravel.h"

#include <memory>
#include <optional>

class QComboBox;

namespace orv {

class CustomThrustRow;
class DecimalNumberField;
class DecimalStepper;
class TransitSection;
class TravelTimeGrid;

class InterplanetaryTravelWindow : public TravelWindowFrame {
    Q_OBJECT
public:
    InterplanetaryTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                               std::optional<InterplanetaryTravelTarget> target, QWidget* parent = nullptr);
    ~InterplanetaryTravelWindow() override;

    const InterplanetaryTravel& travel() const { return *travel_; }
    QString distanceLine() const;
    // Shown instead of the pickers and the grid in a system of fewer than two bodies.
    bool showsTooFewBodies() const;
    QComboBox* fromPicker() const;
    QComboBox* toPicker() const;
    DecimalNumberField* thrustField() const;
    DecimalStepper* thrustStepper() const;
    TravelTimeGrid* grid() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The hex changed or came or went: every part again.
    void showSystem();
    // The subtitle and the cells' states, after a change of the campaigns.
    void showCampaign();

    std::unique_ptr<InterplanetaryTravel> travel_;
    CustomThrustRow* thrust_;
    TransitSection* transit_;
};

}  // namespace orv
