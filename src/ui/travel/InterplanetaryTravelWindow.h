#pragma once
// The content of an "interplanetary-travel" window: for the hex of its target, how long a ship
// flies between two bodies of the system at 1 G to 6 G and at a custom thrust, each time a
// button that adds it to the selected campaign's date. Follows its own hex (a change of another
// hex does nothing) and the campaign state; "System Not Found" when the hex is gone.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/tools/InterplanetaryTravel.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace orv {

class ContentUnavailableView;
class ElidedText;
class CustomThrustRow;
class DecimalNumberField;
class DecimalStepper;
class TransitSection;
class TravelTimeGrid;
class Gamemastering;
class VelmariUniverse;

class InterplanetaryTravelWindow : public QWidget {
    Q_OBJECT
public:
    // Reads `universe` (the open one) and the campaigns of `campaigns`, both outliving the window.
    InterplanetaryTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                               std::optional<InterplanetaryTravelTarget> target, QWidget* parent = nullptr);
    ~InterplanetaryTravelWindow() override;

    const InterplanetaryTravel& travel() const { return *travel_; }
    bool showsSystem() const;
    QString systemName() const;
    QString subtitle() const;
    QString distanceLine() const;
    // Shown instead of the pickers and the grid in a system of fewer than two bodies.
    bool showsTooFewBodies() const;
    QComboBox* fromPicker() const;
    QComboBox* toPicker() const;
    DecimalNumberField* thrustField() const;
    DecimalStepper* thrustStepper() const;
    TravelTimeGrid* grid() const;

    // What sounds when a time is added; tests count it instead.
    std::function<void()> confirmationSound;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildContent();
    // The hex changed or came or went: every part again.
    void showSystem();
    // The subtitle and the cells' states, after a change of the campaigns.
    void showCampaign();

    std::shared_ptr<VelmariUniverse> universe_;
    Gamemastering& campaigns_;
    std::unique_ptr<InterplanetaryTravel> travel_;

    QStackedLayout* stack_;
    ContentUnavailableView* notFound_;
    QScrollArea* scroll_;
    ElidedText* name_ = nullptr;
    QLabel* subtitle_ = nullptr;
    CustomThrustRow* thrust_ = nullptr;
    TransitSection* transit_ = nullptr;
};

}  // namespace orv
