#pragma once
// The window-modal sheet that moves a Traveller's money between cash and bank. It holds the
// Traveller's id (through its form) and follows the universe while open; "Done" closes it.

#include <QDialog>

#include "core/campaign/sheets/BankTransferForm.h"
#include "core/util/Signal.h"


class QLabel;
class QPushButton;

namespace orv {

class VelmariUniverse;
class WholeNumberField;

class BankTransferSheet : public QDialog {
    Q_OBJECT
public:
    BankTransferSheet(VelmariUniverse& universe, Uuid travellerID, QWidget* parent = nullptr);

    const BankTransferForm& form() const { return form_; }
    QPushButton* directionButton(BankTransferForm::Direction direction) const;
    WholeNumberField* amountField() const { return amount_; }
    QPushButton* transferButton() const { return transfer_; }
    QPushButton* doneButton() const { return done_; }
    QLabel* balancesLabel() const { return balances_; }
    QLabel* shortfallLabel() const { return shortfall_; }

private:
    void refresh();

    BankTransferForm form_;
    QLabel* balances_;
    QPushButton* toBank_;
    QPushButton* toCash_;
    WholeNumberField* amount_;
    QPushButton* transfer_;
    QLabel* shortfall_;
    QPushButton* done_;
    ScopedConnection universeConnection_;
};

}  // namespace orv
