/*
 * Stacks the three market sections with dividers between them and decides which of them a session
 * change redraws. The session's changed signal leads to apply, which compares the changed fields
 * with those each section depends on and calls refresh where they meet. Purchase requests travel
 * the other way, from the cargo section out through this widget's own signal.
 */
#include "ui/trade/TradeMarketSections.h"

#include "core/trade/screen/TradeSession.h"
#include "ui/app/SignalBridge.h"
#include "ui/trade/TradeCargoOffersSection.h"
#include "ui/trade/TradeFreightSection.h"
#include "ui/trade/TradePassengerSection.h"

#include <QFrame>
#include <QVBoxLayout>

namespace orv {

namespace {
using Field = TradeSessionField;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}  // namespace

TradeMarketSections::TradeMarketSections(TradeSession& session, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("marketSections"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    passengers_ = new TradePassengerSection(session, this);
    column->addWidget(passengers_);
    column->addWidget(divider(this));
    freight_ = new TradeFreightSection(session, this);
    column->addWidget(freight_);
    column->addWidget(divider(this));
    cargo_ = new TradeCargoOffersSection(session, this);
    column->addWidget(cargo_);
    // Signal to signal: the request is passed on as it is, so a listener needs to know only this
    // widget.
    connect(cargo_, &TradeCargoOffersSection::buyRequested, this, &TradeMarketSections::buyRequested);
    // Connected last, because apply uses all three section pointers without a check.
    connectSignal(this, session.changed, [this](const TradeSessionChange& change) { apply(change); });
}

void TradeMarketSections::apply(const TradeSessionChange& change) {
    // What every section shows: the market, where it can go, the ship, the campaign (berths,
    // manifest, credits), the universe's distance unit, the focus.
    const bool shared = change.containsAny({Field::market, Field::candidates, Field::cachedShip, Field::campaign,
                                            Field::universe, Field::destinationFocus, Field::isGenerating});
    // A change of passengersExpanded alone refreshes only the passengers, while one that includes
    // market refreshes all three. A field that a section starts to show must be added to its list
    // or to the shared one, or the section goes stale.
    if (shared || change.containsAny({Field::passengersExpanded, Field::expandedPassengerWorlds}))
        passengers_->refresh();
    if (shared || change.containsAny({Field::freightExpanded, Field::expandedFreightWorlds}))
        freight_->refresh();
    if (shared || change.containsAny({Field::cargoExpanded, Field::expandedCargoID, Field::negotiator,
                                      Field::counterpartyBrokerSkill}))
        cargo_->refresh();
}

}  // namespace orv
