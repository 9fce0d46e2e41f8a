/*
 * Edits a rutter, new or existing, through a form object that holds the values while the widgets
 * only mirror it. An edit by the user is written to form_, and for the faction and the endpoints
 * display then redraws the page from it. Changes in the universe refill the faction list or
 * refresh the hex fields before the same redraw. Saving hands the form to saveForm and redraws
 * from what is left in it.
 */
#include "ui/travel/RutterEditingView.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Elision.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"
#include "ui/app/SaveMessageLabel.h"
#include "ui/app/SignalBridge.h"
#include "ui/regions/HexPositionFieldsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace orv {

namespace {

// With a one pixel pen, drawRect reaches one pixel past the given size, so 11 by 11 outlines
// exactly the 12 by 12 square. The faint dark edge sets off colours close to the background.
QIcon square(FactionColor color) {
    QPixmap pixmap(12, 12);
    pixmap.fill(toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRect(0, 0, 11, 11);
    return QIcon(pixmap);
}

// "From: " and the location code, the code dimmed.
QString endpointLine(const QString& lead, const std::string& code) {
    // The code is escaped because the line is rich text; the lead is inserted as it is and must
    // hold no markup characters. The palette colour follows the current theme.
    return lead + QStringLiteral("<span style=\"color:palette(placeholder-text)\">") +
           toQString(code).toHtmlEscaped() + QStringLiteral("</span>");
}

}  // namespace

RutterEditingView::RutterEditingView(std::shared_ptr<VelmariUniverse> universe, const std::optional<Rutter>& rutter,
                                     QWidget* parent)
    : FormPage(parent), universe_(std::move(universe)), form_(rutter) {
    // The parameter has been moved from, so the body uses universe_. The lambda holds a plain
    // pointer, which stays valid as long as this view keeps its share of the universe.
    const auto source = [u = universe_.get()]() -> const VelmariUniverse& { return *u; };
    title_ = addTitle();
    noFactions_ = new ContentUnavailableView(tr(RutterForm::kNoFactionsTitle), RutterForm::kNoFactionsSymbol,
                                             QString::fromUtf8(RutterForm::kNoFactionsText));
    addWidget(noFactions_, 5);

    // Notes each widget that display must hide when there is no faction to choose, and returns it
    // so that the call can wrap the creation. noFactions_ stays out, as it shows in the opposite
    // case.
    const auto kept = [this](QWidget* widget) {
        formWidgets_.push_back(widget);
        return widget;
    };
    kept(addHeading(tr("Faction")));
    faction_ = new QComboBox;
    faction_->setAccessibleName(tr("Faction"));
    faction_->setMinimumWidth(260);
    addWidget(kept(faction_));

    kept(addHeading(tr("Endpoints")));
    startLine_ = new QLabel;
    addWidget(kept(startLine_));
    startFields_ = new HexPositionFieldsView(source);
    addWidget(kept(startFields_));
    endLine_ = new QLabel;
    addWidget(kept(endLine_), 6);
    endFields_ = new HexPositionFieldsView(source);
    addWidget(kept(endFields_));

    kept(addHeading(tr("Route")));
    mainTradeRoute_ = new QCheckBox(tr("Main Trade Route"));
    age_ = new QComboBox;
    age_->setFixedWidth(260);
    age_->setAccessibleName(tr("Age"));
    // The enum value travels as item data, so the code never relies on an age's position in the
    // list.
    for (RutterAge a : allRutterAges())
        age_->addItem(toQString(displayText(a)), static_cast<int>(a));
    auto* ageLabel = new QLabel(tr("Age"));
    ageLabel->setBuddy(age_);
    auto* route = new QWidget;
    auto* routeLayout = new QHBoxLayout(route);
    routeLayout->setContentsMargins(0, 0, 0, 0);
    routeLayout->setSpacing(20);
    routeLayout->addWidget(mainTradeRoute_);
    routeLayout->addWidget(ageLabel);
    routeLayout->addWidget(age_);
    routeLayout->addStretch();
    addWidget(kept(route));

    finishWithSaveButton();
    formWidgets_.push_back(saveButton());

    // activated fires only when the user chooses, not when display sets the index. The first entry
    // carries no data, so choosing it gives an invalid variant and clears the faction.
    connect(faction_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = faction_->itemData(index);
        form_.factionID = id.isValid() ? Uuid::parse(id.toString().toStdString()) : std::nullopt;
        display();
    });
    connect(startFields_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.start = hex;
        display();
    });
    connect(endFields_, &HexPositionFieldsView::hexEdited, this, [this](GalacticCoordinates hex) {
        form_.end = hex;
        display();
    });
    // toggled also fires when code changes the box, which is why display blocks signals around
    // setChecked.
    connect(mainTradeRoute_, &QCheckBox::toggled, this, [this](bool on) { form_.mainTradeRoute = on; });
    connect(age_, &QComboBox::activated, this,
            [this](int index) { form_.age = static_cast<RutterAge>(age_->itemData(index).toInt()); });
    connect(saveButton(), &QPushButton::clicked, this, &RutterEditingView::save);
    // Refilling leaves the picker on its first entry, so display has to follow to select the
    // form's faction again. Other changes are ignored.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.contains(UniverseField::factions))
            fillFactions();
        if (change.contains(UniverseField::data)) {
            startFields_->refresh();
            endFields_->refresh();
        }
        if (change.containsAny({UniverseField::factions, UniverseField::data}))
            display();
    });

    // The list must be filled first, because display looks up the form's faction in it.
    fillFactions();
    display();
}

