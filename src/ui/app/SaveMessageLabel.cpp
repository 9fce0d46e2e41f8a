#include "ui/app/SaveMessageLabel.h"

namespace orv {

SaveMessageLabel::SaveMessageLabel(QWidget* parent) : WrappingText(parent) {
    setMaximumWidth(480);
    setColor(QColor(0xB0, 0x20, 0x20));
    hide();
}

void SaveMessageLabel::setText(const QString& text) {
    WrappingText::setText(text);
    setVisible(!text.isEmpty());
}

}  // namespace orv
