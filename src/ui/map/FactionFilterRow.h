#pragma once
// The faction filter at the foot of the star map's controls: a reset button and the menu of
// faction lists and faction toggles.

#include <QWidget>

class QToolButton;

namespace orv {

class FilterMenuButton;
class VelmariUniverse;

class FactionFilterRow : public QWidget {
    Q_OBJECT
public:
    FactionFilterRow(VelmariUniverse& universe, QWidget* parent = nullptr);

    // Reads the universe again.
    void refresh();
    QToolButton* resetButton() const { return reset_; }
    FilterMenuButton* menuButton() const { return menu_; }

private:
    VelmariUniverse& universe_;
    QToolButton* reset_;
    FilterMenuButton* menu_;
};

}  // namespace orv
