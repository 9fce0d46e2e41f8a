#pragma once
// The form's input rows: a whole number with step buttons, a stepper that shows a text, a check
// box (on its panel or plain), a free text field, a decimal field and a button.

#include "ui/ships/designer/DesignRowWidget.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class DecimalNumberField;
class NumberStepper;
class TextStepper;
class WholeNumberField;

// "Label:", the number in the locale (committed on Return or on leaving the field, stored as
// typed) and step-only buttons over the row's range.
class DesignIntegerRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignIntegerRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    WholeNumberField* field() const { return field_; }
    NumberStepper* stepper() const { return stepper_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    void enter(qint64 value);

    WholeNumberField* field_;
    NumberStepper* stepper_;
};

// "Label:" and a stepper showing the row's text ("Thrust 2").
class DesignStepperRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignStepperRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    TextStepper* stepper() const { return stepper_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    TextStepper* stepper_;
};

class DesignToggleRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignToggleRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QCheckBox* checkBox() const { return checkBox_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    QCheckBox* checkBox_;
};

// "Label:" and a text field, each edit written at once.
class DesignTextFieldRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignTextFieldRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    QLineEdit* field_;
};

// "Label:" and a decimal field in the locale, committed on Return or on leaving the field.
class DesignDecimalRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignDecimalRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    DecimalNumberField* field() const { return field_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    DecimalNumberField* field_;
};

class DesignButtonRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignButtonRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QPushButton* button() const { return button_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    QPushButton* button_;
    QLabel* heading_ = nullptr;  // a block header's title
};

}  // namespace orv
