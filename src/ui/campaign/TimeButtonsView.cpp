/*
 * Builds three rows of push buttons whose clicks go straight to the campaign controls, and keeps
 * the bottom row's labels and enabled states in step with them. The constructor fills the first
 * two rows from the lists in clockStepButtons and timeAdvanceButtons, then lays out the four
 * action buttons created in its initializer list. The view keeps no campaign state of its own:
 * refresh reads it from controls_. The constructor calls refresh once, and later changes show when
 * it is called again.
 */
#include "ui/campaign/TimeButtonsView.h"

#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/ClockSteps.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// `width` points, wider only when the text (and its icon) needs it.
QPushButton* button(const QString& text, int width, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setFixedWidth(std::max(width, b->fontMetrics().horizontalAdvance(text) + 16));
    return b;
}

QHBoxLayout* row(QVBoxLayout* column) {
    auto* r = new QHBoxLayout;
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(4);
    column->addLayout(r);
    return r;
}

}  // namespace

TimeButtonsView::TimeButtonsView(CampaignControls& controls, QWidget* parent)
    : QWidget(parent),
      controls_(controls),
      takeOff_(button(QString(), 80, this)),
      astrogation_(button(tr("Astrogation"), 80, this)),
      broker_(button(tr("Broker"), 50, this)),
      cargo_(button(tr("Cargo"), 70, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);

    QHBoxLayout* stepRow = row(column);
    for (const ClockStepButton& step : clockStepButtons()) {
        QPushButton* b = button(toQString(step.label), 45, this);
        // The handler runs long after the loop, so it captures a copy of the step and not the
        // loop's reference.
        const ClockStep which = step.step;
        connect(b, &QPushButton::clicked, this, [this, which] { controls_.step(which); });
        stepRow->addWidget(b);
        steps_.push_back(b);
    }
    stepRow->addStretch(1);

    QHBoxLayout* advanceRow = row(column);
    for (const TimeAdvanceButton& advance : timeAdvanceButtons()) {
        QPushButton* b = button(toQString(advance.label), advance.width, this);
        const std::int64_t minutes = advance.minutes;
        connect(b, &QPushButton::clicked, this, [this, minutes] { controls_.advance(minutes); });
        advanceRow->addWidget(b);
        advances_.push_back(b);
    }
    advanceRow->addStretch(1);

    QHBoxLayout* actionRow = row(column);
    takeOff_->setIcon(Icons::icon("arrow.down.left.arrow.up.right.square"));
    cargo_->setIcon(Icons::icon("arrow.left.arrow.right.square"));
    // setFixedWidth sets the minimum width too, so minimumWidth reads back the width given by
    // button. With 16-pixel icons the room is 20, and a take-off button of 80 becomes 100.
    const int iconRoom = takeOff_->iconSize().width() + 4;
    for (QPushButton* b : {takeOff_, cargo_})
        b->setFixedWidth(b->minimumWidth() + iconRoom);
    // The button was made with an empty text, so its width has not yet allowed for a label. It is
    // measured here against "Take off".
    takeOff_->setFixedWidth(std::max(takeOff_->minimumWidth(),
                                     takeOff_->fontMetrics().horizontalAdvance(tr("Take off")) + 16 + iconRoom));
    cargo_->setToolTip(toQString(kCargoHelp));
    for (QPushButton* b : {takeOff_, astrogation_, broker_, cargo_})
        actionRow->addWidget(b);
    actionRow->addStretch(1);
    connect(takeOff_, &QPushButton::clicked, this, [this] { controls_.takeOffOrLand(); });
    connect(astrogation_, &QPushButton::clicked, this, [this] { controls_.plotAstrogation(); });
    connect(broker_, &QPushButton::clicked, this, [this] { controls_.searchForBroker(); });
    connect(cargo_, &QPushButton::clicked, this, [this] { controls_.loadOrUnloadCargo(); });
    // The timed actions were made first; Tab reaches them after the rows above, as they stand.
    QWidget* previous = advances_.back();
    // The chain starts at the last advance button, so timeAdvanceButtons must yield at least one
    // entry.
    for (QWidget* b : {takeOff_, astrogation_, broker_, cargo_}) {
        setTabOrder(previous, b);
        previous = b;
    }
    refresh();
}

// Only texts and enabled states change here; the widths stay as the constructor fixed them.
// Astrogation is not touched, so it stays enabled without a ship.
void TimeButtonsView::refresh() {
    takeOff_->setText(toQString(takeOffOrLandLabel(controls_.travelState())));
    const bool ship = controls_.hasShip();
    takeOff_->setEnabled(ship);
    broker_->setEnabled(ship);
    cargo_->setEnabled(controls_.canHandleCargo());
}

}  // namespace orv
