#pragma once
// The two-dice roller pinned at the top of the sidebar: two die faces and their total; a click
// rolls again with a short dice sound.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/app/DiceRoll.h"


class QLabel;

namespace orv {

class LayoutButton;

class RollerView : public QWidget {
    Q_OBJECT
public:
    // Shows `initial` until first shown, then rolls once without a sound.
    explicit RollerView(DiceRoll initial = DiceRoll{3, 3}, QWidget* parent = nullptr);

    const DiceRoll& dice() const { return dice_; }
    void roll();  // the button's action
    // The sound is off in tests and wherever no audio is wanted.
    void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
    LayoutButton* button() const { return button_; }
    QLabel* total() const { return total_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    DiceRoll dice_;
    LayoutButton* button_;
    QLabel* faces_;
    QLabel* total_;
    bool rolledOnShow_ = false;
    bool soundEnabled_ = true;
};

}  // namespace orv
