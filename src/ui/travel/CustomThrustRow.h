#pragma once
// The custom thrust of the travel calculators: "Custom thrust", a field that takes any number in
// the user's locale, a stepper bounded to 0.1–12 G in half steps, and "G". Either reports the
// new thrust once, and both then show it.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

namespace orv {

class DecimalNumberField;
class DecimalStepper;

class CustomThrustRow : public QWidget {
    Q_OBJECT
public:
    explicit CustomThrustRow(double thrustG, QWidget* parent = nullptr);

    DecimalNumberField* field() const { return field_; }
    DecimalStepper* stepper() const { return stepper_; }

Q_SIGNALS:
    void thrustEdited(double thrustG);

private:
    void edited(double thrustG);

    DecimalNumberField* field_;
    DecimalStepper* stepper_;
};

}  // namespace orv
