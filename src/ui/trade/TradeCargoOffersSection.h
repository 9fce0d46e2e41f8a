#pragma once
// "Speculative Cargo": the market's lots in the order of their headline prospects, each with a
// profit badge; clicking a lot opens its evaluations at every candidate, "Buy…" asks for the
// purchase sheet. Prospects are computed when what they depend on changes, not on each rebuild.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/trade/TradeMarketSection.h"

#include "core/trade/screen/TradeCargoSection.h"

#include <optional>
#include <vector>

namespace orv {

class TradeSession;

class TradeCargoOffersSection : public TradeMarketSection {
    Q_OBJECT
public:
    explicit TradeCargoOffersSection(TradeSession& session, QWidget* parent = nullptr);
    void refresh();
    // The lots as listed, with their headlines.
    const std::vector<CargoOfferRow>& rows() const { return rows_; }
    // How many times the headlines were computed (once per change of their inputs).
    int headlineRuns() const { return headlineRuns_; }

Q_SIGNALS:
    // "Buy…" set the session's offerToBuy: the purchase sheet should open for it.
    void buyRequested();

private:
    void updateProspects();
    void fill(QVBoxLayout* list);
    void addEvaluations(QVBoxLayout* column, QWidget* parent, const CargoOffer& offer);

    TradeSession& session_;
    std::optional<CargoProspectInputs> inputs_;
    std::vector<CargoOffer> offers_;
    std::vector<CargoOfferRow> rows_;
    // The open lot's evaluations at every candidate, kept while its inputs stay.
    std::optional<Uuid> evaluatedID_;
    std::vector<CargoProspect> evaluations_;
    int headlineRuns_ = 0;
};

}  // namespace orv
