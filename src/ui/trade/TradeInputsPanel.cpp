/*
 * Builds the input controls of the trade screen and ties each to a value in the session. Data runs
 * in a circle: a user's edit calls a session setter, and refresh() copies the session's values
 * back into the controls. The constructor makes everything once, including empty places that other
 * code fills through the accessors, and ends with a full refresh(). The ship list comes from the
 * saved designs in the context, not from the session.
 */
#include "ui/trade/TradeInputsPanel.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/ShipPickerEntry.h"
#include "core/trade/screen/TradeScreenTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidingComboBox.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/WholeNumberField.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/TradeSkillSourceEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace texts = TradeScreenTexts;

// Shared by the ship row, the range row and the player's rolls, so the blocks of the left column
// have the same width.
constexpr int kRowWidth = 550;

QLabel* secondary(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    textStyle::makeSecondary(label);
    return label;
}

// The caller still has to give the row a layout.
QWidget* fixedRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setFixedWidth(kRowWidth);
    return row;
}

}  // namespace

TradeInputsPanel::TradeInputsPanel(TradeSession& session, const AppContext& context, QWidget* parent)
    : QWidget(parent), session_(session), context_(context) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    auto* title = new QLabel(tr("Inputs"), this);
    title->setFont(textStyle::title(1.15));
    stack->addWidget(title);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);

    // The ship and, beside it, what it has room for.
    auto* shipRow = fixedRow(this);
    auto* shipLayout = new QHBoxLayout(shipRow);
    shipLayout->setContentsMargins(0, 0, 0, 0);
    shipLayout->setSpacing(32);
    auto* shipStack = new QVBoxLayout;
    shipStack->setSpacing(2);
    auto* shipCaption = secondary(tr("Ship"), shipRow);
    shipStack->addWidget(shipCaption);
    ship_ = new ElidingComboBox(18, shipRow);
    ship_->setFixedWidth(220);
    ship_->setAccessibleName(tr("Ship"));
    shipCaption->setBuddy(ship_);
    // activated fires when the user picks an entry, not when refresh() sets the index, so showing
    // the session's ship does not write it back. An entry without an id, such as "None", carries
    // an invalid QVariant and clears the session's ship.
    connect(ship_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = ship_->itemData(index);
        session_.setShipID(id.isValid() ? Uuid::parse(id.toString().toStdString()) : std::nullopt);
    });
    shipStack->addWidget(ship_);
    shipStack->addStretch(1);
    shipLayout->addLayout(shipStack);
    // Left empty here and handed out by capacitySlot().
    capacity_ = new QVBoxLayout;
    capacity_->setSpacing(2);
    shipLayout->addLayout(capacity_);
    shipLayout->addStretch(1);
    left->addWidget(shipRow);

    // The range and the supplier's broker skill.
    auto* rangeRow = fixedRow(this);
    auto* rangeLayout = new QHBoxLayout(rangeRow);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    rangeLayout->setSpacing(32);
    auto* rangeStack = new QVBoxLayout;
    rangeStack->setSpacing(2);
    auto* rangeCaption = secondary(tr("Max Range"), rangeRow);
    rangeStack->addWidget(rangeCaption);
    auto* rangeLine = new QHBoxLayout;
    rangeLine->setSpacing(4);
    rangeText_ = new QLabel(rangeRow);
    rangeText_->setMinimumWidth(40);
    rangeLine->addWidget(rangeText_);
    // Its own number is hidden, because rangeText_ beside it shows the range in words chosen by
    // maxRangeText(). That label is updated in refresh(), not by the stepper.
    range_ = new NumberStepper(TradeSession::kMaxRangeSteps, rangeRow);
    range_->setNumberHidden(true);
    range_->setAccessibleName(tr("Max Range"));
    rangeCaption->setBuddy(range_);
    connect(range_, &NumberStepper::valueEdited, this, [this](qint64 value) { session_.setMaxRange(value); });
    rangeLine->addWidget(range_);
    rangeStack->addLayout(rangeLine);
    rangeLayout->addLayout(rangeStack);

    auto* brokerStack = new QVBoxLayout;
    brokerStack->setSpacing(2);
    auto* brokerCaption = secondary(tr("Supplier/Buyer Broker Skill"), rangeRow);
    brokerStack->addWidget(brokerCaption);
    auto* brokerLine = new QHBoxLayout;
    brokerLine->setSpacing(4);
    brokerField_ = new WholeNumberField(rangeRow);
    brokerField_->setFixedWidth(66);
    brokerField_->setAccessibleName(tr("Supplier/Buyer Broker Skill"));
    brokerCaption->setBuddy(brokerField_);
    // This field and the stepper after it edit the same session value. Neither updates the other
    // directly: refresh() writes the session's value into both, which is what keeps them equal.
    connect(brokerField_, &WholeNumberField::valueEdited, this,
            [this](qint64 value) { session_.setCounterpartyBrokerSkill(value); });
    brokerLine->addWidget(brokerField_);
    brokerStepper_ = new NumberStepper(TradeSession::kBrokerSkillSteps, rangeRow);
    brokerStepper_->setNumberHidden(true);
    brokerStepper_->setAccessibleName(tr("Supplier/Buyer Broker Skill"));
    connect(brokerStepper_, &NumberStepper::valueEdited, this,
            [this](qint64 value) { session_.setCounterpartyBrokerSkill(value); });
    brokerLine->addWidget(brokerStepper_);
    brokerStack->addLayout(brokerLine);
    rangeLayout->addLayout(brokerStack);
    rangeLayout->addStretch(1);
    left->addWidget(rangeRow);

    // What to generate.
    auto* generateStack = new QVBoxLayout;
    generateStack->setSpacing(4);
    generateStack->addWidget(secondary(tr("Generate"), this));
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    // One box per category, kept in categories_ so that refresh() can set it. categoryBox() uses
    // at(), which throws for a category not listed here.
    for (TradeCategory category : allTradeCategories()) {
        auto* box = new QCheckBox(toQString(texts::categoryLabel(category)), this);
        // clicked and not toggled: setChecked() in refresh() emits toggled but not clicked, so
        // showing the session's choice does not call back into it.
        connect(box, &QCheckBox::clicked, this,
                [this, category](bool checked) { session_.setCategoryChosen(category, checked); });
        boxes->addWidget(box);
        categories_[category] = box;
    }
    blackMarket_ = new QCheckBox(tr("Black Market Supplier"), this);
    connect(blackMarket_, &QCheckBox::clicked, this, [this](bool checked) { session_.setBlackMarket(checked); });
    boxes->addWidget(blackMarket_);
    boxes->addStretch(1);
    generateStack->addLayout(boxes);
    left->addLayout(generateStack);

    // Who negotiates and who is steward.
    auto formOf = [this](std::string_view heading, bool negotiator) {
        // Returns a function that builds the form from the session's values at the time it is
        // called, so the editor can ask again after the players or travellers change. The heading
        // is copied into a string that the function owns, as a string_view would only borrow its
        // text.
        return [this, heading = std::string(heading), negotiator] {
            const auto& players = session_.campaignPlayers();
            const auto& travellers = session_.universe().travellers();
            // `negotiator` picks which of the two skill sources the form shows; players and
            // travellers are the same for both. The span only views the universe's traveller list
            // and copies nothing.
            return TradeSkillSourceForm(heading, negotiator ? session_.negotiator() : session_.steward(), players,
                                        std::span<const Traveller>(travellers.data(), travellers.size()));
        };
    };
    negotiator_ = new TradeSkillSourceEditor(formOf(texts::kNegotiatorTitle, true), this);
    // The editor reports a whole new source, which is moved into the session. The steward's editor
    // below works the same way with its own setter.
    connect(negotiator_, &TradeSkillSourceEditor::edited, this,
            [this](TradeSkillSource source) { session_.setNegotiator(std::move(source)); });
    left->addWidget(negotiator_);
    steward_ = new TradeSkillSourceEditor(formOf(texts::kStewardTitle, false), this);
    connect(steward_, &TradeSkillSourceEditor::edited, this,
            [this](TradeSkillSource source) { session_.setSteward(std::move(source)); });
    left->addWidget(steward_);
    // The player's rolls stand on a light card of their own, in black whatever the desktop's
    // text colour, so they read the same under a dark appearance.
    playerRolls_ = new RoundedBox(ThemeColor::sectorBackground, 10, this);
    playerRolls_->setFixedWidth(kRowWidth);
    // Changes a copy of the palette and sets it back. Child widgets inherit it, so labels later
    // placed on the card turn black without setting a colour themselves.
    QPalette rollsPalette = playerRolls_->palette();
    rollsPalette.setColor(QPalette::WindowText, Qt::black);
    playerRolls_->setPalette(rollsPalette);
    auto* rollsLayout = new QVBoxLayout(playerRolls_);
    rollsLayout->setContentsMargins(8, 8, 8, 8);
    rollsLayout->setSpacing(4);
    // The card has a layout but no contents yet; playerRollsSlot() hands it out, and refresh()
    // decides whether it shows.
    left->addWidget(playerRolls_);
    left->addStretch(1);
    columns->addLayout(left);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    columns->addWidget(divider);
    rightColumn_ = new QVBoxLayout;
    rightColumn_->setSpacing(16);
    // The stretch keeps what is placed above it at the top. Anything appended after it would be
    // pushed to the bottom, so content has to be inserted before it.
    rightColumn_->addStretch(1);
    columns->addLayout(rightColumn_);
    columns->addStretch(1);
    stack->addLayout(columns);
    // Runs once all the controls exist, and with `true` because the ship list is still empty.
    refresh(true);
}

