#pragma once
// The Traveller form's portrait: the picture filling a rounded square, or a placeholder with a
// person where there is none or it cannot be shown, and in its corner the picture menu ("Choose
// Picture…", and "Remove Picture" while the form names one). It only reports the choice.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include <QImage>

class QAction;
class QMenu;
class QToolButton;

namespace orv {

class TravellerPortraitControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 96;

    explicit TravellerPortraitControl(QWidget* parent = nullptr);

    // The picture shown; a null image shows the placeholder.
    void setImage(const QImage& image);
    bool showsPicture() const { return !image_.isNull(); }
    // Whether the menu offers "Remove Picture".
    void setRemovable(bool removable);

    QToolButton* menuButton() const { return button_; }
    QMenu* menu() const { return menu_; }

Q_SIGNALS:
    void chooseRequested();
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QToolButton* button_;
    QMenu* menu_;
    QAction* remove_;
};

}  // namespace orv
