#pragma once
// The market's passengers, grouped by destination in candidate order; each group opens on its
// own, each row books up to the free berths of its class.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/trade/TradeMarketSection.h"

namespace orv {

class TradeSession;

class TradePassengerSection : public TradeMarketSection {
    Q_OBJECT
public:
    explicit TradePassengerSection(TradeSession& session, QWidget* parent = nullptr);
    void refresh();

private:
    void fill(QVBoxLayout* list);

    TradeSession& session_;
};

}  // namespace orv
