#pragma once
// "Freight & Mail": the mail line, the freight lots grouped by destination in candidate order,
// each accepted whole when it fits the free cargo space, and the ship's cargo space line.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/trade/TradeMarketSection.h"

namespace orv {

struct TradeDestination;
class TradeMailRow;
class TradeSession;

class TradeFreightSection : public TradeMarketSection {
    Q_OBJECT
public:
    explicit TradeFreightSection(TradeSession& session, QWidget* parent = nullptr);
    void refresh();
    // The mail line while the market offers mail and the section is open; else null.
    TradeMailRow* mailRow() const { return mail_; }

private:
    void fill(QVBoxLayout* list);
    void addGroup(QVBoxLayout* list, const TradeDestination& candidate, bool travellerScale);

    TradeSession& session_;
    TradeMailRow* mail_ = nullptr;
};

}  // namespace orv
