#pragma once
// The content of a "traveller-image" window: the portrait the reference names, scaled to fit
// with its proportions kept, opening at its own size up to 720 points on its longer side; or
// "Image Not Found". It keeps the reference it was opened with.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QImage>
#include <QWidget>

#include "core/travellers/TravellerHeader.h"
#include "core/travellers/TravellerImageReference.h"

#include <optional>

namespace orv {

struct AppContext;

class TravellerImageWindow : public QWidget {
    Q_OBJECT
public:
    // `reference` is null for a window opened without a value.
    TravellerImageWindow(AppContext& context, const TravellerImageReference* reference, QWidget* parent = nullptr);

    bool hasPicture() const { return !image_.isNull(); }
    PortraitSize contentSize() const { return size_; }
    const std::optional<TravellerImageReference>& reference() const { return reference_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TravellerImageReference> reference_;
    QImage image_;
    PortraitSize size_;
};

}  // namespace orv
