/*
 * Lays out a back button, a title that takes the spare width and any action buttons, and turns the
 * button, the platform's Back keys and Escape into the one signal backRequested(). The bar does
 * not navigate itself; its owner acts on the signal.
 */
#include "ui/systems/NavigationHeader.h"

#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace orv {

NavigationHeader::NavigationHeader(const QString& backTitle, QWidget* parent)
    : QWidget(parent),
      back_(new QPushButton(Icons::icon("chevron.left"), backTitle, this)),
      title_(new QLabel(this)),
      layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(8, 6, 12, 6);
    back_->setFlat(true);
    // A long name of the screen below must leave room for this screen's title and actions.
    back_->setText(elidedText(backTitle, back_->fontMetrics(), 220));
    back_->setAccessibleName(tr("Back to %1").arg(backTitle));
    back_->setObjectName(QStringLiteral("back"));
    back_->setToolTip(tr("Back (Alt+Left)"));
    layout_->addWidget(back_);
    title_->setFont(textStyle::title(1.15));
    title_->setTextFormat(Qt::PlainText);
    // The title's length must not widen the bar, so its size hint is ignored and it gets what the
    // buttons leave; the tooltip holds the full text.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout_->addWidget(title_, 1);
    connect(back_, &QPushButton::clicked, this, &NavigationHeader::backRequested);
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Back), QKeySequence(Qt::Key_Escape)}) {
        // Attached to the parent, the keys work while the focus is anywhere in that screen; on the
        // bar itself they would need the focus inside the bar.
        auto* shortcut = new QShortcut(keys, parentWidget() ? parentWidget() : this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &NavigationHeader::backRequested);
        if (keys == QKeySequence(Qt::Key_Escape))
            escape_ = shortcut;
    }
}

void NavigationHeader::setTitle(const QString& title) {
    title_->setText(title);
    title_->setToolTip(title);
}

QString NavigationHeader::title() const {
    return title_->text();
}

void NavigationHeader::setEscapeGoesBack(bool on) {
    escape_->setEnabled(on);
}

QPushButton* NavigationHeader::addAction(const QString& text) {
    auto* button = new QPushButton(text, this);
    layout_->addWidget(button);
    return button;
}

}  // namespace orv
