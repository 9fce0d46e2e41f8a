#pragma once
// The content of an "interplanetary-travel" window: for the hex of its target, how long a ship
// flies between two bodies of the system at 1 G to 6 G and at a custom thrust, each time a
// button that adds it to the selected campaign's date. Follows its own hex (a change of another
// hex does nothing) and the campaign state; "System Not Found" when the hex is gone.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QHash>
#include <QWidget>

#include "core/travel/tools/InterplanetaryTravel.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QStandardItemModel;

namespace orv {

class ContentUnavailableView;
class DecimalNumberField;
class DecimalStepper;
class TravelTimeGrid;
class WrappingText;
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
    QComboBox* fromPicker() const { return from_; }
    QComboBox* toPicker() const { return to_; }
    DecimalNumberField* thrustField() const { return thrustField_; }
    DecimalStepper* thrustStepper() const { return thrustStepper_; }
    TravelTimeGrid* grid() const { return grid_; }

    // What sounds when a time is added; tests count it instead.
    std::function<void()> confirmationSound;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildContent();
    // The hex changed or came or went: every part again.
    void showSystem();
    // The pickers' entries, from the system's bodies.
    void fillPickers();
    void showSelections();
    // The distance line and the grid, after a choice of body or thrust.
    void showResults();
    // The subtitle and the cells' states, after a change of the campaigns.
    void showCampaign();
    void chosen(QComboBox* picker, bool from);
    void thrustEdited(double thrust);

    std::shared_ptr<VelmariUniverse> universe_;
    Gamemastering& campaigns_;
    std::unique_ptr<InterplanetaryTravel> travel_;

    QStackedLayout* stack_;
    ContentUnavailableView* notFound_;
    QScrollArea* scroll_;
    QLabel* name_ = nullptr;
    QLabel* subtitle_ = nullptr;
    DecimalNumberField* thrustField_ = nullptr;
    DecimalStepper* thrustStepper_ = nullptr;
    QWidget* bodies_ = nullptr;
    QLabel* tooFew_ = nullptr;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QStandardItemModel* entries_ = nullptr;  // both pickers show it
    QHash<QString, int> rowOfBody_;          // body id → row of `entries_`
    WrappingText* distance_ = nullptr;
    TravelTimeGrid* grid_ = nullptr;
};

}  // namespace orv
