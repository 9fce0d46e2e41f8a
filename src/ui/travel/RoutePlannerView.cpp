/*
 * Lets the user pick two systems, describe a ship, read the route and create rutters for a
 * faction, all over one RoutePlannerSession. The controls hand their values to the session, and
 * its changed signal runs display(), which writes the session's state back into texts and
 * visibility. The ship and faction menus are outside display(): fillShips and fillFactions rebuild
 * them when the saved designs or the factions change. These three need finished widgets, so the
 * constructor calls them last. Showing the view recomputes the route, and hiding it leaves the
 * session.
 */
#include "ui/travel/RoutePlannerView.h"

#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/travel/tools/RoutePlannerSession.h"
#include "core/travel/tools/RoutePlannerTexts.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/DecimalStepper.h"
#include "ui/app/Elision.h"
#include "ui/app/ElidingComboBox.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/TextStepper.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/app/WrappingText.h"
#include "ui/regions/SystemsMenuPopup.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/RouteResultsView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orv {

namespace text = routePlannerText;

namespace {

// The thrust stepper's range; the field beside it takes any number.
constexpr BoundedDecimal kThrustSteps{0.1, 12.0, 0.5};

QLabel* plainLabel(const QString& shown, QWidget* parent = nullptr) {
    auto* label = new QLabel(shown, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The faction's colour as a filled circle.
QIcon circle(FactionColor color) {
    QPixmap pixmap(12, 12);
    // A new pixmap's pixels are undefined, so they are cleared before the circle is drawn; the
    // corners stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(color));
    painter.drawEllipse(0, 0, 12, 12);
    return QIcon(pixmap);
}

// The row comes back without a parent and takes over the widgets given to it; the caller has to
// put it into a layout, which gives it an owner. The stretch at the end keeps the widgets at the
// left when the row is wider than they need.
QWidget* rowOf(std::initializer_list<QWidget*> widgets, int spacing) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}

}  // namespace

// The session gets the member universe_, as the parameter has already been moved from. The
// context's manager, campaigns, designs and tasks are dereferenced here and must be set by now.
RoutePlannerView::RoutePlannerView(AppContext& context, std::shared_ptr<VelmariUniverse> universe, QWidget* parent)
    : FormPage(parent),
      context_(context),
      universe_(std::move(universe)),
      session_(std::make_unique<RoutePlannerSession>(
          universe_, RoutePlannerSession::Services{*context.manager, *context.gamemastering, *context.shipDesigns,
                                                   *context.tasks})) {
    setObjectName(QStringLiteral("routePlanner"));
    column()->setSpacing(16);
    addTitle()->setText(toQString(text::kTitle));

    auto* pages = new QWidget;
    stack_ = new QStackedLayout(pages);
    noSystems_ = new ContentUnavailableView(toQString(text::kNoSystemsTitle), text::kNoSystemsSymbol,
                                            toQString(text::kNoSystemsDescription));
    auto* planner = new QWidget;
    auto* plannerColumn = new QVBoxLayout(planner);
    plannerColumn->setContentsMargins(0, 0, 0, 0);
    plannerColumn->setSpacing(10);
    // The order of the pages matters: display() picks index 0 for no systems and 1 for the
    // planner.
    stack_->addWidget(noSystems_);
    stack_->addWidget(planner);
    column()->addWidget(pages);

    buildInputs(plannerColumn);
    plannerColumn->addWidget(divider());
    results_ = new RouteResultsView(*session_);
    plannerColumn->addWidget(results_);
    connect(results_, &RouteResultsView::openInWindowPressed, this, &RoutePlannerView::openInWindow);
    plannerColumn->addWidget(divider());
    buildRutters(plannerColumn);
    plannerColumn->addWidget(divider());
    // The explanation's two paragraphs, an empty line between them.
    QFont small = textStyle::caption();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    auto* explanation = new QWidget;
    explanation->setObjectName(QStringLiteral("explanation"));
    auto* paragraphs = new QVBoxLayout(explanation);
    paragraphs->setContentsMargins(0, 0, 0, 0);
    paragraphs->setSpacing(QFontMetrics(small).lineSpacing());
    for (const QString& paragraph : toQString(text::kExplanation).split(QStringLiteral("\n\n"))) {
        auto* shown = new WrappingText;
        shown->setFont(small);
        shown->setColor(textStyle::secondary(palette().color(QPalette::WindowText)));
        shown->setText(paragraph);
        paragraphs->addWidget(shown);
    }
    plannerColumn->addWidget(explanation);
    finish();

    connectSignal(this, session_->changed, [this] { display(); });
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        // The menu is refilled first, so display() runs with the picker already holding the new
        // factions.
        if (change.contains(UniverseField::factions))
            fillFactions();
        if (change.containsAny({UniverseField::data, UniverseField::factions, UniverseField::sectors}))
            display();
    });
    // A campaign change refreshes the actions of the results and leaves the rest of the view
    // alone.
    connectSignal(this, context_.gamemastering->changed, [this](const CampaignChange&) { results_->refreshActions(); });
    connectSignal(this, context_.shipDesigns->changed, [this](SavedShipDesignsStore::Change change) {
        if (change == SavedShipDesignsStore::Change::headers)
            fillShips();
    });
    // These write into widgets that the build methods and the results view have created above, so
    // they cannot run earlier.
    fillShips();
    fillFactions();
    display();
}

