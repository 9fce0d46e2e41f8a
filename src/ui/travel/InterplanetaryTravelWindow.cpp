/*
 * Joins a thrust row and a transit section to one InterplanetaryTravel, which holds the hex, the
 * bodies and the thrust. An edited thrust goes into that object before the section redraws from
 * it, and a pressed time is handed to it to be added. A change of the universe redraws everything
 * only when the object answers that it must; a change of the campaign touches just the subtitle
 * and the results. The accessors pass on what the two parts hold.
 */
#include "ui/travel/InterplanetaryTravelWindow.h"

#include "ui/travel/CustomThrustRow.h"
#include "ui/travel/TransitSection.h"

#include <QFrame>
#include <QVBoxLayout>

namespace orv {

// The universe is moved into the frame first, so travel_ is built from the frame's universe_ and
// not from the moved-from parameter. The thrust row and the transit section read *travel_, which
// must therefore be initialised before them.
InterplanetaryTravelWindow::InterplanetaryTravelWindow(std::shared_ptr<VelmariUniverse> universe,
                                                       Gamemastering& campaigns,
                                                       std::optional<InterplanetaryTravelTarget> target,
                                                       QWidget* parent)
    : TravelWindowFrame(std::move(universe), campaigns, 320, parent),
      travel_(std::make_unique<InterplanetaryTravel>(*universe_, campaigns_, std::move(target))),
      thrust_(new CustomThrustRow(travel_->customThrust(), content())),
      transit_(new TransitSection(*travel_, content())) {
    setObjectName(QStringLiteral("interplanetaryTravel"));
    column()->addWidget(thrust_);
    column()->addWidget(divider(content()));
    column()->addWidget(transit_);
    finishContent(
        QStringLiteral("Constant-thrust \u201Cflip and burn\u201D at the given acceleration (t = 2\u221A(D\u2215a), "
                       "with 1 G = 9.81 m/s\u00B2). Interplanetary distances use closest approach between the two "
                       "bodies; for bodies orbiting different stars the stars\u2019 separation comes from the "
                       "companion\u2019s orbit. Satellites use their planet\u2019s orbit."));
    connect(thrust_, &CustomThrustRow::thrustEdited, this, [this](double thrust) {
        travel_->setCustomThrust(thrust);
        transit_->showResults();
    });
    connect(transit_, &TransitSection::timePressed, this,
            [this](double seconds) { confirmIf(travel_->addTravelTime(seconds)); });
    follow(
        [this](const UniverseChange& change) {
            if (travel_->universeChanged(change) == InterplanetaryTravel::Redraw::everything)
                showSystem();
        },
        [this] { showCampaign(); });
    showSystem();
}

InterplanetaryTravelWindow::~InterplanetaryTravelWindow() = default;

QString InterplanetaryTravelWindow::distanceLine() const {
    return transit_->distanceLine();
}
bool InterplanetaryTravelWindow::showsTooFewBodies() const {
    return transit_->showsTooFewBodies();
}
QComboBox* InterplanetaryTravelWindow::fromPicker() const {
    return transit_->fromPicker();
}
QComboBox* InterplanetaryTravelWindow::toPicker() const {
    return transit_->toPicker();
}
DecimalNumberField* InterplanetaryTravelWindow::thrustField() const {
    return thrust_->field();
}
DecimalStepper* InterplanetaryTravelWindow::thrustStepper() const {
    return thrust_->stepper();
}
TravelTimeGrid* InterplanetaryTravelWindow::grid() const {
    return transit_->grid();
}

// The default bodies are chosen before the section is drawn, so its pickers have selections to
// show. Without a hex nothing is chosen and the not-found state is shown.
void InterplanetaryTravelWindow::showSystem() {
    if (!travel_->hex())
        return showNotFound();
    travel_->chooseDefaultBodies();
    transit_->showSystem();
    showHeader(travel_->systemName(), travel_->subtitle());
}

void InterplanetaryTravelWindow::showCampaign() {
    // A campaign change can arrive after the hex is gone; the not-found state then stays as
    // showSystem left it.
    if (!travel_->hex())
        return;
    showSubtitle(travel_->subtitle());
    transit_->showResults();
}

void InterplanetaryTravelWindow::showEvent(QShowEvent* event) {
    TravelWindowFrame::showEvent(event);
    // Shown again: empty selections are filled, made ones stay.
    if (!travel_->hex())
        return;
    travel_->chooseDefaultBodies();
    transit_->showSelections();
    transit_->showResults();
}

}  // namespace orv
