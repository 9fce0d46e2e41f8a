/*
 * Makes a tool button from a symbol name, using the help text for its tip, its accessible name
 * and, without an icon, its label.
 */
#include "ui/app/IconToolButton.h"

#include "ui/app/Icons.h"

#include <QToolButton>

namespace orv {

QToolButton* iconToolButton(std::string_view symbol, const QString& help, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(Icons::icon(symbol));
    if (button->icon().isNull())
        button->setText(help);
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace orv
