#pragma once
// The window-modal sheet that buys one cargo lot of the market or sells one lot aboard, laid out
// from its CargoTradeForm: the find-a-buyer roll when selling, the tons, the price roll with its
// DMs and the total, then Cancel and Buy / Sell (the default button) or Record Failed Attempt.
// What the referee confirms is handed to the screen through the callbacks; a refusal keeps the
// sheet open and says why. Without a form (no world profile to trade against) it shows a short
// sentence and Close.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/trade/screen/CargoTradeForm.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orv {

class NumberStepper;
class WholeNumberField;

class CargoTradeSheet : public QDialog {
    Q_OBJECT
public:
    explicit CargoTradeSheet(std::optional<CargoTradeForm> form, QWidget* parent = nullptr);

    // Buy or Sell: what the screen made of it.
    std::function<CargoTradeOutcome(const CargoTradeForm&)> onConfirm;
    std::function<void(const CargoTradeForm&)> onFailedBuyerCheck;

    const std::optional<CargoTradeForm>& form() const { return form_; }
    // The screen's values changed while the sheet is open.
    void setInputs(CargoTradeInputs inputs);

    WholeNumberField* buyerField() const { return buyerField_; }
    QPushButton* buyerRollButton() const { return buyerRoll_; }
    QLabel* buyerSummary() const { return buyerSummary_; }
    QLabel* noBuyerNote() const { return noBuyer_; }
    NumberStepper* tonsStepper() const { return tons_; }
    QLabel* tonsLabel() const { return tonsLabel_; }
    WholeNumberField* priceField() const { return priceField_; }
    QPushButton* priceRollButton() const { return priceRoll_; }
    QLabel* priceLine() const { return priceLine_; }
    QWidget* components() const { return components_; }
    QLabel* totalLabel() const { return totalLabel_; }
    QLabel* totalText() const { return total_; }
    QLabel* refusalLine() const { return refusal_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* failedAttemptButton() const { return failed_; }

private:
    void build(QVBoxLayout* layout);
    void refresh();
    void confirm();
    void followTyping(WholeNumberField* field, std::function<void(std::int64_t)> enter);

    std::optional<CargoTradeForm> form_;
    WholeNumberField* buyerField_ = nullptr;
    QPushButton* buyerRoll_ = nullptr;
    QLabel* buyerSummary_ = nullptr;
    QLabel* noBuyer_ = nullptr;
    NumberStepper* tons_ = nullptr;
    QLabel* tonsLabel_ = nullptr;
    QWidget* priceSection_ = nullptr;
    WholeNumberField* priceField_ = nullptr;
    QPushButton* priceRoll_ = nullptr;
    QLabel* priceLine_ = nullptr;
    QWidget* components_ = nullptr;
    QVBoxLayout* componentRows_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* failed_ = nullptr;
    std::vector<std::function<void()>> commits_;
};

}  // namespace orv
