/*
 * Shows the session's map in a widget and turns mouse, wheel and pinch input into calls on the
 * session's pointer. A paint brings the kept picture up to date, copies it to the widget, then
 * starts a timer that fills the picture's margin part by part. During an animation an interpolated
 * transform overrides the session's own, which is written only when the animation ends or input
 * cuts it short. The session is given the widget's size before a frame is made or input is passed
 * on, except for drags and releases, which rely on the size set at the press.
 */
#include "ui/map/StarMapCanvas.h"

#include "core/map/scene/StarMapSession.h"
#include "ui/app/Theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <utility>

namespace orv {

namespace {

MapPoint pointOf(const QPointF& p) {
    return {p.x(), p.y()};
}

// Read afresh for each frame, so a theme change reaches the picture, which compares this colour
// with the last one and redraws the location.
SceneColor campaignColor() {
    const QColor c = Theme::color(ThemeColor::groupLocation);
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
            static_cast<float>(c.alphaF())};
}

}  // namespace

StarMapCanvas::StarMapCanvas(StarMapSession& session,
                             std::function<std::optional<GalacticCoordinates>()> campaignLocation,
                             QWidget* parent)
    : QWidget(parent),
      session_(session),
      campaignLocation_(std::move(campaignLocation)),
      clicks_(QApplication::styleHints()->mouseDoubleClickInterval(),
              QApplication::styleHints()->mouseDoubleClickDistance()),
      animation_(new QVariantAnimation(this)),
      margin_(new QTimer(this)) {
    // Qt then skips erasing the background, so each paint has to cover the widget with opaque
    // pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(100, 100);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(350);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Changing the start value, end value or duration can emit a value while stopped; taking
        // it would leave an override in `shown_` with no animation to clear it.
        if (animation_->state() != QAbstractAnimation::Running)
            return;
        session_.setViewSize(width(), height());
        // Without a target the fit is computed again at each step, so a resize midway still ends
        // on the right fit.
        shown_ = interpolatedTransform(animationStart_, target_ ? *target_ : session_.fittedTransform(),
                                       easeInOut(value.toDouble()));
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] { finishAnimation(); });
    margin_->setSingleShot(true);
    // A zero interval fires once pending window events are handled, so input and paints get their
    // turn between two parts.
    margin_->setInterval(0);
    connect(margin_, &QTimer::timeout, this, [this] { drawMarginPart(); });
}

StarMapCanvas::~StarMapCanvas() = default;

void StarMapCanvas::animateToFit() {
    session_.setViewSize(width(), height());
    // An animation that interrupts another starts from the transform on screen, so the map does
    // not jump.
    animationStart_ = shown_ ? *shown_ : session_.effectiveTransform();
    target_.reset();
    animation_->stop();
    animation_->start();
}

void StarMapCanvas::animateTo(const MapTransform& target) {
    session_.setViewSize(width(), height());
    animationStart_ = shown_ ? *shown_ : session_.effectiveTransform();
    target_ = target;
    // Starting a running animation does nothing, so it is stopped first; stopping midway emits no
    // `finished`, and the new target survives.
    animation_->stop();
    animation_->start();
}

bool StarMapCanvas::animating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

// Reached at the natural end and from input handlers; clearing `shown_` hands the view back to the
// session's stored transform.
void StarMapCanvas::finishAnimation() {
    animation_->stop();
    shown_.reset();
    if (target_)
        session_.universe().setMapTransform(*std::exchange(target_, std::nullopt));
    else
        session_.resetToFit();
    update();
}

MapFrame StarMapCanvas::currentFrame() {
    session_.setViewSize(width(), height());
    return session_.frame(campaignLocation_ ? campaignLocation_() : std::nullopt, campaignColor(), shown_);
}

void StarMapCanvas::updatePicture() {
    picture_.update(session_, currentFrame(), devicePixelRatioF());
}

void StarMapCanvas::drawMarginPart() {
    // Each frame of an animation is another scale: a margin would not be used.
    if (!isVisible() || animating())
        return;
    // False also when the picture is out of date; the chain then ends, and the next paint starts
    // it again.
    if (picture_.drawMargin(session_, currentFrame(), devicePixelRatioF()))
        margin_->start();
}

QImage StarMapCanvas::grabFrame() {
    updatePicture();
    // The session's scene then describes the whole of what the image shows.
    (void)session_.buildFrame(campaignLocation_ ? campaignLocation_() : std::nullopt, campaignColor(),
                              shown_);
    return picture_.image();
}

void StarMapCanvas::paintEvent(QPaintEvent*) {
    updatePicture();
    QPainter painter(this);
    picture_.paint(painter);  // within the region to paint, which the painter clips to
    if (!picture_.holdsMargin() && !animating())
        margin_->start();
}

void StarMapCanvas::press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Input during the return to the fit lands where the fit is.
    if (animating())
        finishAnimation();
    const MapPoint at = pointOf(event->position());
    pressCount_ = clicks_.press(static_cast<std::int64_t>(event->timestamp()), at);
    // Qt sends this event in place of the second press. If the counter says 1 it becomes 2, while
    // a count of 3 stays 3.
    if (event->type() == QEvent::MouseButtonDblClick)
        pressCount_ = std::max(pressCount_, 2);
    session_.setViewSize(width(), height());
    session_.pointer().press(at, pressCount_);
}

void StarMapCanvas::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void StarMapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

void StarMapCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held ones are tested.
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    session_.pointer().move(pointOf(event->position()));
}

void StarMapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    session_.pointer().release(pointOf(event->position()), pressCount_);
}

// The animation ends first, so the zoom applies to the final transform. An angle of 40, a third of
// a notch, gives 5.
void StarMapCanvas::wheelEvent(QWheelEvent* event) {
    if (animating())
        finishAnimation();
    // Trackpads report points; a wheel notch (120) counts as 15, so each notch zooms by about a fifth.
    const double delta =
        !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 8.0;
    session_.setViewSize(width(), height());
    session_.pointer().scroll(delta, pointOf(event->position()));
    event->accept();
}

// QWidget has no handler of its own for native gestures, so the pinch is caught here; other
// gestures go on to the base class.
bool StarMapCanvas::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            if (animating())
                finishAnimation();
            session_.setViewSize(width(), height());
            session_.pointer().magnify(gesture->value(), pointOf(gesture->position()));
            return true;
        }
    }
    return QWidget::event(event);
}

}  // namespace orv
