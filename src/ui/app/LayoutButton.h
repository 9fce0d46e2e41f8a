#pragma once
// A flat button whose face is a layout of widgets (icons, wrapping or eliding texts): it takes its
// size from that layout, so a text that wraps makes it taller; it shows the tool tip of the part
// under the pointer, and draws the keyboard focus ring like any push button.

#include <QPushButton>

namespace orv {

class LayoutButton : public QPushButton {
    Q_OBJECT
public:
    explicit LayoutButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace orv