// Rebuilds the list from the saved designs and loses the current selection, so refresh() selects
// the ship again right afterwards.
void TradeInputsPanel::fillShips() {
    // Clearing and adding entries moves the current index; blocked signals keep those passing
    // states from anyone listening to the picker.
    const QSignalBlocker quiet(ship_);
    ship_->clear();
    // Has to stay the first entry: refresh() uses index 0 for "no ship".
    ship_->addItem(tr("None"));
    // Without a design store the list holds only "None".
    if (context_.shipDesigns)
        for (const SavedShipDesign::Header& header : context_.shipDesigns->headers()) {
            const ShipPickerEntry entry = savedShipPickerEntry(header);
            // An entry with no design id is still listed, but without data, so choosing it has the
            // same effect as "None".
            ship_->addItem(toQString(entry.title),
                           entry.design ? QVariant(toQString(entry.design->toString())) : QVariant());
        }
}

void TradeInputsPanel::refresh(bool ships) {
    // Must come before the selection below, which searches the entries.
    if (ships)
        fillShips();
    {
        const QSignalBlocker quiet(ship_);
        const auto& id = session_.shipID();
        // findData() gives -1 for an id that is not listed, which falls back to 0. With None, A
        // and B, the id of B selects 2, and that of a design no longer saved shows "None" while
        // the session's id stays as it was.
        const int index = id ? ship_->findData(toQString(id->toString())) : 0;
        ship_->setCurrentIndex(index < 0 ? 0 : index);
    }
    rangeText_->setText(toQString(texts::maxRangeText(session_.maxRange())));
    range_->setValue(session_.maxRange());
    brokerField_->setValue(session_.counterpartyBrokerSkill());
    brokerStepper_->setValue(session_.counterpartyBrokerSkill());
    // Sets every box from the session, checked or not, so a choice the session did not take over
    // is undone on screen.
    for (auto& [category, box] : categories_)
        box->setChecked(session_.categories().contains(category));
    blackMarket_->setChecked(session_.blackMarket());
    // Each editor fetches its form anew through the function it was given.
    negotiator_->refresh();
    steward_->refresh();
    // The players' rolls belong to a player negotiating.
    playerRolls_->setVisible(session_.negotiator().travellerId() != nullptr);
}

}  // namespace orv
