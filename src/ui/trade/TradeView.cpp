/*
 * Lays out the trade screen and keeps it in step with the one TradeSession it owns. The
 * constructor fills the session, builds the parts on references to it, connects to its change
 * signal and draws everything once. After that a reported change runs through apply(), which
 * refreshes the parts, lets the cargo sheet follow the session and ends in showArea() to choose
 * what is visible. Actions in the manifest and the sheet go the other way, as calls on the
 * session.
 */
#include "ui/trade/TradeView.h"

#include "core/trade/screen/TradeScreenTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/trade/CargoTradeSheet.h"
#include "ui/trade/ShipManifestSection.h"
#include "ui/trade/TradeChecksGroup.h"
#include "ui/trade/TradeHeaderView.h"
#include "ui/trade/TradeInputsPanel.h"
#include "ui/trade/TradeMarketSections.h"
#include "ui/trade/TradePlayerRollsPanel.h"
#include "ui/trade/TradeWorldColumnView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace texts = TradeScreenTexts;
using Field = TradeSessionField;

// The screen's colour reaches every edge of the area.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Theme::color(ThemeColor::sidebarBackground));
    }
};

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// The manager, gamemastering and tasks pointers are dereferenced here, so they must be set. The
// context is kept by reference and has to outlive the view.
TradeView::TradeView(const AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      session_(std::make_unique<TradeSession>(*context.manager, *context.gamemastering, context.shipDesigns,
                                              *context.tasks)) {
    setObjectName(QStringLiteral("tradeView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A bar that is always there keeps the content's width the same when parts are shown or hidden
    // and the height changes.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(scroll);

    auto* content = new Backdrop(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto* title = new QLabel(toQString(texts::kTitle), content);
    title->setFont(Theme::titleFont(28));
    column->addWidget(title);

    noSystems_ = new ContentUnavailableView(toQString(texts::kNoSystemsTitle), "shippingbox",
                                            toQString(texts::kNoSystemsDescription), content);
    column->addWidget(noSystems_);

    // The appear() below fills the session; the views read it when they are built.
    session_->appear();

    // Holds everything that needs a universe with systems, so showArea() can swap it for the
    // noSystems_ panel with one call each.
    body_ = new QWidget(content);
    auto* body = new QVBoxLayout(body_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    header_ = new TradeHeaderView(*session_, context_, body_);
    body->addWidget(header_);
    body->addWidget(divider(body_));
    inputs_ = new TradeInputsPanel(*session_, context_, body_);
    body->addWidget(inputs_);
    // The panel gives the slots and this view fills them; with inputs_ as parent, the column and
    // the capacity view are deleted along with it.
    worldColumn_ = new TradeWorldColumnView(*session_, inputs_);
    inputs_->profileColumn()->insertWidget(0, worldColumn_, 1);
    capacity_ = new TradeShipCapacityView(*session_, inputs_);
    inputs_->capacitySlot()->addWidget(capacity_);
    playerRolls_ = new TradePlayerRollsPanel(*session_, inputs_->playerRollsSlot());
    inputs_->playerRollsSlot()->layout()->addWidget(playerRolls_);
    body->addWidget(divider(body_));

    manifest_ = new QWidget(body_);
    auto* manifest = new QVBoxLayout(manifest_);
    manifest->setContentsMargins(0, 0, 0, 0);
    manifest->setSpacing(16);
    manifestLayout_ = new QVBoxLayout;
    manifestLayout_->setContentsMargins(0, 0, 0, 0);
    manifest->addLayout(manifestLayout_);
    manifestSection_ = new ShipManifestSection(*session_, context_.dialogs, manifest_);
    // The callbacks only hand the entry to the session. This view redraws when the session signals
    // a change, not from here.
    manifestSection_->onDeliver = [this](const ManifestEntry& entry) { session_->deliverEntry(entry); };
    manifestSection_->onSell = [this](const ManifestEntry& entry) { session_->requestSale(entry); };
    manifestSection_->onJettison = [this](const ManifestEntry& entry) { session_->jettisonEntry(entry); };
    manifestSection_->onJettisonAuxiliaryFuel = [this](ShipManifest::AuxiliaryTank tank) {
        session_->jettisonAuxiliaryFuel(tank);
    };
    manifestLayout_->addWidget(manifestSection_);
    manifest->addWidget(divider(manifest_));
    body->addWidget(manifest_);

    progress_ = new QWidget(body_);
    auto* progress = new QHBoxLayout(progress_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    auto* busy = new QProgressBar(progress_);
    busy->setRange(0, 0);  // busy, no amount
    busy->setTextVisible(false);
    busy->setFixedWidth(60);
    progress->addWidget(busy);
    auto* busyText = new QLabel(toQString(texts::kGenerating), progress_);
    textStyle::makeSecondary(busyText);
    progress->addWidget(busyText);
    progress->addStretch(1);
    body->addWidget(progress_);
    noMarket_ = new ContentUnavailableView(toQString(texts::kNoMarketTitle), "shippingbox",
                                           toQString(texts::kNoMarketDescription), body_);
    body->addWidget(noMarket_);
    market_ = new QWidget(body_);
    auto* market = new QVBoxLayout(market_);
    market->setContentsMargins(0, 0, 0, 0);
    market->setSpacing(16);
    offers_ = new TradeMarketSections(*session_, market_);
    market->addWidget(offers_);
    // The checks stay the last group of the market area.
    checks_ = new TradeChecksGroup(*session_, market_);
    market->addWidget(checks_);
    body->addWidget(market_);
    body->addWidget(divider(body_));

    auto* note = new QLabel(toQString(texts::kRulesNote), body_);
    note->setWordWrap(true);
    note->setFont(textStyle::caption());
    textStyle::makeSecondary(note);
    body->addWidget(note);
    column->addWidget(body_);
    column->addStretch(1);
    // The scroll area takes ownership of the content, and wants its layout in place before the
    // handover.
    scroll->setWidget(content);

    // Connected only now, so that nothing signalled during appear() could reach a half-built view;
    // the refresh below does the first drawing instead.
    connectSignal(this, session_->changed, [this](const TradeSessionChange& change) { apply(change); });
    refreshAll();
}

// Defined here because the header only declares TradeSession, and the unique_ptr needs the
// complete type to delete it.
TradeView::~TradeView() = default;

void TradeView::refreshAll() {
    header_->refresh();
    inputs_->refresh(true);
    refreshParts();
    showArea();
}

// Both routes refresh the same parts and differ in the flag given to inputs_: a universe or
// campaign change passes true, others pass true only when the ship headers changed.
void TradeView::apply(const TradeSessionChange& change) {
    if (change.containsAny({Field::universe, Field::campaign}))
        return refreshAll();
    header_->refresh();
    inputs_->refresh(change.contains(Field::shipHeaders));
    refreshParts();
    showArea();
}

void TradeView::refreshParts() {
    manifestSection_->refresh();
    followCargoSheet();
    worldColumn_->refresh();
    capacity_->refresh();
    playerRolls_->refresh();
    checks_->refresh();
}

// Exactly one of the progress row, the no-market panel and the market is switched on. While
// generating it is the progress row, even if the session still holds an earlier market.
void TradeView::showArea() {
    const bool systems = session_->hasSystems();
    noSystems_->setVisible(!systems);
    body_->setVisible(systems);
    manifest_->setVisible(session_->selectedCampaign() != nullptr && manifestLayout_->count() > 0);
    const bool generating = session_->isGenerating();
    progress_->setVisible(generating);
    noMarket_->setVisible(!generating && !session_->market());
    market_->setVisible(!generating && session_->market().has_value());
}

CargoTradeSheet* TradeView::cargoSheet() const {
    // The cast holds because followCargoSheet() is the one place that stores a widget here, and it
    // stores a CargoTradeSheet. Null stays null.
    return static_cast<CargoTradeSheet*>(cargoSheet_.data());
}

// Runs on each reported change and compares the session's two triggers with the sheet: none set
// closes it, one set with a sheet open updates it, one set without a sheet opens one. If both are
// set, the purchase wins.
void TradeView::followCargoSheet() {
    const bool buying = session_->offerToBuy().has_value();
    const bool selling = session_->entryToSell().has_value();
    if (!buying && !selling) {
        if (CargoTradeSheet* open = cargoSheet())
            open->reject();
        return;
    }
    // An open sheet is kept and given new inputs, so a change in the session does not throw away
    // the dialog the user is working in.
    if (CargoTradeSheet* open = cargoSheet()) {
        if (const std::optional<CargoTradeInputs> inputs = session_->cargoTradeInputs())
            open->setInputs(*inputs);
        return;
    }
    auto* sheet = new CargoTradeSheet(buying ? session_->purchaseSheet() : session_->saleSheet(), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->onConfirm = [this](const CargoTradeForm& form) {
        // Without a quote the price goes on as 0. The offer in purchase mode and the entry in sale
        // mode are dereferenced unchecked, so the form must carry the one that fits its mode.
        const std::int64_t price = form.quote() ? form.quote()->pricePerTon : 0;
        if (form.mode() == CargoTradeForm::Mode::purchase)
            return session_->confirmCargoPurchase(*form.offer(), form.tons(), price, form.purchaseCheck());
        return session_->confirmCargoSale(*form.entry(), form.tons(), price, form.buyerCheck(), form.saleCheck());
    };
    sheet->onFailedBuyerCheck = [this](const CargoTradeForm& form) {
        session_->recordFailedBuyerCheck(*form.entry(), form.buyerCheck());
    };
    // However the sheet closes, its trigger is cleared.
    connect(sheet, &QDialog::finished, this, [this] {
        // The pointer is cleared before the triggers: if a setter makes the session report a
        // change, followCargoSheet() must not take the finished sheet for an open one.
        cargoSheet_ = nullptr;
        session_->setOfferToBuy(std::nullopt);
        session_->setEntryToSell(std::nullopt);
    });
    cargoSheet_ = sheet;
    // open() returns at once, so the callbacks above run later and capture the view, not locals of
    // this function.
    sheet->open();
}

}  // namespace orv
