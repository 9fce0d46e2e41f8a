#pragma once
// The About window's content: the turning logo, name, version, maker, links and notices.

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace orv {

// The application's logo, drawn in code, turning clockwise once every `speed` seconds.
class RotatingIcon : public QWidget {
    Q_OBJECT
public:
    explicit RotatingIcon(double speed, QWidget* parent = nullptr);

    double speed() const { return speed_; }
    // A new speed starts the turn again from 0°.
    void setSpeed(double seconds);
    double rotation() const { return rotation_; }

    QSize sizeHint() const override { return {100, 100}; }

Q_SIGNALS:
    void hoverChanged(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restart();

    double speed_;
    double rotation_ = 0;
    QVariantAnimation* animation_;
};

// Draws the logo (a ringed world before a star field) into a square of `side` pixels.
void paintOrvandelLogo(class QPainter& painter, double side);

class AboutView : public QWidget {
    Q_OBJECT
public:
    explicit AboutView(QWidget* parent = nullptr);

    bool isHovering() const { return isHovering_; }
    RotatingIcon* logo() const { return logo_; }
    QString versionText() const;

private:
    bool isHovering_ = false;
    RotatingIcon* logo_;
    QLabel* version_;
};

}  // namespace orv
