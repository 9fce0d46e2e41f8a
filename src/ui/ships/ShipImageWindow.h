#pragma once
// The content of a "ship-image" window: the ship's image the reference names, filling a frame
// of the size shipImageDisplaySize gives (its own size, at most 720 points on its longer side),
// which the window opens at; or "Image Not Found" at 480 × 360.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QImage>
#include <QWidget>

#include "core/ships/ShipImageDisplaySize.h"
#include "core/ships/ShipImageReference.h"

#include <optional>

namespace orv {

struct AppContext;

class ShipImageWindow : public QWidget {
    Q_OBJECT
public:
    // `reference` is null for a window opened (or restored) without a value.
    ShipImageWindow(AppContext& context, const ShipImageReference* reference, QWidget* parent = nullptr);

    bool hasPicture() const { return !image_.isNull(); }
    ShipImageDisplaySize displaySize() const { return size_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    ShipImageDisplaySize size_;
};

}  // namespace orv
