#pragma once
// A pop-up menu of the 24 palette entries in palette order, each a colour circle beside its name
// capitalized word by word ("Orangered"). Reports only the user's choice.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QComboBox>

#include "core/factions/FactionColor.h"

namespace orv {

class FactionColorPicker : public QComboBox {
    Q_OBJECT
public:
    explicit FactionColorPicker(QWidget* parent = nullptr);

    // Shows `entry`; emits nothing.
    void setColor(FactionColor entry);
    FactionColor color() const;

Q_SIGNALS:
    void colorChosen(orv::FactionColor entry);
};

}  // namespace orv