RoutePlannerView::~RoutePlannerView() = default;

void RoutePlannerView::buildInputs(QVBoxLayout* column) {
    // From and To.
    auto systemGroup = [this](const QString& title, QPushButton*& button, bool start) {
        auto* group = new QWidget;
        auto* layout = new QVBoxLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        QLabel* label = plainLabel(title);
        textStyle::makeSecondary(label);
        // The reference stands for from_ or to_, so this sets the member whose text display()
        // writes later.
        button = new QPushButton;
        button->setObjectName(start ? QStringLiteral("fromSystem") : QStringLiteral("toSystem"));
        button->setAccessibleName(title);
        // Fixed here because display() cuts the title to the button's width less 16, which leaves
        // 204 of the 220 pixels.
        button->setFixedWidth(220);
        label->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, button, start] { openSystems(button, start); });
        layout->addWidget(label);
        layout->addWidget(button);
        return group;
    };
    column->addWidget(rowOf({systemGroup(tr("From"), from_, true), systemGroup(tr("To"), to_, false)}, 40));

    // The two ways to describe the ship, as one segmented control.
    generic_ = new QPushButton(toQString(text::kGeneric));
    specific_ = new QPushButton(toQString(text::kSpecific));
    auto* modes = new QButtonGroup(this);
    for (QPushButton* button : {generic_, specific_}) {
        button->setCheckable(true);
        button->setFixedWidth(160);
        modes->addButton(button);
    }
    // Checked before the signal is connected, so that the starting state is not sent to the
    // session as a choice.
    generic_->setChecked(true);
    // One connection serves both buttons. The group allows one checked button, so pressing the
    // specific one unchecks the generic one, whose toggled(false) becomes
    // setUseSpecificShip(true).
    connect(generic_, &QPushButton::toggled, this, [this](bool on) { session_->setUseSpecificShip(!on); });
    auto* segments = rowOf({generic_, specific_}, 0);
    column->addWidget(segments);

    // Generic parameters.
    jump_ = new TextStepper(BoundedNumber{1, 6, 1},
                            [](std::int64_t rating) { return toQString(text::jumpStepperTitle(rating)); });
    jump_->setObjectName(QStringLiteral("jumpRating"));
    jump_->setAccessibleName(tr("Jump drive"));
    jump_->setFixedWidth(220);
    // display() does not write the jump rating or the thrust, so these controls take the session's
    // values once, while they are built.
    jump_->setValue(session_->jumpRating());
    connect(jump_, &TextStepper::valueEdited, this, [this](qint64 rating) { session_->setJumpRating(rating); });
    scoop_ = new QCheckBox(toQString(text::kScoops));
    connect(scoop_, &QCheckBox::toggled, this, [this](bool on) { session_->setCanScoop(on); });
    QLabel* thrustLabel = plainLabel(tr("Thrust"));
    thrustField_ = new DecimalNumberField(3);
    thrustField_->setObjectName(QStringLiteral("thrust"));
    thrustField_->setPlaceholderText(tr("G"));
    thrustField_->setAccessibleName(tr("Thrust in G"));
    thrustField_->setFixedWidth(60);
    thrustField_->setValue(session_->thrustG());
    thrustLabel->setBuddy(thrustField_);
    thrustStepper_ = new DecimalStepper(kThrustSteps);
    thrustStepper_->setAccessibleName(tr("Thrust"));
    thrustStepper_->setValue(session_->thrustG());
    QLabel* unit = plainLabel(tr("G"));
    textStyle::makeSecondary(unit);
    // Each thrust control sets the other and then the session, as display() would not bring them
    // in step. The session gets the number as reported: a typed 20 goes to it as 20, though the
    // stepper ends at 12.
    connect(thrustField_, &DecimalNumberField::valueEdited, this, [this](double thrust) {
        thrustStepper_->setValue(thrust);
        session_->setThrustG(thrust);
    });
    connect(thrustStepper_, &DecimalStepper::valueEdited, this, [this](double thrust) {
        thrustField_->setValue(thrust);
        session_->setThrustG(thrust);
    });
    genericRow_ = rowOf({jump_, scoop_, rowOf({thrustLabel, thrustField_, thrustStepper_, unit}, 8)}, 40);
    column->addWidget(genericRow_);

    // A saved ship.
    shipRow_ = new QWidget;
    auto* shipColumn = new QVBoxLayout(shipRow_);
    shipColumn->setContentsMargins(0, 0, 0, 0);
    shipColumn->setSpacing(4);
    QLabel* shipLabel = plainLabel(tr("Ship"));
    textStyle::makeSecondary(shipLabel);
    ship_ = new ElidingComboBox(24);
    ship_->setObjectName(QStringLiteral("ship"));
    ship_->setAccessibleName(tr("Ship"));
    ship_->setFixedWidth(220);
    shipLabel->setBuddy(ship_);
    // activated comes from the user's choice only, so filling the menu by code picks no ship. The
    // item data is the design's id as text; an empty text stands for no ship and becomes nullopt.
    connect(ship_, &QComboBox::activated, this, [this](int index) {
        const QString id = ship_->itemData(index).toString();
        session_->chooseShip(id.isEmpty() ? std::nullopt : Uuid::parse(id.toStdString()));
    });
    shipColumn->addWidget(rowOf({shipLabel, ship_}, 8));
    shipSummary_ = plainLabel(QString());
    shipSummary_->setObjectName(QStringLiteral("shipSummary"));
    shipSummary_->setFont(textStyle::caption());
    shipSummary_->setWordWrap(true);
    textStyle::makeSecondary(shipSummary_);
    shipColumn->addWidget(shipSummary_);
    column->addWidget(shipRow_);
}

