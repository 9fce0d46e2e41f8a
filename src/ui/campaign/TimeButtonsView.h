#pragma once
// The three rows of buttons that spend time: the clock steps, the advances and the timed actions
// (take-off or landing, astrogation, the broker search, cargo handling).

#include <QWidget>

#include <vector>

class QPushButton;

namespace orv {

class CampaignControls;

class TimeButtonsView : public QWidget {
    Q_OBJECT
public:
    TimeButtonsView(CampaignControls& controls, QWidget* parent = nullptr);

    // The labels and enabled states follow the ship, the travel state and the manifest.
    void refresh();

    const std::vector<QPushButton*>& stepButtons() const { return steps_; }
    const std::vector<QPushButton*>& advanceButtons() const { return advances_; }
    QPushButton* takeOffButton() const { return takeOff_; }
    QPushButton* astrogationButton() const { return astrogation_; }
    QPushButton* brokerButton() const { return broker_; }
    QPushButton* cargoButton() const { return cargo_; }

private:
    CampaignControls& controls_;
    std::vector<QPushButton*> steps_;
    std::vector<QPushButton*> advances_;
    QPushButton* takeOff_;
    QPushButton* astrogation_;
    QPushButton* broker_;
    QPushButton* cargo_;
};

}  // namespace orv
