#pragma once
// One characteristic of the stat block: its code over the base value (a button that opens and
// closes the current-value column), the current value with, where editing is allowed, a stepper
// from 0 to the base, and the modifier of the current value.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travellers/TravellerStatBlock.h"
#include "ui/travellers/SheetFonts.h"

class QAbstractButton;

namespace orv {

class NumberStepper;
struct Traveller;

class StatCharacteristicCell : public QWidget {
    Q_OBJECT
public:
    StatCharacteristicCell(Characteristic characteristic, bool editable, bool open, const SheetFonts& fonts,
                       QWidget* parent = nullptr);

    Characteristic characteristic() const { return characteristic_; }
    // Shows the Traveller's values; never writes them.
    void showValues(const Traveller& t);
    bool isOpen() const { return open_; }
    void toggle();

    QAbstractButton* codeButton() const;
    // Null without editing, and for a base value below 0.
    NumberStepper* stepper() const;
    QString currentText() const;
    QString modifierText() const;

Q_SIGNALS:
    // The user stepped the current value.
    void currentValueEdited(qint64 value);
    // The current-value column opened or closed: the cell has another width.
    void toggled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();

    Characteristic characteristic_;
    bool editable_;
    bool open_;
    QAbstractButton* code_;
    QWidget* group_;
    QWidget* current_;
    QWidget* stepperBox_;
    NumberStepper* stepper_;
    QWidget* modifier_;
};

}  // namespace orv
