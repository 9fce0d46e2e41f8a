#pragma once
// A part of a campaign row that takes clicks as a whole (a header line, a panel): a click or
// Space/Return calls onClick, the right button, the Menu key or Shift+F10 call onMenu with where
// to show the menu. It paints an optional rounded background and the keyboard focus ring. Labels
// inside it are marked to let clicks through (passClicks).

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "ui/app/Theme.h"

#include <functional>
#include <optional>

namespace orv {

class RowSurface : public QWidget {
public:
    explicit RowSurface(QWidget* parent = nullptr);

    void setBackground(std::optional<ThemeColor> color, qreal radius);
    // Clicks on `child` (and on what it holds) reach this surface.
    static void passClicks(QWidget* child);

    std::function<void()> onClick;
    std::function<void(const QPoint& global)> onMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<ThemeColor> background_;
    qreal radius_ = 8;
    bool pressed_ = false;
};

}  // namespace orv
