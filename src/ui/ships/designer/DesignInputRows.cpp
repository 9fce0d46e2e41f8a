/*
 * Wires input controls to the form model, one class per sort of input. Each constructor builds the
 * controls and connects their edit signals, and refresh later fills in the values from a row. An
 * edit travels to form_ under the row's key; except for buttons, a false answer leads to
 * showCurrent, which puts the model's state back into the control. The controls therefore hold no
 * value of their own that outlasts a refresh.
 */
#include "ui/ships/designer/DesignInputRows.h"

#include "core/ships/designer/ShipDesignForm.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/Icons.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/QtText.h"
#include "ui/app/TextStepper.h"
#include "ui/app/WholeNumberField.h"
#include "ui/systems/TextStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

namespace {

// Lets a refresh leave a stepper's bounds alone unless the minimum, maximum or step really
// differs.
bool sameBounds(const BoundedNumber& a, const BoundedNumber& b) {
    return a.minimum == b.minimum && a.maximum == b.maximum && a.step == b.step;
}

// Widths are in the same units as the form's 420-wide rows.
int fieldWidth(const DesignRow& row, int fallback) {
    // Zero or less means the row sets no width: 0 with a fallback of 60 gives 60, while 80 gives
    // 80.
    return row.fieldWidth > 0 ? row.fieldWidth : fallback;
}

}  // namespace

// Two controls edit one value: the field for typing and the stepper for single steps. The
// constructor sets up only the fixed parts; value and enabled state wait for the first refresh.
DesignIntegerRow::DesignIntegerRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent),
      field_(new WholeNumberField(this)),
      stepper_(new NumberStepper(row.range, this)) {
    QHBoxLayout* layout = makePanel();
    QLabel* label = makeBoldLabel(row.label, this);
    label->setBuddy(field_);
    layout->addWidget(label);
    field_->setFixedWidth(fieldWidth(row, 60));
    field_->setPlaceholderText(toQString(row.placeholder));
    field_->setAccessibleName(toQString(row.label));
    layout->addWidget(field_);
    // The field beside it already shows the number, so the stepper keeps only its buttons.
    stepper_->setNumberHidden(true);
    stepper_->setAccessibleName(toQString(row.label));
    layout->addWidget(stepper_);
    layout->addStretch(1);
    // Both controls report to the same slot, so typed and stepped values follow one path into the
    // form.
    connect(field_, &WholeNumberField::valueEdited, this, &DesignIntegerRow::enter);
    connect(stepper_, &NumberStepper::valueEdited, this, &DesignIntegerRow::enter);
}

// When the form returns false, the control still shows what the user entered. showCurrent sets
// both field and stepper back to the stored value.
void DesignIntegerRow::enter(qint64 value) {
    if (!form_.enterInteger(key(), value))
        showCurrent();
}

// Writes the value to both controls, which keeps the stepper counting from the number that was
// typed.
void DesignIntegerRow::refresh(const DesignRow& row) {
    field_->setValue(row.value);
    stepper_->setValue(row.value);
    if (!sameBounds(stepper_->bounds(), row.range))
        stepper_->setBounds(row.range);
    field_->setEnabled(row.enabled);
    stepper_->setEnabled(row.enabled);
}

// The shown text comes from the row and not from the number, so the stepper gets its text together
// with its value in refresh.
DesignStepperRow::DesignStepperRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent), stepper_(new TextStepper(row.range, nullptr, this)) {
    QHBoxLayout* layout = makePanel();
    QLabel* label = makeBoldLabel(row.label, this);
    label->setBuddy(stepper_);
    layout->addWidget(label);
    stepper_->setMinimumWidth(110);
    layout->addWidget(stepper_);
    layout->addStretch(1);
    // As in the integer row, a false answer means the stepper has to be reset from the model.
    connect(stepper_, &TextStepper::valueEdited, this, [this](qint64 value) {
        if (!form_.enterInteger(key(), value))
            showCurrent();
    });
}

// Value and text are passed in one call, so the stepper is not left with the text of the previous
// value.
void DesignStepperRow::refresh(const DesignRow& row) {
    stepper_->setValue(row.value, toQString(row.text));
    if (!sameBounds(stepper_->bounds(), row.range))
        stepper_->setBounds(row.range);
    stepper_->setEnabled(row.enabled);
}

