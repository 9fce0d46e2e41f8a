/*
 * Draws the portrait or its placeholder and lays a small menu button over the lower right corner.
 * setImage() prepares a square copy once, and paintEvent() only draws that copy, so repainting
 * needs no new cut. Menu choices leave as signals; the picture and the remove entry change only
 * when the owner calls the setters.
 */
#include "ui/travellers/TravellerPortraitControl.h"

#include "ui/app/Icons.h"
#include "ui/travellers/TravellerIdentity.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace orv {

namespace {

constexpr int kButtonSide = 28;
constexpr int kInset = 4;

}  // namespace

TravellerPortraitControl::TravellerPortraitControl(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSide, kSide);
    setAccessibleName(tr("Portrait"));
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("pictureMenu"));
    button_->setAutoRaise(true);
    button_->setIcon(Icons::icon("pencil.circle.fill"));
    button_->setIconSize(QSize(20, 20));
    // A press opens the menu at once, as the button has no action of its own.
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setAccessibleName(tr("Picture"));
    button_->setToolTip(tr("Choose or remove the picture"));
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    // The corner position is 96 - 4 - 28 = 64 in both directions, so the button ends 4 pixels
    // short of the edges.
    button_->setGeometry(kSide - kInset - kButtonSide, kSide - kInset - kButtonSide, kButtonSide, kButtonSide);
    menu_ = new QMenu(button_);
    QAction* choose = menu_->addAction(tr("Choose Picture\u2026"));
    connect(choose, &QAction::triggered, this, &TravellerPortraitControl::chooseRequested);
    remove_ = menu_->addAction(Icons::icon("trash"), tr("Remove Picture"));
    connect(remove_, &QAction::triggered, this, &TravellerPortraitControl::removeRequested);
    button_->setMenu(menu_);
    // Starts without the remove entry, until the owner says there is a picture to remove.
    setRemovable(false);
}

void TravellerPortraitControl::setImage(const QImage& image) {
    // Cut to a square before scaling, so the picture fills the control undistorted. The copy is
    // 192 pixels a side, twice the control's, which keeps it sharp on a screen with a pixel ratio
    // of 2.
    image_ = image.isNull() ? QImage()
                            : squareCut(image).scaled(2 * kSide, 2 * kSide, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation);
    update();
}

void TravellerPortraitControl::setRemovable(bool removable) {
    remove_->setVisible(removable);
}

void TravellerPortraitControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    if (!image_.isNull()) {
        // The clip rounds the picture's corners to the same shape that the placeholder fills.
        p.setClipPath(clip);
        p.drawImage(QRectF(rect()), image_);
        return;
    }
    // One palette colour serves both parts of the placeholder: at 20 percent opacity for the
    // square and unchanged for the glyph.
    QColor secondary = palette().color(QPalette::PlaceholderText);
    QColor fill = secondary;
    fill.setAlphaF(0.2f);
    p.fillPath(clip, fill);
    p.setFont(Icons::font(40));
    p.setPen(secondary);
    p.drawText(rect(), Qt::AlignCenter, Icons::glyph("person.fill"));
}

}  // namespace orv
