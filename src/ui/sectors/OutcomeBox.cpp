/*
 * Shows an optional message in a frame whose colour is fixed at construction; the message's
 * presence alone decides visibility, so passing nullopt both hides the box and empties its text.
 */
#include "ui/sectors/OutcomeBox.h"

#include "ui/app/QtText.h"
#include "ui/app/WrappingText.h"
#include "ui/sectors/SectorToolPage.h"

#include <QVBoxLayout>

namespace orv {

OutcomeBox::OutcomeBox(Kind kind, QWidget* parent) : QGroupBox(parent), text_(new WrappingText(this)) {
    auto* layout = new QVBoxLayout(this);
    text_->setColor(kind == Kind::success ? sectorToolSuccessColor() : sectorToolFailureColor());
    layout->addWidget(text_);
    hide();
}

void OutcomeBox::setMessage(const std::optional<std::string>& message) {
    setVisible(message.has_value());
    text_->setText(toQString(message.value_or("")));
}

}  // namespace orv
