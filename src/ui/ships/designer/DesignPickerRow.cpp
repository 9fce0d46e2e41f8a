/*
 * Offers a fixed list of options through a button's popup menu and shows the current one as text.
 * The constructor makes one checkable action per option, and each action's position is the
 * option's index everywhere after that. A pick runs through choose into the form, while refresh
 * carries the model's selection and availability back to the actions.
 */
#include "ui/ships/designer/DesignPickerRow.h"

#include "core/ships/designer/ShipDesignForm.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace orv {

namespace {

// The label stands in when the row has no menu title, so the button always takes its tooltip and
// accessible name from one of them.
QString menuTitle(const DesignRow& row) {
    return toQString(row.menuTitle.empty() ? row.label : row.menuTitle);
}

}  // namespace

// The menu is built on button_ and the action group on menu_, so the members must stay declared in
// this order in the class.
DesignPickerRow::DesignPickerRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent),
      value_(new ElidedText(this)),
      readout_(new QLabel(this)),
      button_(new QToolButton(this)),
      menu_(new QMenu(menuTitle(row), button_)),
      options_(new QActionGroup(menu_)) {
    QHBoxLayout* layout = makePanel();
    layout->addWidget(makeBoldLabel(row.label, this));
    textStyle::makeSecondary(value_);
    makeSecondaryText(readout_);
    layout->addWidget(value_);
    layout->addWidget(readout_);
    layout->addStretch(1);

    button_->setAutoRaise(true);
    button_->setIcon(Icons::icon("pencil.circle.fill"));
    button_->setPopupMode(QToolButton::InstantPopup);
    // The pencil icon alone marks the button, so the arrow Qt draws for a button with a menu is
    // hidden.
    button_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    // Strong focus accepts Tab as well as clicks, which also brings the button into the form's tab
    // chain.
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAccessibleName(menuTitle(row));
    button_->setToolTip(menuTitle(row));
    button_->setMenu(menu_);
    layout->addWidget(button_);

    options_->setExclusive(true);
    for (std::size_t i = 0; i < row.options.size(); ++i) {
        QAction* action = menu_->addAction(toQString(row.options[i].text));
        action->setCheckable(true);
        options_->addAction(action);
        // The index is captured by value, since the loop variable is gone by the time the action
        // fires.
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
    }
}

// The picked action is already checked when this runs, so a false answer needs a refresh to move
// the mark back.
void DesignPickerRow::choose(std::size_t option) {
    if (!form_.choose(key(), option))
        showCurrent();
}

void DesignPickerRow::refresh(const DesignRow& row) {
    value_->setText(row.text);
    setLabelText(readout_, row.readout);
    readout_->setHidden(row.readout.empty());
    button_->setEnabled(row.enabled);
    const QList<QAction*> actions = options_->actions();
    // Actions are matched to options by position. If the menu was built with 5 options and the row
    // now has 3, actions 3 and 4 are greyed and unchecked, and options is not read past its end.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        const bool known = index < row.options.size();
        actions[i]->setEnabled(known && row.options[index].enabled);
        actions[i]->setChecked(known && index == row.selected);
    }
}

}  // namespace orv
