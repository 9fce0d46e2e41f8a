#pragma once
// The five-segment travel-state control: "LND", "STP", "ORB", "IST", "JMP", one checked. Setting
// the state shows it and reports nothing; pressing another segment reports the choice.

#include <QWidget>

#include "core/campaign/TravelState.h"

#include <array>

class QToolButton;

namespace orv {

class TravelStatePicker : public QWidget {
    Q_OBJECT
public:
    explicit TravelStatePicker(QWidget* parent = nullptr);

    void setState(TravelState state);
    TravelState state() const { return state_; }
    QToolButton* segment(TravelState state) const;

Q_SIGNALS:
    void chosen(orv::TravelState state);

private:
    TravelState state_ = TravelState::landed;
    std::array<QToolButton*, kTravelStateCount> segments_{};
};

}  // namespace orv
