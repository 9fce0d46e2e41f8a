/*
 * Gives captions and other control text one shared look: a font at 85% of its base and the theme's
 * smallTitle colour.
 */
#include "ui/campaign/ControlCaption.h"

#include "ui/app/Theme.h"

#include <QLabel>

namespace orv {

QFont captionFont(QFont base) {
    base.setPointSizeF(base.pointSizeF() * 0.85);
    return base;
}

void useSecondaryColour(QWidget* widget) {
    QPalette p = widget->palette();
    // Labels draw with WindowText and buttons with ButtonText, so both are set.
    p.setColor(QPalette::WindowText, Theme::color(ThemeColor::smallTitle));
    p.setColor(QPalette::ButtonText, Theme::color(ThemeColor::smallTitle));
    widget->setPalette(p);
}

QLabel* controlCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(captionFont(label->font()));
    useSecondaryColour(label);
    return label;
}

}  // namespace orv
