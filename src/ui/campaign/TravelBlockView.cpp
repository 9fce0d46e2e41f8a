/*
 * Shows where the campaign is and lets the user change it, stacking rows whose order and presence
 * come from travelBlockRows. Clicks and menu choices go to controls_, and refresh reads the
 * resulting place and travel state back into the widgets; the two directions meet only there. Rows
 * supplied from outside live in extraRows_ and share the column with the built-in ones. placeRows
 * rebuilds that column whenever a row is set, the tank capacities change or the world row appears
 * or disappears.
 */
#include "ui/campaign/TravelBlockView.h"

#include "core/app/WindowCatalog.h"
#include "core/campaign/screen/BerthingFees.h"
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignPlace.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/TravelStateChoice.h"
#include "core/model/WorldData.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/travel/InterplanetaryTravelTarget.h"
#include "ui/app/AppContext.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/Elision.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/campaign/ControlCaption.h"
#include "ui/campaign/TravelStatePicker.h"
#include "ui/regions/SystemsMenuPopup.h"
#include "ui/systems/WikiLookup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kPickerWidth = 180;

// Passing the owner to the layout's constructor installs it on that widget, so the owner must not
// have a layout yet.
QHBoxLayout* horizontal(QWidget* owner, int spacing) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// The bottom left corner in screen coordinates, which top-level menus and popups are positioned
// in.
QPoint below(const QWidget* widget) { return widget->mapToGlobal(QPoint(0, widget->height())); }

}  // namespace

// Members are initialized in the order of their declaration, so stateRow_, hoursBox_ and worldRow_
// exist before the widgets that take them as parent. The picker buttons start as children of the
// block and move into their boxes in pickerBox, which is why two of the boxes are null until the
// body runs.
TravelBlockView::TravelBlockView(const AppContext& context, CampaignControls& controls, QWidget* parent)
    : QWidget(parent),
      context_(context),
      controls_(controls),
      rows_(new QVBoxLayout(this)),
      summary_(new QLabel(this)),
      system_(new QPushButton(this)),
      planet_(new QPushButton(this)),
      satellite_(new QPushButton(this)),
      pickers_(new QWidget(this)),
      planetBox_(nullptr),
      satelliteBox_(nullptr),
      stateRow_(new QWidget(this)),
      calculator_(iconToolButton("paperplane.circle.fill", toQString(kInterplanetaryTravelHelp), stateRow_)),
      state_(new TravelStatePicker(stateRow_)),
      hoursBox_(new QWidget(stateRow_)),
      hours_(new DecimalNumberField(2, hoursBox_)),
      powerPlantSlot_(new QWidget(stateRow_)),
      worldRow_(new QWidget(this)),
      berthing_(new QPushButton(worldRow_)),
      wiki_(iconToolButton("book", QString(), worldRow_)),
      worldInfo_(new QPushButton(worldRow_)) {
    rows_->setContentsMargins(0, 0, 0, 0);
    summary_->setWordWrap(true);
    useSecondaryColour(summary_);

    QHBoxLayout* pickerRow = horizontal(pickers_, 5);
    pickerRow->addWidget(pickerBox(tr("System"), system_));
    planetBox_ = pickerBox(tr("Planet"), planet_);
    satelliteBox_ = pickerBox(tr("Satellite"), satellite_);
    pickerRow->addWidget(planetBox_);
    pickerRow->addWidget(satelliteBox_);
    pickerRow->addStretch(1);
    connect(system_, &QPushButton::clicked, this, &TravelBlockView::openSystemMenu);
    connect(planet_, &QPushButton::clicked, this, &TravelBlockView::openPlanetMenu);
    connect(satellite_, &QPushButton::clicked, this, &TravelBlockView::openSatelliteMenu);

    QHBoxLayout* stateRow = horizontal(stateRow_, 5);
    stateRow->addWidget(calculator_);
    stateRow->addWidget(state_);
    QHBoxLayout* hoursRow = horizontal(hoursBox_, 4);
    hoursRow->setContentsMargins(10, 0, 0, 0);
    hours_->setAccessibleName(toQString(kHoursToDestinationTitle));
    hours_->setToolTip(toQString(kHoursToDestinationTitle));
    // Sized for a wide sample with sign, separator and two decimals, so the field does not change
    // width with its value. If the sample measures 64 pixels, the field gets 76; below 58 the
    // minimum of 70 holds.
    hours_->setFixedWidth(std::max(70, hours_->fontMetrics().horizontalAdvance(QStringLiteral("-8,888.88")) + 12));
    hoursRow->addWidget(hours_);
    hoursRow->addWidget(new QLabel(toQString(kHoursToDestinationCaption), hoursBox_));
    stateRow->addWidget(hoursBox_);
    // The slot starts with an empty layout; its content is added from outside through
    // powerPlantSlot.
    new QHBoxLayout(powerPlantSlot_);
    powerPlantSlot_->layout()->setContentsMargins(3, 0, 0, 0);
    stateRow->addWidget(powerPlantSlot_);
    stateRow->addStretch(1);
    // The target is asked for at the click and not captured here, so it matches the place at that
    // moment. Nothing opens without a target or a window registry.
    connect(calculator_, &QToolButton::clicked, this, [this] {
        if (const auto target = controls_.interplanetaryTravelTarget(); target && context_.windows)
            context_.windows->open(windows::interplanetaryTravel, *target);
    });
    connect(state_, &TravelStatePicker::chosen, this, [this](TravelState state) { controls_.chooseTravelState(state); });
    connect(hours_, &DecimalNumberField::valueEdited, this, [this](double hours) { controls_.setHoursToDestination(hours); });

    QHBoxLayout* worldRow = horizontal(worldRow_, 5);
    berthing_->setToolTip(toQString(kBerthingHelp));
    worldInfo_->setFlat(true);
    worldInfo_->setIcon(Icons::icon("globe.central.south.asia.fill", Theme::color(ThemeColor::smallTitle)));
    worldRow->addWidget(berthing_);
    worldRow->addWidget(wiki_);
    worldRow->addWidget(worldInfo_);
    worldRow->addStretch(1);
    connect(berthing_, &QPushButton::clicked, this, [this] { controls_.payBerthingFee(); });
    connect(wiki_, &QToolButton::clicked, this, [this] {
        if (const auto term = controls_.wikiTerm())
            lookUpInWiki(context_, *term);
    });
    connect(worldInfo_, &QPushButton::clicked, this, [this] {
        if (const auto target = controls_.worldInfoTarget(); target && context_.windows)
            context_.windows->open(windows::worldInfo, *target);
    });

    // placeRows must run by itself once, because refresh lays the rows out only when the world
    // row's visibility changes.
    placeRows();
    refresh();
}

