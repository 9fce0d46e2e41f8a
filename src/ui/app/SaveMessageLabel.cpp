#include "ui/app/SaveMessageLabel.h"

namespace orv {

SaveMessageLabel::SaveMessageLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setMaximumWidth(480);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0xB0, 0x20, 0x20));
    setPalette(p);
    hide();
}

void SaveMessageLabel::setText(const QString& text) {
    QLabel::setText(text);
    setVisible(!text.isEmpty());
}

}  // namespace orv
