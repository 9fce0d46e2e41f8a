#pragma once
// The trade screen's inputs: the ship, the range, the supplier's broker skill, the categories
// and the black market, the negotiator and the steward; a place beside the ship for its capacity,
// one under the editors for the players' rolls, and the right-hand column for the world's
// profile and the procedure help, which the later parts of the screen fill.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/trade/MarketGeneration.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace orv {

struct AppContext;
class NumberStepper;
class TradeSession;
class TradeSkillSourceEditor;
class WholeNumberField;

class TradeInputsPanel : public QWidget {
    Q_OBJECT
public:
    TradeInputsPanel(TradeSession& session, const AppContext& context, QWidget* parent = nullptr);

    // Shows the session's inputs; the ship list only when `ships` (its entries changed).
    void refresh(bool ships);

    QComboBox* shipPicker() const { return ship_; }
    NumberStepper* rangeStepper() const { return range_; }
    QLabel* rangeText() const { return rangeText_; }
    WholeNumberField* brokerField() const { return brokerField_; }
    NumberStepper* brokerStepper() const { return brokerStepper_; }
    QCheckBox* categoryBox(TradeCategory category) const { return categories_.at(category); }
    QCheckBox* blackMarketBox() const { return blackMarket_; }
    TradeSkillSourceEditor* negotiatorEditor() const { return negotiator_; }
    TradeSkillSourceEditor* stewardEditor() const { return steward_; }
    // What the later parts of the screen fill.
    QVBoxLayout* capacitySlot() const { return capacity_; }
    QWidget* playerRollsSlot() const { return playerRolls_; }
    QVBoxLayout* profileColumn() const { return rightColumn_; }

private:
    void fillShips();

    TradeSession& session_;
    const AppContext& context_;
    QComboBox* ship_;
    QVBoxLayout* capacity_;
    QLabel* rangeText_;
    NumberStepper* range_;
    WholeNumberField* brokerField_;
    NumberStepper* brokerStepper_;
    std::map<TradeCategory, QCheckBox*> categories_;
    QCheckBox* blackMarket_;
    TradeSkillSourceEditor* negotiator_;
    TradeSkillSourceEditor* steward_;
    QWidget* playerRolls_;
    QVBoxLayout* rightColumn_;
};

}  // namespace orv