RutterEditingView::~RutterEditingView() = default;

void RutterEditingView::fillFactions() {
    const QSignalBlocker blocker(faction_);
    faction_->clear();
    faction_->addItem(tr(RutterForm::kNoFactionChoice));
    // Each row must carry an id, since it is dereferenced here. Its text is the key that display
    // searches for. The first faction lands at index 1, after the entry for no faction.
    for (const FactionMenuRow& row : RutterForm::factionChoices(*universe_))
        faction_->addItem(square(row.color), displayedText(row.title), toQString(row.id->toString()));
}

// Redraws everything from form_ and can be called at any time; the blockers keep the redraw from
// being taken for an edit.
void RutterEditingView::display() {
    title_->setText(toQString(form_.title(*universe_)));
    const bool offers = RutterForm::offersForm(*universe_);
    noFactions_->setVisible(!offers);
    for (QWidget* widget : formWidgets_)
        widget->setVisible(offers);
    {
        const QSignalBlocker blocker(faction_);
        // A faction that is gone shows as no choice; the form keeps its id, and saving does nothing.
        const int index = form_.factionID ? faction_->findData(toQString(form_.factionID->toString())) : 0;
        faction_->setCurrentIndex(index < 0 ? 0 : index);
    }
    startLine_->setText(endpointLine(tr("From: "), form_.startCode()));
    endLine_->setText(endpointLine(tr("To: "), form_.endCode()));
    startFields_->setHex(form_.start);
    endFields_->setHex(form_.end);
    {
        const QSignalBlocker blocker(mainTradeRoute_);
        mainTradeRoute_->setChecked(form_.mainTradeRoute);
    }
    {
        const QSignalBlocker blocker(age_);
        // Finds the entry by the same integer the constructor stored with it.
        age_->setCurrentIndex(age_->findData(static_cast<int>(form_.age)));
    }
    showSaveButton(form_);
}

// A refused save leaves the page untouched. Otherwise the page is redrawn first, and focus returns
// to the faction picker if the form was cleared or is not editing an existing rutter, ready for
// the next entry. When editing, focus stays where it was.
void RutterEditingView::save() {
    const Saved saved = saveForm(form_, *universe_);
    if (saved == Saved::notAllowed)
        return;
    display();
    if (saved == Saved::cleared || !form_.isEditing())
        faction_->setFocus();
}

}  // namespace orv
