#pragma once
// One row of controls naming a hex: the sector X and Y steppers, the column and row fields and
// the menu of the universe's systems, titled with the system at the hex. It shows the hex it is
// given and reports only the user's edits.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/model/GalacticCoordinates.h"

#include <functional>

class QLabel;
class QPushButton;

namespace orv {

class NumberStepper;
class VelmariUniverse;

class HexPositionFieldsView : public QWidget {
    Q_OBJECT
public:
    using UniverseSource = std::function<const VelmariUniverse&()>;

    // Without `withSystemsButton` the row ends after the row field, for a form that offers the
    // systems menu elsewhere (openSystemsMenu under its own control).
    explicit HexPositionFieldsView(UniverseSource universe, QWidget* parent = nullptr, bool withSystemsButton = true);

    // Shows `hex`; emits nothing.
    void setHex(const GalacticCoordinates& hex);
    const GalacticCoordinates& hex() const { return hex_; }
    // Names the system at the hex again (after the universe's systems changed).
    void refresh();
    // Opens the systems menu under its button, or under `anchor`.
    void openSystemsMenu();
    void openSystemsMenu(QWidget* anchor);

    QPushButton* systemsButton() const { return systems_; }  // null without the button
    NumberStepper* columnField() const { return column_; }
    NumberStepper* rowField() const { return row_; }

Q_SIGNALS:
    void hexEdited(orv::GalacticCoordinates hex);

private:
    void edit(const GalacticCoordinates& hex);

    UniverseSource universe_;
    GalacticCoordinates hex_;
    QLabel* sectorXLabel_;
    NumberStepper* sectorX_;
    QLabel* sectorYLabel_;
    NumberStepper* sectorY_;
    NumberStepper* column_;
    NumberStepper* row_;
    QPushButton* systems_;
};

}  // namespace orv
