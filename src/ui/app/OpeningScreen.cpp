/*
 * Builds a vertically centred column of a title line and a progress bar, once, in the constructor.
 * Nothing here updates it afterwards; text() reads the title back from the label.
 */
#include "ui/app/OpeningScreen.h"

#include "core/app/UniverseOpening.h"
#include "ui/app/ElidedText.h"
#include "ui/app/Theme.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace orv {

// Label and bar start without a parent; adding them to the layout makes them children of this
// widget, which then deletes them.
OpeningScreen::OpeningScreen(std::string_view universeName, QWidget* parent)
    : QWidget(parent), label_(new ElidedText), bar_(new QProgressBar) {
    setObjectName(QStringLiteral("openingScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 0, 40, 0);
    // This stretch and the equal one at the end share the spare height, which centres the column.
    layout->addStretch(1);
    label_->setText(openingUniverseText(universeName));
    label_->setAlignment(Qt::AlignHCenter);
    label_->setFont(Theme::titleFont(16));
    layout->addWidget(label_);
    layout->addSpacing(12);
    // How long a read takes is not known beforehand: the bar shows that work goes on.
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(360);
    layout->addWidget(bar_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

QString OpeningScreen::text() const {
    return label_->text();
}

}  // namespace orv