// Wraps a button in a captioned, tinted box and makes the box its parent. The box is a child of
// pickers_, which must exist first.
QWidget* TravelBlockView::pickerBox(const QString& caption, QPushButton* button) {
    auto* box = new QWidget(pickers_);
    box->setObjectName(QStringLiteral("pickerBox"));
    // A plain QWidget needs this attribute to paint a style sheet background. The object name in
    // the selector keeps the style off the caption and the button inside.
    box->setAttribute(Qt::WA_StyledBackground);
    QColor fill = Theme::color(ThemeColor::groupLocationCampaign);
    fill.setAlphaF(0.7);
    // HexArgb writes the alpha into the colour string; the default format would drop it and make
    // the fill opaque.
    box->setStyleSheet(QStringLiteral("#pickerBox { background: %1; border-radius: 5px; }").arg(fill.name(QColor::HexArgb)));
    box->setFixedWidth(kPickerWidth);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 3, 4, 4);
    column->setSpacing(2);
    column->addWidget(controlCaption(caption, box));
    button->setParent(box);
    button->setAccessibleName(caption);
    column->addWidget(button);
    return box;
}

// Empties the column and fills it again in the order given by travelBlockRows. An outside row that
// is listed but has not been supplied is passed over, so rows can arrive in any order.
void TravelBlockView::placeRows() {
    while (rows_->count() > 0)
        rows_->takeAt(0);  // the widgets stay; only their places are taken
    // isHidden reads the row's own flag. isVisible would also be false while the whole block is
    // not yet on screen, and the world row would lose its place.
    const bool atWorld = !worldRow_->isHidden();
    for (TravelBlockRow row : travelBlockRows(atWorld, tanks_)) {
        switch (row) {
        case TravelBlockRow::summary: rows_->addWidget(summary_); break;
        case TravelBlockRow::pickers: rows_->addWidget(pickers_); break;
        case TravelBlockRow::travelState: rows_->addWidget(stateRow_); break;
        case TravelBlockRow::world: rows_->addWidget(worldRow_); break;
        default:
            if (const auto it = extraRows_.find(row); it != extraRows_.end())
                rows_->addWidget(it->second);
            break;
        }
    }
    // The stretch takes the spare height below the rows. It is a layout item as well, so the loop
    // above removes the previous one before this is added.
    rows_->addStretch(1);
}

