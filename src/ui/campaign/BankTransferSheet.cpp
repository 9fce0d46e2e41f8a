/*
 * Builds the transfer sheet and keeps it in step with a BankTransferForm, which holds the
 * direction and amount and supplies the texts and the enabled state. Each edit writes into form_
 * and then calls refresh(), which reads the balances, the shortfall line and the button's state
 * back. Changes of the universe run the same refresh(), so money moved elsewhere shows while the
 * sheet is open.
 */
#include "ui/campaign/BankTransferSheet.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "ui/app/FormPage.h"
#include "ui/app/QtText.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/CampaignSheetParts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

BankTransferSheet::BankTransferSheet(VelmariUniverse& universe, Uuid travellerID, QWidget* parent)
    : QDialog(parent),
      form_(universe, travellerID),
      balances_(makeCaption()),
      toBank_(new QPushButton(toQString(BankTransferForm::label(BankTransferForm::Direction::toBank)))),
      toCash_(new QPushButton(toQString(BankTransferForm::label(BankTransferForm::Direction::toCash)))),
      amount_(new WholeNumberField),
      transfer_(new QPushButton(QStringLiteral("Transfer"))),
      shortfall_(makeCaption()),
      done_(new QPushButton(QStringLiteral("Done"))) {
    setWindowTitle(QStringLiteral("Transfer Funds"));
    setWindowModality(Qt::WindowModal);
    auto* outer = new QVBoxLayout(this);
    // The dialog keeps to its size hint, so it grows and shrinks as the shortfall line comes and
    // goes, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget;
    content->setFixedWidth(360);
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(20);
    layout->addWidget(makeSheetTitle("Transfer Funds"));
    layout->addWidget(balances_);

    // The two directions as one segmented control.
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton* b : {toBank_, toCash_}) {
        b->setCheckable(true);
        // Push buttons in a dialog are auto-default: with focus on a segment, Return would press
        // it instead of Transfer.
        b->setAutoDefault(false);
        group->addButton(b);
        segments->addWidget(b);
    }
    // Checked before the handler is connected, so this does not write to form_.direction.
    toBank_->setChecked(true);
    layout->addLayout(segments);
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* b, bool on) {
        // One switch toggles two buttons, the old one off and the new one on; only the second
        // names the new direction.
        if (!on)
            return;
        form_.direction = b == toBank_ ? BankTransferForm::Direction::toBank : BankTransferForm::Direction::toCash;
        refresh();
    });

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(makeFieldLabel("Cr"));
    amount_->setFixedWidth(90);
    amount_->setAccessibleName(QStringLiteral("Amount"));
    row->addWidget(amount_);
    row->addStretch(1);
    row->addWidget(transfer_);
    layout->addLayout(row);
    // The amount follows the typed text as soon as it reads, so the button and the line are
    // current before the field commits.
    connect(amount_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Text that gives no number leaves form_.amount at its last value.
        if (const auto typed = TextServices::parseInteger(text.toStdString())) {
            form_.amount = *typed;
            refresh();
        }
    });
    connect(amount_, &WholeNumberField::valueEdited, this, [this](qint64 value) {
        form_.amount = value;
        refresh();
    });

    QPalette orange = shortfall_->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 149, 0));
    shortfall_->setPalette(orange);
    layout->addWidget(shortfall_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    done_->setAutoDefault(false);
    bottom->addWidget(done_);
    layout->addLayout(bottom);

    transfer_->setDefault(true);
    connect(transfer_, &QPushButton::clicked, this, [this] {
        // The field returns to 0 only when transfer() reports success; otherwise the typed amount
        // stays. The refresh runs in both cases.
        if (form_.transfer())
            amount_->setValue(0);
        refresh();
    });
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    // The handler captures this, so the connection is held in a member. It is declared last and
    // therefore destroyed first, while form_ still exists.
    universeConnection_ = universe.changed.connect([this](const UniverseChange&) { refresh(); });
    amount_->setValue(0);
    refresh();
}

QPushButton* BankTransferSheet::directionButton(BankTransferForm::Direction direction) const {
    return direction == BankTransferForm::Direction::toBank ? toBank_ : toCash_;
}

void BankTransferSheet::refresh() {
    balances_->setText(toQString(form_.balancesText()));
    const std::string shortfall = form_.shortfallText();
    shortfall_->setText(toQString(shortfall));
    // Hidden when empty, so the line takes no room or spacing in the column.
    shortfall_->setVisible(!shortfall.empty());
    transfer_->setEnabled(form_.canTransfer());
}

}  // namespace orv
