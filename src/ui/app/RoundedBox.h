#pragma once
// A rounded box filled with one of the theme's colours, behind a group of controls or a row of
// values.

#include "ui/app/Theme.h"

#include <QWidget>

namespace orv {

// Paints the whole of `widget` as the box; for the paintEvent of a widget drawn as one.
void paintRoundedBackground(QWidget* widget, ThemeColor color, qreal radius = 5);

class RoundedBox : public QWidget {
public:
    explicit RoundedBox(ThemeColor color, qreal radius = 5, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeColor color_;
    qreal radius_;
};

}  // namespace orv
