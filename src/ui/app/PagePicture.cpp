/*
 * Fixes the widget's size from the picture's proportions and prepares the pixels once, in the
 * constructor, so that painting only clips and draws the kept image.
 */
#include "ui/app/PagePicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orv {

PagePicture::PagePicture(const QImage& image, int width, QWidget* parent) : QWidget(parent) {
    width = std::max(width, 1);
    // An 800 x 600 image at width 300 gives 225. A very flat image still gets a height of 1, and a
    // null one gets 0 without dividing by its width.
    const int height =
        image.isNull()
            ? 0
            : std::max(1, static_cast<int>(std::lround(double(width) * image.height() / image.width())));
    setFixedSize(width, height);
    if (image.isNull())
        return;
    const QSize pixels = QSize(width, height) * kPagePictureScale;
    // At width 300 the limit is 600 pixels: an 800 wide image is reduced, a 500 wide one kept,
    // since enlarging adds no detail.
    image_ = image.width() > pixels.width()
                 ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 : image;
}

void PagePicture::setCornerRadius(qreal radius) {
    cornerRadius_ = radius;
    update();
}

void PagePicture::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    if (cornerRadius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(frame, cornerRadius_, cornerRadius_);
        painter.setClipPath(clip);
    }
    painter.drawImage(frame, image_);
}

}  // namespace orv
