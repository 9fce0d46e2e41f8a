#include "ui/ships/ShipImageWindow.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ImageLoader.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

constexpr int kLongestSide = 720;

}  // namespace

ShipImageWindow::ShipImageWindow(AppContext& context, const ShipImageReference* reference, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shipImage"));
    if (reference && context.shipDesigns && context.images) {
        if (const auto file = context.shipDesigns->imageFileURL(reference->designID, reference->filename)) {
            // Decoded at the size it is shown at: a picture larger than that never needs more.
            const int side = static_cast<int>(std::lround(kLongestSide * devicePixelRatioF()));
            image_ = context.images->load(*file, QSize(side, side)).image;
        }
    }
    // The decoded picture is at least 720 pixels on its longer side unless the file is smaller,
    // and keeps its proportions, so the rule gives what the file's own size would.
    size_ = shipImageDisplaySize(hasPicture(), image_.width(), image_.height());
    if (!hasPicture()) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ContentUnavailableView(tr("Image Not Found"), "photo", QString(), this));
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ShipImageWindow::sizeHint() const {
    return {static_cast<int>(std::lround(size_.width)), static_cast<int>(std::lround(size_.height))};
}

QSize ShipImageWindow::minimumSizeHint() const { return {120, 90}; }

void ShipImageWindow::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return;
    // Stretched to the frame, as the window was sized to the picture's proportions.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

}  // namespace orv
