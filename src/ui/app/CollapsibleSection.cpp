/*
 * Stacks a header button above one content widget and shows or hides that widget. The flag
 * expanded_ holds the state, starting collapsed, and refresh() carries it over to the arrow and
 * the content, so whatever changes the flag or the content calls it afterwards.
 */
#include "ui/app/CollapsibleSection.h"

#include "ui/app/Icons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

CollapsibleSection::CollapsibleSection(const QString& title, QWidget* parent)
    : QWidget(parent), header_(new QToolButton(this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    header_->setText(title);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setAutoRaise(true);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout_->addWidget(header_);
    connect(header_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    refresh();
}

void CollapsibleSection::setContent(QWidget* content) {
    if (content_) content_->deleteLater();
    content_ = content;
    if (content_) {
        content_->setParent(this);
        layout_->addWidget(content_);
    }
    // New content takes on the current state at once: added to a collapsed section, it is hidden.
    refresh();
}

void CollapsibleSection::setExpanded(bool expanded) {
    // Setting the same state again emits nothing, so a listener that calls back with the value it
    // received does not loop.
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    refresh();
    Q_EMIT expandedChanged(expanded_);
}

void CollapsibleSection::setTitle(const QString& title) { header_->setText(title); }

void CollapsibleSection::refresh() {
    const QIcon chevron = Icons::icon(expanded_ ? "chevron.down" : "chevron.right");
    // Without an icon the button draws its built-in arrow instead.
    if (chevron.isNull())
        header_->setArrowType(expanded_ ? Qt::DownArrow : Qt::RightArrow);
    else
        header_->setIcon(chevron);
    if (content_) content_->setVisible(expanded_);
}

}  // namespace orv
