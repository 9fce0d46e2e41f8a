/*
 * Draws the selected campaign's manifest as rows of widgets and turns clicks on them into
 * callbacks. refresh() is the one way to redraw: it empties the content, has rebuild() fill it
 * from the session's current state, and puts the keyboard focus back by object name. Folding the
 * section or a group changes view state kept here and then calls refresh(). Row and tank buttons
 * hold their own copies of what they act on, so they do not depend on the data they were built
 * from. Jettisons pass through a confirmation first, while Sell and Deliver go straight to their
 * callbacks.
 */
#include "ui/trade/ShipManifestSection.h"

#include "core/campaign/Campaign.h"
#include "core/trade/screen/TradeManifestSection.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/DialogService.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeSectionParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// Entry buttons and tank buttons share this width, so what follows them lines up down each list
// whatever the button's title.
constexpr int kActionWidth = 70;
// On entry rows this covers the illegal mark as well as the text, on tank rows the name alone;
// being fixed, it keeps the amounts in one column.
constexpr int kLabelWidth = 220;
constexpr int kAmountWidth = 140;

// Scales in points, 10 pt becoming 8.5 pt, so textStyle::caption() has to be a font sized in
// points.
QFont smallestCaption() {
    QFont font = textStyle::caption();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// Replaces the text colour and keeps the rest of the label's palette. The colour stays until the
// next call, so a label whose state can change back has to be painted in both states.
void paint(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A width of 0 leaves the label at its natural size; a positive one fixes it as a column. Plain
// text is forced so that a name containing angle brackets is shown as written, not read as markup.
QLabel* caption(const QString& text, QWidget* parent, int width = 0) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    label->setTextFormat(Qt::PlainText);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// The arrow takes the icon's place beside the text. Strong focus lets a mouse click move the
// keyboard here too, so refresh() can find a group's toggle again after the click has rebuilt it.
QToolButton* disclosure(const QString& text, bool open, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

// Sector 1, -2 with column 3 and row 4 gives "manifestGroup 1 -2 3 4". The group without a
// destination gets a word where the others have numbers, so the two forms cannot collide.
QString ShipManifestSection::groupToggleName(const std::optional<GalacticCoordinates>& destination) {
    if (!destination)
        return QStringLiteral("manifestGroup none");
    // Two systems may share a name, never a hex.
    return QStringLiteral("manifestGroup %1 %2 %3 %4")
        .arg(destination->sectorX)
        .arg(destination->sectorY)
        .arg(destination->column)
        .arg(destination->row);
}

// The session is kept by reference and must outlive the section; the dialog service may be null.
// refresh() comes last because it uses the labels and the content layout made above it.
ShipManifestSection::ShipManifestSection(const TradeSession& session, DialogService* dialogs, QWidget* parent)
    : QWidget(parent), session_(session), dialogs_(dialogs) {
    setObjectName(QStringLiteral("shipManifestSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    title_ = disclosure(QStringLiteral("Manifest / Aboard"), false, this);
    title_->setObjectName(QStringLiteral("manifestTitle"));
    title_->setFont(textStyle::bold(title_->font()));
    connect(title_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    layout->addWidget(title_);
    capacity_ = new QLabel(this);
    capacity_->setTextFormat(Qt::PlainText);
    capacity_->setWordWrap(true);
    layout->addWidget(capacity_);
    warning_ = new QLabel(this);
    warning_->setFont(smallestCaption());
    warning_->setWordWrap(true);
    paint(warning_, Theme::orange());
    layout->addWidget(warning_);
    content_ = new QWidget(this);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 4, 0, 0);
    contentLayout_->setSpacing(6);
    layout->addWidget(content_);
    refresh();
}

// Setting the current value again costs no rebuild. The set of open groups is left alone, so
// unfolding the section shows them as they were.
void ShipManifestSection::setExpanded(bool expanded) {
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    refresh();
}

// erase() returns 0 when the group was not open, and only then is it inserted. An empty
// destination is a key like any other here.
void ShipManifestSection::toggleGroup(const std::optional<GalacticCoordinates>& destination) {
    if (!expandedDestinations_.erase(destination))
        expandedDestinations_.insert(destination);
    refresh();
}

// The entry is copied into the member first, and everything after works from that copy, whatever
// happens to the caller's entry while the question is open.
void ShipManifestSection::askToJettison(const ManifestEntry& entry) {
    entryToJettison_ = entry;
    // With no dialog service this is false, so cargo is never jettisoned without a yes.
    const bool confirmed =
        dialogs_ && dialogs_->confirm({"Jettison Cargo", jettisonCargoMessage(entryToJettison_), "Jettison", true});
    // The pending entry is cleared on yes and no alike, and before the callback runs, so a redraw
    // or a new question started from there finds nothing pending.
    const std::optional<ManifestEntry> chosen = std::exchange(entryToJettison_, std::nullopt);
    if (confirmed && chosen && onJettison)
        onJettison(*chosen);
}

// Follows the same steps as askToJettison(), with the tank in place of the entry: ask, clear the
// pending tank, then call back on a yes.
void ShipManifestSection::askToJettisonFuel(ShipManifest::AuxiliaryTank tank) {
    tankToJettison_ = tank;
    const bool confirmed = dialogs_ && dialogs_->confirm({"Jettison Auxiliary Fuel", jettisonFuelMessage(tankToJettison_),
                                                          "Jettison", true});
    const std::optional<ShipManifest::AuxiliaryTank> chosen = std::exchange(tankToJettison_, std::nullopt);
    if (confirmed && chosen && onJettisonAuxiliaryFuel)
        onJettisonAuxiliaryFuel(*chosen);
}

void ShipManifestSection::refresh() {
    const Campaign* campaign = session_.selectedCampaign();
    setVisible(campaign != nullptr);
    // The rows are built again: the keyboard goes back to the control of the same name, or to
    // the title when that control has gone with its entry.
    QString focused;
    // The name has to be read before the rows go, since hiding a focused widget moves the focus
    // on. The title lies outside the content, survives the redraw and needs no restoring.
    if (QWidget* widget = focusWidget(); widget && content_->isAncestorOf(widget))
        focused = widget->objectName();
    while (QLayoutItem* item = contentLayout_->takeAt(0)) {
        // Out of the section at once (a button of it may be the one being pressed), deleted
        // once its signal has returned.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt() hands over the layout item, which does not own its widget; that is why the two
        // are deleted separately.
        delete item;
    }
    // The old rows are already gone at this point, while expanded_ and the open groups are kept
    // for the next campaign.
    if (!campaign)
        return;
    rebuild(*campaign);
    if (focused.isEmpty())
        return;
    // A control that came back disabled cannot take the focus, so the title gets it then as well.
    // The same happens when the section was folded and no rows were built.
    if (auto* again = content_->findChild<QWidget*>(focused); again && again->isEnabled())
        again->setFocus();
    else
        title_->setFocus();
}

// Appends to the content layout without clearing it, so refresh() must have emptied it first or
// the rows would appear twice.
void ShipManifestSection::rebuild(const Campaign& campaign) {
    const ShipManifest& manifest = campaign.manifest;
    const std::optional<ShipDesign>& ship = session_.cachedShip();
    const ManifestCapacityLine capacity = manifestCapacityLine(ship ? &*ship : nullptr, manifest);
    capacity_->setText(toQString(capacity.text));
    // The dimmed colour is derived from the section's own palette. Taking it from capacity_ would
    // start from whatever the last redraw painted there, orange included.
    paint(capacity_, capacity.exceeded ? Theme::orange() : textStyle::secondary(palette().color(QPalette::WindowText)));
    const std::optional<std::string> warning = differentShipWarning(manifest, campaign.shipDesignID);
    warning_->setText(toQString(warning.value_or(std::string())));
    warning_->setVisible(warning.has_value());
    title_->setArrowType(expanded_ ? Qt::DownArrow : Qt::RightArrow);
    content_->setVisible(expanded_);
    // Capacity, warning and arrow are kept current even when folded; only the rows are skipped.
    if (!expanded_)
        return;

    // There is no return here: auxiliary fuel can still be listed below when no entry is aboard.
    if (manifest.entries.empty()) {
        QLabel* nothing = caption(toQString(kNothingAboardText), content_);
        nothing->setFont(font());
        textStyle::makeSecondary(nothing);
        contentLayout_->addWidget(nothing);
        nothing->show();
    }
    ManifestRowContext context;
    context.here = session_.coordinates();
    context.candidates = session_.candidates();
    context.distanceUnit = session_.universe().usesTravellerTechLevels() ? "PC" : "LY";
    context.commonCredits = campaign.commonCredits;
    context.salesOffered = session_.offersSale();
    for (const ManifestGroup& group : manifestGroups(manifest, context)) {
        auto* box = new QWidget(content_);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->setSpacing(2);
        // Open groups are remembered by destination, not by position, so they stay open when other
        // groups come or go, and one that disappears and returns is open again.
        const bool open = expandedDestinations_.contains(group.destination);
        auto* header = new QHBoxLayout;
        header->setSpacing(8);
        QToolButton* toggle = disclosure(toQString(group.title), open, box);
        toggle->setFont(textStyle::caption());
        toggle->setObjectName(groupToggleName(group.destination));
        const std::optional<GalacticCoordinates> key = group.destination;
        connect(toggle, &QToolButton::clicked, this, [this, key] { toggleGroup(key); });
        header->addWidget(toggle);
        // Only the badge for the current location gets the pin and the green; other badges are
        // plain dimmed text.
        if (group.badge != ManifestGroup::Badge::none) {
            QLabel* badge = caption(toQString(group.badgeText), box);
            badge->setFont(smallestCaption());
            if (group.badge == ManifestGroup::Badge::here) {
                const QColor green = tradeSection::greenText();
                paint(badge, green);
                QLabel* pin = new QLabel(box);
                pin->setPixmap(Icons::icon("mappin.circle.fill", green).pixmap(12, 12));
                header->addWidget(pin);
            } else {
                textStyle::makeSecondary(badge);
            }
            header->addWidget(badge);
        }
        QLabel* items = caption(toQString(group.itemsText), box);
        items->setFont(smallestCaption());
        textStyle::makeSecondary(items);
        header->addWidget(items);
        header->addStretch(1);
        boxLayout->addLayout(header);
        if (open) {
            for (const ManifestRow& row : group.rows) {
                auto* line = new QHBoxLayout;
                line->setContentsMargins(12, 0, 0, 0);
                line->setSpacing(4);
                auto* action = new QPushButton(toQString(row.actionTitle), box);
                action->setFixedWidth(kActionWidth);
                action->setFont(textStyle::caption());
                action->setAutoDefault(false);
                action->setEnabled(row.actionEnabled);
                action->setObjectName(QStringLiteral("manifestAction ") + toQString(row.entry.id.toString()));
                // Copied for the lambdas below, which outlive this pass of the loop.
                const ManifestEntry entry = row.entry;
                const bool sale = entry.kind == ManifestEntry::Kind::cargo;
                // Callbacks are looked up at the click, so they may be set after construction.
                // Cargo without an onSell does nothing and does not fall through to onDeliver.
                connect(action, &QPushButton::clicked, this, [this, entry, sale] {
                    if (sale && onSell)
                        onSell(entry);
                    else if (!sale && onDeliver)
                        onDeliver(entry);
                });
                line->addWidget(action);
                auto* more = new QToolButton(box);
                more->setIcon(Icons::icon("ellipsis.circle"));
                if (more->icon().isNull())
                    more->setText(QStringLiteral("…"));
                more->setToolTip(QStringLiteral("More"));
                more->setAccessibleName(QStringLiteral("More"));
                more->setAutoRaise(true);
                more->setPopupMode(QToolButton::InstantPopup);
                // The ellipsis already stands for a menu, so Qt's own small arrow is switched off.
                more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
                more->setFocusPolicy(Qt::StrongFocus);
                more->setObjectName(QStringLiteral("manifestMenu ") + toQString(row.entry.id.toString()));
                // The button owns its menu, so both go together at the next redraw.
                auto* menu = new QMenu(more);
                QAction* jettison = menu->addAction(QStringLiteral("Jettison"));
                jettison->setIcon(Icons::icon("trash", Theme::red()));
                connect(jettison, &QAction::triggered, this, [this, entry] { askToJettison(entry); });
                more->setMenu(menu);
                line->addWidget(more);
                line->addSpacing(8);
                auto* label = new QHBoxLayout;
                label->setSpacing(4);
                if (entry.illegal) {
                    QLabel* mark = new QLabel(box);
                    mark->setPixmap(Icons::icon("exclamationmark.triangle.fill", Theme::red()).pixmap(12, 12));
                    mark->setToolTip(QStringLiteral("Illegal"));
                    label->addWidget(mark);
                }
                label->addWidget(caption(toQString(row.label), box), 1);
                auto* labelBox = new QWidget(box);
                // Setting the layout moves the mark and the text from box into labelBox, whose
                // fixed width they then share: with a mark, the text has about 220 - 12 - 4 = 204
                // pixels.
                labelBox->setLayout(label);
                label->setContentsMargins(0, 0, 0, 0);
                labelBox->setFixedWidth(kLabelWidth);
                line->addWidget(labelBox);
                QLabel* amount = caption(toQString(row.amountText), box, kAmountWidth);
                textStyle::makeSecondary(amount);
                line->addWidget(amount);
                line->addStretch(1);
                boxLayout->addLayout(line);
            }
        }
        contentLayout_->addWidget(box);
        box->show();  // at once, not with the next layout pass: the keyboard may go to it now
    }

    const std::vector<ManifestTankRow> tanks = auxiliaryFuelRows(manifest);
    if (tanks.empty())
        return;
    auto* fuel = new QWidget(content_);
    auto* fuelLayout = new QVBoxLayout(fuel);
    fuelLayout->setContentsMargins(0, 4, 0, 0);
    fuelLayout->setSpacing(2);
    QLabel* heading = caption(QStringLiteral("Auxiliary Fuel"), fuel);
    heading->setFont(textStyle::bold(textStyle::caption()));
    textStyle::makeSecondary(heading);
    fuelLayout->addWidget(heading);
    for (const ManifestTankRow& tank : tanks) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* dump = new QPushButton(QStringLiteral("Jettison"), fuel);
        dump->setFixedWidth(kActionWidth);
        dump->setFont(textStyle::caption());
        dump->setAutoDefault(false);
        // A tank that cannot be dumped keeps its row, and the tooltip on the disabled button says
        // why.
        dump->setEnabled(tank.canJettison);
        dump->setToolTip(toQString(tank.disabledReason));
        // Tanks are found again by name after a redraw, so the names have to differ from one
        // another.
        dump->setObjectName(QStringLiteral("manifestTank ") + toQString(tank.name));
        const ShipManifest::AuxiliaryTank which = tank.tank;
        connect(dump, &QPushButton::clicked, this, [this, which] { askToJettisonFuel(which); });
        line->addWidget(dump);
        line->addWidget(caption(toQString(tank.name), fuel, kLabelWidth));
        QLabel* amount = caption(toQString(tank.fuelText), fuel);
        textStyle::makeSecondary(amount);
        line->addWidget(amount);
        line->addStretch(1);
        fuelLayout->addLayout(line);
    }
    contentLayout_->addWidget(fuel);
    fuel->show();
}

}  // namespace orv
