#pragma once
// One characteristic of the package screen: its code, the field of the rolled or typed value
// with the final value under it, and the boon box.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;

namespace orv {

class WholeNumberField;

class CharacteristicCell : public QWidget {
    Q_OBJECT
public:
    explicit CharacteristicCell(const QString& code, QWidget* parent = nullptr);

    // Shows the state; emits nothing.
    void display(std::int64_t value, bool boon, const QString& finalValue);
    WholeNumberField* field() const { return field_; }
    QCheckBox* boonBox() const { return boon_; }
    QString finalValueText() const;

Q_SIGNALS:
    void valueEdited(qint64 value);
    void boonToggled(bool on);

private:
    WholeNumberField* field_;
    QLabel* final_;
    QCheckBox* boon_;
};

}  // namespace orv
