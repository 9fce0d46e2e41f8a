#pragma once
// "Label:", the current choice and its readout in the secondary style, and a borderless pencil
// button whose menu lists every option (the current one checked, those the design's level does
// not reach greyed). Choosing one writes it at once. A choice too long for the row elides.

#include "ui/app/ElidedText.h"
#include "ui/ships/designer/DesignRowWidget.h"

class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;

namespace orv {

class DesignPickerRow : public DesignRowWidget {
    Q_OBJECT
public:
    DesignPickerRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent = nullptr);
    QToolButton* button() const { return button_; }
    QMenu* menu() const { return menu_; }
    ElidedText* valueLabel() const { return value_; }
    QLabel* readoutLabel() const { return readout_; }

protected:
    void refresh(const DesignRow& row) override;

private:
    void choose(std::size_t option);

    ElidedText* value_;
    QLabel* readout_;
    QToolButton* button_;
    QMenu* menu_;
    QActionGroup* options_;
};

}  // namespace orv
