/*
 * Loads the portrait once, in the constructor, and scales it again at each repaint. Its size in
 * points, passed through portraitWindowContentSize(), becomes the size hint. No reference, no
 * image loader, no file and a failed load all leave image_ null, which brings up the placeholder
 * and makes painting do nothing.
 */
#include "ui/travellers/TravellerImageWindow.h"

#include "core/travellers/TravellerPortraits.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ImageLoader.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

// Decoded at twice the largest size the window opens at; a larger picture keeps its proportions.
const QSize kDecodeSize(1440, 1440);

}  // namespace

TravellerImageWindow::TravellerImageWindow(AppContext& context, const TravellerImageReference* reference,
                                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("travellerImage"));
    if (reference)
        reference_ = *reference;
    std::optional<PortraitSize> natural;
    if (reference_ && context.images) {
        if (const auto file = TravellerPortraits::in(context.paths).url(reference_->filename)) {
            image_ = context.images->load(*file, kDecodeSize).image;
            if (!image_.isNull()) {
                // Pixels divided by the device ratio give points: 1440 pixels at ratio 2 count as
                // 720. A ratio of zero falls back to 1.
                const double ratio = image_.devicePixelRatio() > 0 ? image_.devicePixelRatio() : 1.0;
                natural = PortraitSize{image_.width() / ratio, image_.height() / ratio};
            }
        }
    }
    size_ = portraitWindowContentSize(natural);
    if (image_.isNull()) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ContentUnavailableView(tr("Image Not Found"), "photo", QString(), this));
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TravellerImageWindow::sizeHint() const {
    // Rounded, since a plain cast would turn 719.6 into 719.
    return {static_cast<int>(std::lround(size_.width)), static_cast<int>(std::lround(size_.height))};
}

QSize TravellerImageWindow::minimumSizeHint() const {
    return {120, 90};
}

void TravellerImageWindow::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the proportions of the pixel size matter here. A 1440 x 720 picture in a 600 x 600
    // window becomes 600 x 300, drawn from y = 150; a small one is enlarged the same way.
    const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
                      image_);
}

}  // namespace orv