// A row already standing at this place is deleted, so pointers to it held elsewhere become
// invalid.
void TravelBlockView::setRow(TravelBlockRow which, QWidget* row) {
    if (const auto it = extraRows_.find(which); it != extraRows_.end()) {
        delete it->second;
        extraRows_.erase(it);
    }
    if (row != nullptr) {
        // The row becomes a child of the block, which thereby owns it. Changing the parent hides a
        // widget, hence the show that follows.
        row->setParent(this);
        extraRows_.emplace(which, row);
        row->show();
    }
    placeRows();
}

void TravelBlockView::setTankCapacities(const AuxiliaryTankCapacities& tanks) {
    tanks_ = tanks;
    for (const auto& [which, widget] : extraRows_) {
        // Passing true for the world keeps the answer dependent on the tanks alone, wherever the
        // ship is. Rows not listed have to be hidden, since a child without a place in the layout
        // would still be drawn at its last position.
        const std::vector<TravelBlockRow> shown = travelBlockRows(true, tanks_);
        widget->setVisible(std::find(shown.begin(), shown.end(), which) != shown.end());
    }
    placeRows();
}

// Copies the state of the controls into the widgets. Call it after a change in place, travel state
// or fees; the widgets do not follow by themselves.
void TravelBlockView::refresh() {
    const CampaignPlace place = controls_.place();
    const TravelState state = controls_.travelState();
    summary_->setText(toQString(controls_.locationSummary()));
    const QString systemTitle = toQString(systemMenuTitle(place));
    // The title is cut to 164 pixels, the picker width less 16, and the tool tip carries it in
    // full.
    system_->setText(plainMenuText(elidedText(systemTitle, QFontMetrics(system_->font()), kPickerWidth - 16)));
    system_->setToolTip(systemTitle);
    system_->setEnabled(controls_.session().campaignUniverse() != nullptr);
    planetBox_->setVisible(showsPlanetPicker(place));
    const QString planetTitle = toQString(planetMenuTitle(place));
    planet_->setText(plainMenuText(elidedText(planetTitle, QFontMetrics(planet_->font()), kPickerWidth - 16)));
    planet_->setToolTip(planetTitle);
    satelliteBox_->setVisible(showsSatellitePicker(place));
    const QString satelliteTitle = toQString(satelliteMenuTitle(place));
    satellite_->setText(plainMenuText(elidedText(satelliteTitle, QFontMetrics(satellite_->font()), kPickerWidth - 16)));
    satellite_->setToolTip(satelliteTitle);

    calculator_->setEnabled(controls_.interplanetaryTravelTarget().has_value());
    state_->setState(state);
    const bool jumping = showsHoursToDestination(state);
    hoursBox_->setVisible(jumping);
    // The hours box and the power plant slot share one position in the row, and exactly one of
    // them is shown.
    powerPlantSlot_->setVisible(!jumping);
    // Outside a jump the hidden field keeps its old value; it is loaded again as soon as a jump
    // shows it.
    if (jumping)
        hours_->setValue(controls_.hoursToDestination());

    const std::optional<LocatedWorld> located = currentLocationWorld(place, state);
    const bool atWorld = located.has_value();
    // located may be dereferenced only when there is a world. Otherwise the row keeps its old
    // texts, and is hidden below.
    if (atWorld) {
        berthing_->setText(toQString(berthingButtonLabel(controls_.currentBerthingFee())));
        berthing_->setEnabled(controls_.canPayBerthingFee());
        wiki_->setToolTip(toQString(wikiLookUpHelp(*located->hex, *located->world)));
        // Reads back the tool tip set on the line before, so the order of the two matters.
        wiki_->setAccessibleName(wiki_->toolTip());
        worldInfo_->setText(plainMenuText(toQString(located->hex->starSystem.worldSummaryLine(*located->world))));
        worldInfo_->setToolTip(toQString(worldInfoHelp(*located->world)));
        worldInfo_->setEnabled(controls_.worldInfoTarget().has_value());
    }
    // True just when the row's visibility has to change: at a world while hidden, or away from one
    // while shown. In the other two cases the layout is left alone.
    if (atWorld == worldRow_->isHidden()) {
        worldRow_->setVisible(atWorld);
        placeRows();
    }
}