void RoutePlannerView::buildRutters(QVBoxLayout* column) {
    noFactions_ = new ContentUnavailableView(toQString(text::kNoFactionsTitle), text::kNoFactionsSymbol, QString());
    // This notice and rutterForm_ both stay in the column; display() shows the one that fits
    // hasFactions().
    column->addWidget(noFactions_);

    rutterForm_ = new QWidget;
    auto* form = new QVBoxLayout(rutterForm_);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);
    createHeading_ = plainLabel(QString());
    createHeading_->setFont(textStyle::bold(createHeading_->font()));
    form->addWidget(createHeading_);

    faction_ = new ElidingComboBox(24);
    faction_->setObjectName(QStringLiteral("faction"));
    faction_->setAccessibleName(tr("Faction"));
    faction_->setFixedWidth(260);
    // As with the ships, empty item data becomes nullopt, here from the entry that fillFactions
    // puts first.
    connect(faction_, &QComboBox::activated, this, [this](int index) {
        const QString id = faction_->itemData(index).toString();
        session_->setFactionID(id.isEmpty() ? std::nullopt : Uuid::parse(id.toStdString()));
    });
    age_ = new QComboBox;
    age_->setObjectName(QStringLiteral("age"));
    age_->setAccessibleName(tr("Age"));
    age_->setFixedWidth(260);
    for (RutterAge age : allRutterAges())
        age_->addItem(toQString(displayText(age)), static_cast<int>(age));
    // Found by its stored value, so the order of the menu need not follow the numbers of the enum.
    age_->setCurrentIndex(age_->findData(static_cast<int>(session_->age())));
    connect(age_, &QComboBox::activated, this,
            [this](int index) { session_->setAge(static_cast<RutterAge>(age_->itemData(index).toInt())); });
    QLabel* factionLabel = plainLabel(tr("Faction"));
    factionLabel->setBuddy(faction_);
    QLabel* ageLabel = plainLabel(tr("Age"));
    ageLabel->setBuddy(age_);
    form->addWidget(rowOf({rowOf({factionLabel, faction_}, 8), rowOf({ageLabel, age_}, 8)}, 24));

    create_ = new QPushButton;
    create_->setObjectName(QStringLiteral("createRutters"));
    connect(create_, &QPushButton::clicked, this, [this] { session_->createRutters(); });
    created_ = plainLabel(QString());
    created_->setObjectName(QStringLiteral("createdCount"));
    created_->setFont(textStyle::caption());
    textStyle::makeSecondary(created_);
    form->addWidget(rowOf({create_, created_}, 12));
    column->addWidget(rutterForm_);
}

QComboBox* RoutePlannerView::shipPicker() const {
    return ship_;
}

QComboBox* RoutePlannerView::factionPicker() const {
    return faction_;
}

SystemsMenuPopup* RoutePlannerView::systemsPopup() const {
    SystemsMenuPopup* popup = popup_.data();
    // A popup that still exists but is hidden counts as none, and so does the time before the
    // first opening.
    return popup && popup->isVisible() ? popup : nullptr;
}

