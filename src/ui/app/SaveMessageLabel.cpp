/*
 * Ties visibility to content: the label starts hidden, and setText shows it for a text and hides
 * it for an empty one.
 */
#include "ui/app/SaveMessageLabel.h"

#include "ui/app/Theme.h"

namespace orv {

SaveMessageLabel::SaveMessageLabel(QWidget* parent) : WrappingText(parent) {
    setMaximumWidth(480);
    setColor(Theme::color(ThemeColor::errorText));
    hide();
}

void SaveMessageLabel::setText(const QString& text) {
    WrappingText::setText(text);
    setVisible(!text.isEmpty());
}

}  // namespace orv