DesignToggleRow::DesignToggleRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent), checkBox_(new QCheckBox(toQString(row.label), this)) {
    // Only the toggle kind gets the tinted panel. Otherwise the row installs a plain layout
    // without margins; either way the widget has exactly one layout before the check box is added.
    QHBoxLayout* layout = nullptr;
    if (row.kind == DesignRowKind::toggle) {
        layout = makePanel();
    } else {
        layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(checkBox_);
    layout->addStretch(1);
    // clicked fires on a user's click but not on setChecked, so refresh can't feed back into the
    // form. The box has already flipped by then, which is why a false answer must be undone.
    connect(checkBox_, &QCheckBox::clicked, this, [this](bool checked) {
        if (!form_.setChecked(key(), checked))
            showCurrent();
    });
}

void DesignToggleRow::refresh(const DesignRow& row) {
    if (checkBox_->isChecked() != row.checked)
        checkBox_->setChecked(row.checked);
    checkBox_->setText(toQString(row.label));
    checkBox_->setEnabled(row.enabled);
}

// A positive fieldWidth fixes the field's width and a trailing stretch takes the rest. Without
// one, the field itself gets stretch factor 1 and fills the row.
DesignTextFieldRow::DesignTextFieldRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent), field_(new QLineEdit(this)) {
    QHBoxLayout* layout = makePanel();
    QLabel* label = makeBoldLabel(row.label, this);
    label->setBuddy(field_);
    layout->addWidget(label);
    field_->setPlaceholderText(toQString(row.placeholder));
    field_->setAccessibleName(toQString(row.label));
    if (row.fieldWidth > 0)
        field_->setFixedWidth(row.fieldWidth);
    layout->addWidget(field_, row.fieldWidth > 0 ? 0 : 1);
    if (row.fieldWidth > 0)
        layout->addStretch(1);
    // textEdited is emitted for the user's typing and not for setText, so the refresh below
    // doesn't write its text back to the form.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!form_.enterText(key(), text.toStdString()))
            showCurrent();
    });
}

void DesignTextFieldRow::refresh(const DesignRow& row) {
    // Unchanged text is left alone, so the cursor stays where the user is typing.
    const QString text = toQString(row.text);
    if (field_->text() != text)
        field_->setText(text);
    field_->setEnabled(row.enabled);
}

DesignDecimalRow::DesignDecimalRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    // As many fraction digits as the form's decimal texts show.
    : DesignRowWidget(row, form, parent), field_(new DecimalNumberField(6, this)) {
    QHBoxLayout* layout = makePanel();
    QLabel* label = makeBoldLabel(row.label, this);
    label->setBuddy(field_);
    layout->addWidget(label);
    field_->setPlaceholderText(toQString(row.placeholder));
    field_->setAccessibleName(toQString(row.label));
    // The field is 100 wide unless the row asks for another width.
    field_->setFixedWidth(fieldWidth(row, 100));
    layout->addWidget(field_);
    layout->addStretch(1);
    connect(field_, &DecimalNumberField::valueEdited, this, [this](double value) {
        if (!form_.enterDecimal(key(), value))
            showCurrent();
    });
}

// Takes the number from decimalValue; the row's text and whole-number value play no part here.
void DesignDecimalRow::refresh(const DesignRow& row) {
    field_->setValue(row.decimalValue);
    field_->setEnabled(row.enabled);
}

// Two layouts are possible: a lone button at the leading edge, or a heading with the button
// opposite. The row's text at construction decides, and a later refresh doesn't change the choice.
DesignButtonRow::DesignButtonRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent), button_(new QPushButton(toQString(row.label), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A default QColor is invalid, meaning no tint is asked for; only destructive buttons pass red
    // for the icon and the text.
    const QColor color = row.destructive ? QColor(Qt::red) : QColor();
    if (!row.symbol.empty())
        button_->setIcon(Icons::icon(row.symbol, color));
    if (row.destructive) {
        button_->setFlat(true);
        QPalette palette = button_->palette();
        palette.setColor(QPalette::ButtonText, color);
        button_->setPalette(palette);
    }
    // In a dialog, an auto-default button can be pressed by Return, the key that also commits the
    // number fields.
    button_->setAutoDefault(false);
    // A block's header: its title at the leading edge, the button at the trailing one.
    if (!row.text.empty()) {
        heading_ = new QLabel(toQString(row.text), this);
        heading_->setTextFormat(Qt::PlainText);
        heading_->setFont(textStyle::bold(heading_->font()));
        layout->addWidget(heading_);
        layout->addStretch(1);
        layout->addWidget(button_);
        // The heading tells apart buttons that share a label: "Remove" under the heading "Turret"
        // is announced as "Remove Turret".
        button_->setAccessibleName(toQString(row.label + " " + row.text));
    } else {
        layout->addWidget(button_);
        layout->addStretch(1);
    }
    setFixedWidth(kDesignViewWidth);
    connect(button_, &QPushButton::clicked, this, [this] { form_.press(key()); });
}

// heading_ is null for a button built without a heading, and any text in the row is then ignored.
void DesignButtonRow::refresh(const DesignRow& row) {
    button_->setText(toQString(row.label));
    if (heading_)
        setLabelText(heading_, row.text);
    button_->setEnabled(row.enabled);
}

}  // namespace orv
