#pragma once
// A ship image as a button: the picture scaled to fill its box, cropped and clipped to rounded
// corners, or a grey rounded box when it could not be read. A checkable one (the PDF sheet's
// cells) shows its state in the top-trailing corner and is drawn at half opacity when not
// checked. Draws the keyboard focus ring.

#include <QAbstractButton>
#include <QImage>

namespace orv {

class ShipThumbnailButton : public QAbstractButton {
    Q_OBJECT
public:
    ShipThumbnailButton(QImage image, QSize box, QWidget* parent = nullptr);

    bool hasPicture() const { return !image_.isNull(); }
    QSize sizeHint() const override { return box_; }
    QSize minimumSizeHint() const override { return box_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QSize box_;
};

}  // namespace orv
