/*
 * Lays out a thrust in G as a text field beside a stepper and keeps the two showing the same
 * number, whichever of them the user changes.
 */
#include "ui/travel/CustomThrustRow.h"

#include "core/travel/TravelTimeTable.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/DecimalStepper.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orv {

CustomThrustRow::CustomThrustRow(double thrustG, QWidget* parent)
    : QWidget(parent), field_(new DecimalNumberField(3, this)), stepper_(new DecimalStepper(kCustomThrustSteps, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* label = new QLabel(tr("Custom thrust"), this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(textStyle::callout());
    label->setBuddy(field_);
    field_->setObjectName(QStringLiteral("customThrust"));
    field_->setPlaceholderText(tr("G"));
    field_->setAccessibleName(tr("Custom thrust in G"));
    field_->setFixedWidth(60);
    field_->setFont(textStyle::callout());
    field_->setValue(thrustG);
    stepper_->setAccessibleName(tr("Custom thrust"));
    stepper_->setValue(thrustG);
    auto* unit = new QLabel(tr("G"), this);
    unit->setTextFormat(Qt::PlainText);
    unit->setFont(textStyle::callout());
    textStyle::makeSecondary(unit);
    row->addWidget(label);
    row->addWidget(field_);
    row->addWidget(stepper_);
    row->addWidget(unit);
    row->addStretch(1);
    connect(field_, &DecimalNumberField::valueEdited, this, &CustomThrustRow::edited);
    connect(stepper_, &DecimalStepper::valueEdited, this, &CustomThrustRow::edited);
}

// Sets both controls, then emits once. A typed 20 goes out as 20, beyond the stepper's top of 12,
// because the signal carries the reported number and not one read back from the stepper. It counts
// on setValue not raising valueEdited, which would enter this slot again.
void CustomThrustRow::edited(double thrustG) {
    field_->setValue(thrustG);
    stepper_->setValue(thrustG);
    Q_EMIT thrustEdited(thrustG);
}

}  // namespace orv
