/*
 * Offers two faces in one column: a lone button for a ship not yet saved, or the titles with their
 * own row of buttons. setHeader picks the face from the header it is given, and clicks are only
 * passed on as signals, so saving is left to whoever connects to them. applyFonts styles the two
 * texts at construction and again whenever this widget's font or palette changes.
 */
#include "ui/ships/designer/ShipDesignerHeader.h"

#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

// The children start without a parent; adding them to the layouts below gives them one, so Qt
// deletes them with the header.
ShipDesignerHeader::ShipDesignerHeader(QWidget* parent)
    : QWidget(parent),
      saveShip_(new QPushButton(toQString(ShipDesignerDocument::kSaveShip))),
      saved_(new QWidget),
      title_(new ElidedText),
      subtitle_(new ElidedText),
      save_(new QPushButton(toQString(ShipDesignerDocument::kSave))),
      editName_(new QPushButton(toQString(ShipDesignerDocument::kEditName))),
      saveAsNew_(new QPushButton(toQString(ShipDesignerDocument::kSaveAsNewShip))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(saveShip_, 0, Qt::AlignLeft);
    layout->addWidget(saved_);

    auto* stack = new QVBoxLayout(saved_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(title_);
    stack->addWidget(subtitle_);
    stack->addSpacing(5);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(save_);
    buttons->addWidget(editName_);
    buttons->addStretch(1);
    buttons->addSpacing(5);
    buttons->addWidget(saveAsNew_);
    stack->addLayout(buttons);

    connect(saveShip_, &QPushButton::clicked, this, &ShipDesignerHeader::saveShipPressed);
    connect(save_, &QPushButton::clicked, this, &ShipDesignerHeader::savePressed);
    connect(editName_, &QPushButton::clicked, this, &ShipDesignerHeader::editNamePressed);
    connect(saveAsNew_, &QPushButton::clicked, this, &ShipDesignerHeader::saveAsNewPressed);
    applyFonts();
    // Hides one of the two faces from the start, before the owner's first call.
    setHeader(ShipDesignerDocument::Header{}, false);
}

// The buttons of the hidden face are switched too, so a face that appears later already has the
// right state.
void ShipDesignerHeader::setHeader(const ShipDesignerDocument::Header& header, bool busy) {
    saveShip_->setVisible(!header.saved);
    saved_->setVisible(header.saved);
    title_->setText(header.title);
    subtitle_->setText(header.subtitle);
    for (QPushButton* button : {saveShip_, save_, editName_, saveAsNew_})
        button->setEnabled(!busy);
}

// Styling touches only the two child texts, so it sends no further change event to this widget and
// cannot loop.
void ShipDesignerHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        applyFonts();
}

void ShipDesignerHeader::applyFonts() {
    title_->setFont(Theme::titleFont(22));
    QFont headline = font();
    headline.setBold(true);
    subtitle_->setFont(headline);
    // The secondary style: the text colour the palette uses for what is shown but not to the fore.
    QPalette palette = subtitle_->palette();
    // Only WindowText is overwritten and PlaceholderText is the source, so running this again does
    // not fade the colour further.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    subtitle_->setPalette(palette);
}

}  // namespace orv
