#pragma once
// A picture on a sheet that becomes a PDF (renderOnePagePdf): a fixed width in points, as tall
// as the picture's proportions make it, drawn from an image of kPagePictureScale pixels a point,
// so the PDF keeps twice the detail of the picture's size (a label would draw it at the screen's
// scale). A larger image is brought down to that, so a photo does not weigh on the PDF whole.

#include <QImage>
#include <QWidget>

namespace orv {

inline constexpr int kPagePictureScale = 2;

class PagePicture : public QWidget {
public:
    PagePicture(const QImage& image, int width, QWidget* parent = nullptr);

    // Clips the picture to a rectangle with corners of this radius, in points.
    void setCornerRadius(qreal radius);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    qreal cornerRadius_ = 0;
};

}  // namespace orv
