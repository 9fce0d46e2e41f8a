#pragma once
// The trade screen: the title, then (in a universe with systems) the header, the inputs, the
// campaign's manifest, the market and the rules note, drawn from a TradeSession. Built afresh
// each time the Trade tool is chosen; the sections of the market, the manifest and the sheets are
// placed in the slots this view keeps for them.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <QPointer>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace orv {

struct AppContext;
class CargoTradeSheet;
class ContentUnavailableView;
class ShipManifestSection;
class TradeChecksGroup;
class TradeHeaderView;
class TradeInputsPanel;
class TradeMarketSections;
class TradePlayerRollsPanel;
class TradeShipCapacityView;
class TradeWorldColumnView;
class TradeSession;
class TradeSessionChange;

class TradeView : public QWidget {
    Q_OBJECT
public:
    explicit TradeView(const AppContext& context, QWidget* parent = nullptr);
    ~TradeView() override;

    TradeSession& session() { return *session_; }
    TradeHeaderView* header() const { return header_; }
    TradeInputsPanel* inputs() const { return inputs_; }
    // The market area's three faces.
    QWidget* progressRow() const { return progress_; }
    ContentUnavailableView* noMarketPanel() const { return noMarket_; }
    QWidget* marketSections() const { return market_; }
    // The passenger, freight-and-mail and speculative cargo sections of the market area.
    TradeMarketSections* offers() const { return offers_; }
    // Where the campaign's manifest goes, above its divider; shown with a selected campaign once
    // it holds the section.
    QWidget* manifestSlot() const { return manifest_; }
    QVBoxLayout* manifestLayout() const { return manifestLayout_; }
    ShipManifestSection* manifestSection() const { return manifestSection_; }
    // The purchase or sale sheet while one is open.
    CargoTradeSheet* cargoSheet() const;
    ContentUnavailableView* noSystemsPanel() const { return noSystems_; }
    TradeWorldColumnView* worldColumn() const { return worldColumn_; }
    TradeShipCapacityView* shipCapacity() const { return capacity_; }
    TradePlayerRollsPanel* playerRolls() const { return playerRolls_; }
    TradeChecksGroup* checksGroup() const { return checks_; }

private:
    void apply(const TradeSessionChange& change);
    void refreshAll();
    void refreshParts();
    void showArea();
    // Opens the sheet while offerToBuy or entryToSell is set, closes it when both are cleared,
    // and hands it the screen's values meanwhile.
    void followCargoSheet();

    const AppContext& context_;
    std::unique_ptr<TradeSession> session_;
    ContentUnavailableView* noSystems_;
    QWidget* body_;
    TradeHeaderView* header_;
    TradeInputsPanel* inputs_;
    QWidget* manifest_;
    QVBoxLayout* manifestLayout_;
    QWidget* progress_;
    ContentUnavailableView* noMarket_;
    QWidget* market_;
    TradeMarketSections* offers_;
    TradeWorldColumnView* worldColumn_;
    TradeShipCapacityView* capacity_;
    TradePlayerRollsPanel* playerRolls_;
    TradeChecksGroup* checks_;
    ShipManifestSection* manifestSection_;
    QPointer<QWidget> cargoSheet_;
};

}  // namespace orv
