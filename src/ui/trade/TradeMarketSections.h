#pragma once
// The market area's three sections, divided: passengers, freight and mail, speculative cargo.
// Each is rebuilt when a field it shows changes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

namespace orv {

class TradeCargoOffersSection;
class TradeFreightSection;
class TradePassengerSection;
class TradeSession;
class TradeSessionChange;

class TradeMarketSections : public QWidget {
    Q_OBJECT
public:
    explicit TradeMarketSections(TradeSession& session, QWidget* parent = nullptr);

    TradePassengerSection* passengers() const { return passengers_; }
    TradeFreightSection* freight() const { return freight_; }
    TradeCargoOffersSection* cargo() const { return cargo_; }

Q_SIGNALS:
    // A lot's "Buy…" set the session's offerToBuy.
    void buyRequested();

private:
    void apply(const TradeSessionChange& change);

    TradePassengerSection* passengers_;
    TradeFreightSection* freight_;
    TradeCargoOffersSection* cargo_;
};

}  // namespace orv
