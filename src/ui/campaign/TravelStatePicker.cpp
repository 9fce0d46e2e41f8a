/*
 * Shows the travel states as a row of checkable buttons and reports a press on a segment other
 * than the current one. A press only emits chosen; state_ changes in setState, which also unchecks
 * the previous segment, so the owner completes a choice by calling setState.
 */
#include "ui/campaign/TravelStatePicker.h"

#include "core/campaign/screen/TravelStateChoice.h"
#include "ui/app/QtText.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace orv {

TravelStatePicker::TravelStatePicker(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (TravelState state : allTravelStates()) {
        auto* button = new QToolButton(this);
        button->setText(toQString(shortLabel(state)));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(toQString(label(state)));
        row->addWidget(button);
        // The state's value is the array index, so the values must run from 0 to kTravelStateCount
        // - 1.
        segments_[static_cast<std::size_t>(state)] = button;
        connect(button, &QToolButton::clicked, this, [this, state, button] {
            button->setChecked(true);  // a segment never unchecks itself
            if (state == state_)
                return;
            Q_EMIT chosen(state);
        });
    }
    setState(TravelState::landed);
}

void TravelStatePicker::setState(TravelState state) {
    state_ = state;
    // setChecked does not emit clicked, so setting the state here cannot report a choice.
    for (TravelState each : allTravelStates())
        segments_[static_cast<std::size_t>(each)]->setChecked(each == state);
    setToolTip(toQString(label(state)));
}

QToolButton* TravelStatePicker::segment(TravelState state) const { return segments_[static_cast<std::size_t>(state)]; }

}  // namespace orv