void RoutePlannerView::openSystems(QPushButton* anchor, bool start) {
    // Always searchable: a universe may hold tens of thousands of systems.
    auto* popup = new SystemsMenuPopup(HexSystemsMenu(*universe_), this);
    // Kept for systemsPopup(). The choice itself comes through the signal, after this method has
    // returned; start is captured by value and still tells which end of the route it belongs to.
    popup_ = popup;
    connect(popup, &SystemsMenuPopup::chosen, this, [this, start](const GalacticCoordinates& at) {
        if (start)
            session_->setStart(at);
        else
            session_->setEnd(at);
    });
    // Places the popup's top left corner at the button's lower left one: for a button 30 high, its
    // point (0, 30), turned into screen coordinates.
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    popup->searchField()->setFocus();
}

void RoutePlannerView::fillShips() {
    // Clearing and refilling moves the current index more than once; with signals blocked, no
    // listener hears of a half-filled menu. The block ends when the method returns.
    const QSignalBlocker blocker(ship_);
    ship_->clear();
    for (const ShipPickerEntry& entry : session_->shipChoices())
        ship_->addItem(displayedText(entry.title),
                       entry.design ? toQString(entry.design->toString()) : QString());
    const QString chosen = session_->shipID() ? toQString(session_->shipID()->toString()) : QString();
    // findData gives -1 when the chosen design is no longer among the entries; max turns that into
    // 0, the first entry. With no ship chosen, the empty text finds an entry without a design.
    ship_->setCurrentIndex(std::max(0, ship_->findData(chosen)));
}

void RoutePlannerView::fillFactions() {
    const QSignalBlocker blocker(faction_);
    faction_->clear();
    // Carries empty data, which is also what an unset factionID() is looked up by below, so this
    // entry shows while nothing is chosen.
    faction_->addItem(toQString(text::kSelectFaction), QString());
    for (const FactionMenuRow& row : session_->factionChoices())
        faction_->addItem(circle(row.color), displayedText(row.title), toQString(row.id->toString()));
    // A chosen faction since deleted matches no entry: the picker shows none.
    const QString chosen = session_->factionID() ? toQString(session_->factionID()->toString()) : QString();
    faction_->setCurrentIndex(faction_->findData(chosen));
}

// Writes its texts and visibility from the session each time and keeps no state of its own, so it
// can be run again at will once the widgets are built. It sets no picker, stepper or mode button;
// those have their own handlers and fill methods.
void RoutePlannerView::display() {
    stack_->setCurrentIndex(session_->hasSystems() ? 1 : 0);
    const auto title = [this](QPushButton* button, const std::optional<GalacticCoordinates>& at) {
        const QString shown = toQString(session_->systemMenuTitle(at));
        button->setText(elidedText(shown, button->fontMetrics(), button->width() - 16));
        // The button may show a cut title, so the tool tip holds the full one.
        button->setToolTip(shown);
    };
    title(from_, session_->start());
    title(to_, session_->end());

    const bool specific = session_->useSpecificShip();
    genericRow_->setVisible(!specific);
    shipRow_->setVisible(specific);
    const std::optional<std::string> summary = session_->shipSummaryText();
    // Hidden without a summary, so that an empty label takes no room in the row.
    shipSummary_->setVisible(summary.has_value());
    shipSummary_->setText(summary ? toQString(*summary) : QString());

    results_->refresh();

    const bool factions = session_->hasFactions();
    noFactions_->setVisible(!factions);
    noFactions_->setDescription(toQString(session_->noFactionsDescription()));
    rutterForm_->setVisible(factions);
    createHeading_->setText(toQString(session_->createHeading()));
    create_->setText(toQString(session_->createButtonTitle()));
    create_->setEnabled(session_->canCreateRutters());
    const std::optional<std::string> created = session_->createdText();
    created_->setVisible(created.has_value());
    created_->setText(created ? toQString(*created) : QString());
}

void RoutePlannerView::openInWindow() {
    // Without a plan nothing is pinned, and a window already open keeps its route.
    if (!session_->plan())
        return;
    // Pinned before the window opens, because RoutePlanWindow reads the pinned route in its
    // constructor; one already open redraws on the pinnedRoute change.
    universe_->setPinnedRoute(*session_->plan());
    context_.windows->open(windows::routePlan);
}

void RoutePlannerView::showEvent(QShowEvent* event) {
    FormPage::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored. They
    // are passed over, so the route is recomputed only when the program itself shows the view.
    if (!event->spontaneous())
        session_->recompute();
}

void RoutePlannerView::hideEvent(QHideEvent* event) {
    FormPage::hideEvent(event);
    // Likewise, minimising the window does not leave the session; hiding the view from the program
    // does.
    if (!event->spontaneous())
        session_->leave();
}

}  // namespace orv
