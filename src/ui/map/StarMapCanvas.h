#pragma once
// The drawn star map: paints the session's frame through the renderer, keeping the picture of
// the view between frames (a pan draws only the strip it uncovers) and drawing its margin a part
// at a time while the event loop has nothing else to do, turns Qt's mouse, wheel and
// pinch events into the session's pointer input, and animates the return to the fitted view
// after a double click and the move to a system found by a search.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/map/scene/MapInteraction.h"
#include "ui/map/MapRenderer.h"
#include "ui/map/MapViewPicture.h"

#include <functional>
#include <optional>

class QTimer;
class QVariantAnimation;

namespace orv {

class StarMapSession;

class StarMapCanvas : public QWidget {
    Q_OBJECT
public:
    // `campaignLocation` gives the hex to outline on each frame.
    StarMapCanvas(StarMapSession& session,
                  std::function<std::optional<GalacticCoordinates>()> campaignLocation,
                  QWidget* parent = nullptr);
    ~StarMapCanvas() override;

    // Starts the eased return to the fitted view (a double click does this).
    void animateToFit();
    // Starts an eased move to `target`, stored in the universe when it ends (a search does this).
    void animateTo(const MapTransform& target);
    bool animating() const;
    // The frame as the widget would paint it now, into an image; the session's scene() is then
    // that frame's.
    QImage grabFrame();
    // What the last paint drew of the view.
    const MapViewPicture::Drawn& lastDrawn() const { return picture_.lastDrawn(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void press(QMouseEvent* event);
    void finishAnimation();
    MapFrame currentFrame();
    void updatePicture();
    void drawMarginPart();

    StarMapSession& session_;
    std::function<std::optional<GalacticCoordinates>()> campaignLocation_;
    MapRenderer renderer_;
    MapViewPicture picture_{renderer_};
    ClickCounter clicks_;
    int pressCount_ = 0;
    QVariantAnimation* animation_ = nullptr;
    QTimer* margin_ = nullptr;  // one part of the picture's margin a turn of the event loop
    MapTransform animationStart_;
    std::optional<MapTransform> shown_;   // while the animation runs
    std::optional<MapTransform> target_;  // where it goes; none: the fitted view
};

}  // namespace orv