// Offers the systems as a plain menu or, when HexSystemsMenu::offersSearch says so, as a popup
// with a search field. Without a menu from the controls nothing opens.
void TravelBlockView::openSystemMenu() {
    const std::shared_ptr<const HexSystemsMenu> menu = controls_.systemsMenu();
    if (!menu)
        return;
    const QScreen* screen = system_->screen();
    const int rowHeight = fontMetrics().height() + 8;
    // Estimates how many menu rows the screen holds: with a font height of 16 a row takes 24, and
    // 1080 available pixels give 45 rows. With no screen known, 30 is assumed.
    const auto rowsThatFit = static_cast<std::size_t>(screen ? screen->availableGeometry().height() / rowHeight : 30);
    if (HexSystemsMenu::offersSearch(menu->items().size(), rowsThatFit)) {
        auto* popup = new SystemsMenuPopup(menu, this);
        connect(popup, &SystemsMenuPopup::chosen, this,
                [this](GalacticCoordinates coordinates) { controls_.chooseSystemAt(coordinates); });
        popup->move(below(system_));
        popup->show();
        popup->searchField()->setFocus();
        return;
    }
    auto* list = new QMenu(this);
    // popup returns at once, so the menu has to outlive this function; the attribute deletes it
    // when it closes.
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setMinimumWidth(kPickerWidth);
    const int widest = menuWidthCap(this);
    for (const HexSystemsMenu::Item& item : menu->items()) {
        // The choice arrives after this function has returned and released its hold on the menu
        // data, so the handler keeps a copy of the identifier.
        const Uuid id = item.hexID;
        list->addAction(menuRowText(toQString(item.rowText()), list->font(), widest), this,
                        [this, id] { controls_.chooseSystem(id); });
    }
    list->popup(below(system_));
}

// Lists the orbits of the current hex in sections, with a heading where a section has one. Nothing
// opens without a hex.
void TravelBlockView::openPlanetMenu() {
    const CampaignPlace place = controls_.place();
    if (!place.hex)
        return;
    auto* list = new QMenu(this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setMinimumWidth(kPickerWidth);
    const int widest = menuWidthCap(this);
    for (const PlanetMenuSection& section : planetMenu(*place.hex)) {
        if (!section.header.empty())
            list->addSection(menuRowText(toQString(section.header), list->font(), widest));
        for (const auto& [orbit, label] : section.items) {
            // An orbit is chosen together with its star's index. Both are copied, because the
            // sections are gone by the time the handler runs.
            const Orbits chosen = orbit;
            const std::int64_t star = section.starIndex;
            list->addAction(menuRowText(toQString(label), list->font(), widest), this,
                            [this, chosen, star] { controls_.choosePlanetOrbit(chosen, star); });
        }
    }
    list->popup(below(planet_));
}

// Satellites belong to a chosen orbit, so both a hex and an orbit are required. The first entry
// clears the satellite, and a separator sets it apart from the real ones.
void TravelBlockView::openSatelliteMenu() {
    const CampaignPlace place = controls_.place();
    if (!place.hex || !place.orbit)
        return;
    auto* list = new QMenu(this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setMinimumWidth(kPickerWidth);
    const int widest = menuWidthCap(this);
    list->addAction(toQString(kNoSatelliteItem), this, [this] { controls_.clearSatellite(); });
    list->addSeparator();
    for (PlanetOrbits satellite : satelliteOrbits(*place.hex, *place.orbit, place.starIndex)) {
        const QString label = toQString(satelliteLabel(*place.hex, *place.orbit, place.starIndex, satellite));
        list->addAction(menuRowText(label, list->font(), widest), this,
                        [this, satellite] { controls_.chooseSatellite(satellite); });
    }
    list->popup(below(satellite_));
}

}  // namespace orv
