#include "ui/app/RollerView.h"

#include "ui/app/CodedSound.h"
#include "ui/app/Icons.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace orv {

namespace {

// Made on the first click and shared by every roller for the rest of the run; null when the
// sound could not be prepared.
QSoundEffect* diceSound() {
    static QSoundEffect* const sound =
        soundEffectFromWav(QStringLiteral("diceSound.wav"), makeDiceSoundWav(), 0.2f);
    return sound;
}

}  // namespace

RollerView::RollerView(DiceRoll initial, QWidget* parent)
    : QWidget(parent), dice_(initial), button_(new LayoutButton(this)), faces_(new QLabel), total_(new QLabel) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    button_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Die, die, total, from the leading edge; the whole row takes the click.
    auto* face = new QHBoxLayout(button_);
    face->setContentsMargins(4, 4, 4, 4);
    face->setSpacing(8);
    face->addWidget(faces_);
    // The total in the system sans-serif: the display face's "7" reads as a box corner.
    QFont totalFont = total_->font();
    totalFont.setPointSize(18);
    totalFont.setBold(true);
    total_->setFont(totalFont);
    total_->setObjectName(QStringLiteral("diceTotal"));
    face->addWidget(total_);
    face->addStretch(1);
    layout->addWidget(button_);
    Theme::fillBackground(this, ThemeColor::sidebarBackground);
    connect(button_, &QPushButton::clicked, this, &RollerView::roll);
    refresh();
}

void RollerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (rolledOnShow_) return;
    rolledOnShow_ = true;
    dice_ = DiceRoll::roll();
    refresh();
}

void RollerView::roll() {
    if (soundEnabled_) playFromStart(diceSound());
    dice_ = DiceRoll::roll();
    refresh();
}

void RollerView::refresh() {
    // Both faces in one icon so the button shows die, die, total.
    QPixmap pair(56, 26);
    pair.fill(Qt::transparent);
    {
        QPainter painter(&pair);
        Icons::icon(DiceRoll::faceSymbol(dice_.d1)).paint(&painter, QRect(0, 0, 26, 26));
        Icons::icon(DiceRoll::faceSymbol(dice_.d2)).paint(&painter, QRect(30, 0, 26, 26));
    }
    faces_->setPixmap(pair);
    total_->setText(QString::number(dice_.total()));
    button_->setText(total_->text());
    button_->setToolTip(tr("Roll 2D6"));
    button_->setAccessibleName(tr("%1 and %2, total %3").arg(dice_.d1).arg(dice_.d2).arg(dice_.total()));
}

}  // namespace orv
