#include "ui/travel/InterplanetaryTravelWindow.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/CustomThrustRow.h"
#include "ui/travel/TransitSection.h"
#include "ui/travel/TravelTimeSound.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orv {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

InterplanetaryTravelWindow::InterplanetaryTravelWindow(std::shared_ptr<VelmariUniverse> universe,
                                                       Gamemastering& campaigns,
                                                       std::optional<InterplanetaryTravelTarget> target,
                                                       QWidget* parent)
    : QWidget(parent),
      confirmationSound(playTravelTimeSound),
      universe_(std::move(universe)),
      campaigns_(campaigns),
      travel_(std::make_unique<InterplanetaryTravel>(*universe_, campaigns_, std::move(target))),
      stack_(new QStackedLayout(this)),
      notFound_(new ContentUnavailableView(tr("System Not Found"), "questionmark.circle", QString(), this)),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("interplanetaryTravel"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setMinimumSize(520, 320);
    stack_->addWidget(notFound_);
    stack_->addWidget(scroll_);
    buildContent();

    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (travel_->universeChanged(change) == InterplanetaryTravel::Redraw::everything)
            showSystem();
    });
    // The subtitle and the cells follow the selected campaign and its date.
    connectSignal(this, campaigns_.changed, [this](const CampaignChange& change) {
        if (change.selection || change.loaded || change.touchesField(CampaignField::date) ||
            change.touchesField(CampaignField::code))
            showCampaign();
    });
    showSystem();
}

InterplanetaryTravelWindow::~InterplanetaryTravelWindow() = default;

void InterplanetaryTravelWindow::buildContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    name_ = new ElidedText(content);  // a long name elides, whole in its tool tip
    name_->setObjectName(QStringLiteral("systemName"));
    name_->setFont(textStyle::title(1.3));
    subtitle_ = plainLabel(QString(), content);
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    subtitle_->setFont(textStyle::mono(textStyle::caption()));
    textStyle::makeSecondary(subtitle_);
    header->addWidget(name_);
    header->addWidget(subtitle_);
    column->addLayout(header);

    thrust_ = new CustomThrustRow(travel_->customThrust(), content);
    connect(thrust_, &CustomThrustRow::thrustEdited, this, [this](double thrust) {
        travel_->setCustomThrust(thrust);
        transit_->showResults();
    });
    column->addWidget(thrust_);

    column->addWidget(divider(content));

    transit_ = new TransitSection(*travel_, content);
    connect(transit_, &TransitSection::timePressed, this, [this](double seconds) {
        if (travel_->addTravelTime(seconds) && confirmationSound)
            confirmationSound();
    });
    column->addWidget(transit_);

    column->addWidget(divider(content));
    auto* footnote = new WrappingText(content);
    footnote->setText(
        QStringLiteral("Constant-thrust \u201Cflip and burn\u201D at the given acceleration (t = 2\u221A(D\u2215a), "
                       "with 1 G = 9.81 m/s\u00B2). Interplanetary distances use closest approach between the two "
                       "bodies; for bodies orbiting different stars the stars\u2019 separation comes from the "
                       "companion\u2019s orbit. Satellites use their planet\u2019s orbit."));
    QFont small = textStyle::caption();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    footnote->setFont(small);
    footnote->setColor(textStyle::secondary(palette().color(QPalette::WindowText)));
    column->addWidget(footnote);
    column->addStretch(1);
    scroll_->setWidget(content);
}

bool InterplanetaryTravelWindow::showsSystem() const {
    return stack_->currentWidget() == scroll_;
}

QString InterplanetaryTravelWindow::systemName() const {
    return name_->text();
}
QString InterplanetaryTravelWindow::subtitle() const {
    return subtitle_->text();
}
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

void InterplanetaryTravelWindow::showSystem() {
    if (!travel_->hex()) {
        stack_->setCurrentWidget(notFound_);
        return;
    }
    travel_->chooseDefaultBodies();
    name_->setText(toQString(travel_->systemName()));
    subtitle_->setText(toQString(travel_->subtitle()));
    transit_->showSystem();
    stack_->setCurrentWidget(scroll_);
}

void InterplanetaryTravelWindow::showCampaign() {
    if (!travel_->hex())
        return;
    subtitle_->setText(toQString(travel_->subtitle()));
    transit_->showResults();
}

void InterplanetaryTravelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again: empty selections are filled, made ones stay.
    if (!travel_->hex())
        return;
    travel_->chooseDefaultBodies();
    transit_->showSelections();
    transit_->showResults();
}

}  // namespace orv
