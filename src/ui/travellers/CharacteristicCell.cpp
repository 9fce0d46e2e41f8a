/*
 * Lays out three columns, each a control over a caption, and passes the user's edits on as the
 * cell's own signals. display() writes a state into the controls, which are the only place it is
 * held: finalValueText reads the label back.
 */
#include "ui/travellers/CharacteristicCell.h"

#include "ui/app/FormPage.h"
#include "ui/app/WholeNumberField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kCellWidth = 120;
constexpr int kFieldWidth = 44;

// A column of the cell: its control over a caption line, so the three columns line up.
QVBoxLayout* column(QWidget* top, QLabel* caption) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->addWidget(top, 0, Qt::AlignHCenter);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    return layout;
}

}  // namespace

CharacteristicCell::CharacteristicCell(const QString& code, QWidget* parent) : QWidget(parent) {
    // The controls are made without a parent; adding their columns to the row, which is installed
    // on the cell, gives them one.
    auto* name = new QLabel(code);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    field_ = new WholeNumberField;
    field_->setFixedWidth(kFieldWidth);
    field_->setAlignment(Qt::AlignCenter);
    field_->setPlaceholderText(code);
    field_->setAccessibleName(code);
    final_ = makeCaption();
    final_->setAccessibleName(tr("Final %1").arg(code));

    boon_ = new QCheckBox;
    boon_->setAccessibleName(tr("%1 boon").arg(code));
    boon_->setToolTip(tr("Roll %1 with a boon").arg(code));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // The blank captions keep the code and the box level with the field.
    row->addLayout(column(name, makeCaption(QStringLiteral(" "))));
    row->addLayout(column(field_, final_));
    row->addLayout(column(boon_, makeCaption(QStringLiteral(" "))));
    row->addStretch(1);
    // The width does not depend on the texts, so a longer final value cannot resize the cell.
    setFixedWidth(kCellWidth);

    connect(field_, &WholeNumberField::valueEdited, this, &CharacteristicCell::valueEdited);
    connect(boon_, &QCheckBox::toggled, this, &CharacteristicCell::boonToggled);
}

void CharacteristicCell::display(std::int64_t value, bool boon, const QString& finalValue) {
    field_->setValue(value);
    // toggled fires for setChecked too, not just for clicks, and is passed on as boonToggled.
    // Without the blocker, showing a state would look like an edit by the user.
    const QSignalBlocker quiet(boon_);
    boon_->setChecked(boon);
    final_->setText(finalValue);
}

QString CharacteristicCell::finalValueText() const {
    return final_->text();
}

}  // namespace orv
