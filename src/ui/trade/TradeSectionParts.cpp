/*
 * Supplies the small widgets the trade sections share and the list that can be refilled without
 * losing the keyboard focus. Callers tag widgets with setFocusKey; RebuiltList::rebuild notes the
 * focused widget's key and position, replaces the content, repairs the tab order and then looks
 * for the best successor. The key is stored as a dynamic property, so it works on any widget
 * class.
 */
#include "ui/trade/TradeSectionParts.h"

#include "ui/app/Icons.h"
#include "ui/app/LayoutButton.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace orv::tradeSection {

namespace {
constexpr const char* kFocusKey = "tradeFocusKey";

// A null widget or one without a key gives an empty string, which rebuild treats as having no key
// to match.
QString focusKeyOf(const QWidget* widget) {
    return widget ? widget->property(kFocusKey).toString() : QString();
}
}  // namespace

QFont headline() {
    return textStyle::bold(QApplication::font());
}

// Three quarters of the application font: 12 points become 9.
QFont smallCaption() {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 0.75);
    return font;
}

QColor green() {
    return {0x24, 0x9A, 0x3E};
}

QColor greenText() {
    return {0x1C, 0x77, 0x30};  // green()'s hue and saturation, its lightness lowered
}

QLabel* text(const QString& value, const QFont& font, QWidget* parent, bool secondary, int width) {
    auto* label = new QLabel(value, parent);
    label->setFont(font);
    // Names and other data are shown literally, even when they contain something that looks like
    // markup.
    label->setTextFormat(Qt::PlainText);
    if (secondary)
        textStyle::makeSecondary(label);
    // A width of 0 leaves the label to its natural size.
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel* symbol(std::string_view name, const QColor& color, int pixels, QWidget* parent) {
    auto* label = new QLabel(parent);
    const QIcon icon = Icons::icon(name, color);
    // Without an icon the label stays empty, and the caller still gets a widget to place.
    if (!icon.isNull())
        label->setPixmap(icon.pixmap(pixels, pixels));
    return label;
}

QWidget* symbolLabel(std::string_view name, const QString& value, const QColor& color, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    const QFont font = smallCaption();
    // The symbol is as high as a line of the text beside it.
    row->addWidget(symbol(name, color, QFontMetrics(font).height(), box));
    auto* label = text(value, font, box);
    setTextColor(label, color);
    row->addWidget(label);
    return box;
}

// Returns the button with only the chevron in its row; the caller appends the title and the rest.
// The chevron's fixed width keeps the title in place when the glyph changes.
DisclosureButton disclosureButton(bool open, int spacing, QWidget* parent) {
    auto* button = new LayoutButton(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(spacing);
    row->setAlignment(Qt::AlignVCenter);
    auto* chevron = new QLabel(button);
    chevron->setFixedWidth(16);
    showOpen(chevron, open);
    row->addWidget(chevron);
    return {button, row, chevron};
}

void showOpen(QLabel* chevron, bool open) {
    const QIcon icon = Icons::icon(open ? "chevron.down" : "chevron.right");
    if (icon.isNull())
        chevron->setText(open ? QStringLiteral("\u25BE") : QStringLiteral("\u25B8"));
    else
        chevron->setPixmap(icon.pixmap(14, 14));
}

void setFocusKey(QWidget* widget, const QString& key) {
    widget->setProperty(kFocusKey, key);
}

namespace {
// The list's widgets that Tab reaches, in the order they were made (the order on screen).
QList<QWidget*> tabStops(QVBoxLayout* layout) {
    QList<QWidget*> stops;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* item = layout->itemAt(i)->widget();
        if (!item)
            continue;
        // The item comes before its descendants. Windows such as a button's menu are left out,
        // while disabled widgets are kept, so positions do not depend on what is enabled.
        QList<QWidget*> chain{item};
        chain += item->findChildren<QWidget*>();
        for (QWidget* widget : chain)
            if (!widget->isWindow() && (widget->focusPolicy() & Qt::TabFocus))
                stops.push_back(widget);
    }
    return stops;
}
}  // namespace

void RebuiltList::rebuild(const std::function<void(QVBoxLayout*)>& fill, QWidget* header) {
    // Focus, key and position must be read before the list is emptied, as hiding the widgets moves
    // the focus away.
    QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && owner_->isAncestorOf(focused);
    const QString key = hadFocus ? focusKeyOf(focused) : QString();
    const qsizetype place = hadFocus ? tabStops(layout_).indexOf(focused) : -1;
    while (QLayoutItem* item = layout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion is deferred because the rebuild may have been started by a click on one of
            // these very widgets. Hiding makes them vanish at once.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    fill(layout_);
    // Widgets that the fill function hid on purpose stay hidden.
    for (int i = 0; i < layout_->count(); ++i)
        if (QWidget* item = layout_->itemAt(i)->widget())
            // Shown now rather than on the layout's next turn, so Tab and the focus reach it at once.
            if (!(item->testAttribute(Qt::WA_WState_ExplicitShowHide) && item->isHidden()))
                item->show();
    // New widgets join the window's tab chain at its end: put them right after the header.
    const QList<QWidget*> stops = tabStops(layout_);
    // With stops A and B the order becomes header, A, B. A null header leaves the chain to start
    // at A.
    QWidget* previous = header;
    for (QWidget* widget : stops) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // A focus outside the list is left where it is.
    if (!hadFocus)
        return;
    // The focus goes to the widget of the same key; when that has gone (a booked row), to the
    // one that took its place; else to the header.
    const auto usable = [this](QWidget* w) { return w->isVisibleTo(owner_) && w->isEnabled(); };
    if (!key.isEmpty())
        for (QWidget* widget : stops)
            if (usable(widget) && focusKeyOf(widget) == key)
                return widget->setFocus(Qt::OtherFocusReason);
    // If the widget at position 2 has gone, its follower now sits at 2 and gets the focus; an
    // unusable one is passed over for the next. A position of -1 or past the end skips the loop,
    // and the header takes over.
    for (qsizetype i = place; i >= 0 && i < stops.size(); ++i)
        if (usable(stops[i]))
            return stops[i]->setFocus(Qt::OtherFocusReason);
    if (header)
        header->setFocus(Qt::OtherFocusReason);
}

}  // namespace orv::tradeSection
