/*
 * A tool button that keeps its whole summary in summary_ and shows only as much of it as fits.
 * setSummary() and each resize go through elide(), which writes the shortened text, while the size
 * hints measure from summary_. The menu is emptied and handed to the fill function on every
 * opening, so nothing put into it lasts until the next one.
 */
#include "ui/map/FilterMenuButton.h"

#include "ui/app/Icons.h"

#include <QMenu>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace orv {

FilterMenuButton::FilterMenuButton(std::string_view symbol, QWidget* parent)
    : QToolButton(parent), menu_(new QMenu(this)) {
    setIcon(Icons::icon(symbol, palette().color(QPalette::PlaceholderText)));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(menu_);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        // Deletes the actions the menu owns, and with them the connections the last fill made.
        menu_->clear();
        if (fill_)
            fill_(*menu_);
    });
}

void FilterMenuButton::setSummary(const QString& summary) {
    if (summary == summary_)
        return;
    summary_ = summary;
    setToolTip(summary);
    setAccessibleName(summary);
    elide();
    updateGeometry();
}

QSize FilterMenuButton::sizeHint() const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The full summary replaces the shown text, which may be cut; measured from the cut text, a
    // narrowed button would never ask for its room back.
    option.text = summary_;
    const QSize content(option.iconSize.width() + 4 + fontMetrics().horizontalAdvance(summary_),
                        std::max(option.iconSize.height(), fontMetrics().height()));
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, content, this);
}

QSize FilterMenuButton::minimumSizeHint() const {
    // Only the icon and "M…" must fit, so a layout may squeeze the button far below its hint and
    // leave the rest to elide().
    const QSize hint = sizeHint();
    return {iconSize().width() + fontMetrics().horizontalAdvance(QStringLiteral("M\u2026")) + 12,
            hint.height()};
}

void FilterMenuButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    elide();
}

void FilterMenuButton::elide() {
    // What the text may take: the button less its icon, the gap and the style's margins.
    const int room = width() - iconSize().width() - 16;
    // A button 100 wide with a 16-pixel icon leaves 100 - 16 - 16 = 68 pixels for text; a very
    // narrow one would give a negative room, hence the floor of 0.
    setText(fontMetrics().elidedText(summary_, Qt::ElideRight, std::max(room, 0)));
}

}  // namespace orv
