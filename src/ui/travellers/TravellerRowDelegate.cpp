/*
 * Measures, paints and explains the rows of the Travellers list according to the kind each index
 * reports. For a Traveller's row, sizeHint(), paint() and helpEvent() all take their texts and
 * fonts from linesOf(), so the height, the drawing and the tool tip agree on the same lines.
 * Labels are a single line in a secondary colour, and the search and filter rows only reserve
 * height for widgets that draw themselves. A change to the padding or the lines has to hold for
 * all three methods.
 */
#include "ui/travellers/TravellerRowDelegate.h"

#include "ui/app/Elision.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/TravellerRowsModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace orv {

namespace {

constexpr int kPadX = 10;
constexpr int kPadY = 5;
constexpr int kNpcLabelGap = 8;

using Kind = TravellerRowsModel::RowKind;

Kind kindOf(const QModelIndex& index) {
    return static_cast<Kind>(index.data(TravellerRowsModel::kindRole).toInt());
}

struct Fonts {
    QFont name = textStyle::bold(QApplication::font());
    QFont caption = textStyle::caption();
    QFont label = textStyle::bold(textStyle::caption());
};

// Built on first use and kept from then on, so the font pointers that linesOf() hands out stay
// valid.
const Fonts& fonts() {
    static const Fonts f;
    return f;
}

// The lines of a Traveller's row with their fonts.
std::vector<std::pair<QString, const QFont*>> linesOf(const QModelIndex& index) {
    std::vector<std::pair<QString, const QFont*>> lines;
    lines.emplace_back(index.data(TravellerRowsModel::nameRole).toString(), &fonts().name);
    // An empty subtitle still splits into one empty string, so the row keeps a caption line's
    // height for it.
    for (const QString& line : index.data(TravellerRowsModel::subtitleRole).toString().split(QLatin1Char('\n')))
        lines.emplace_back(line, &fonts().caption);
    const QVariant npc = index.data(TravellerRowsModel::npcLineRole);
    if (npc.isValid())
        lines.emplace_back(npc.toString(), &fonts().caption);
    return lines;
}

}  // namespace

TravellerRowDelegate::TravellerRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Only stores the heights. Nothing here tells the view that sizes changed, so it uses them when it
// next asks for size hints.
void TravellerRowDelegate::setWidgetRowHeights(int search, int filter) {
    searchHeight_ = search;
    filterHeight_ = filter;
}

QSize TravellerRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    switch (kindOf(index)) {
        case Kind::search: return {0, searchHeight_};
        case Kind::filter: return {0, filterHeight_};
        case Kind::noTravellers:
            return {QFontMetrics(QApplication::font()).horizontalAdvance(index.data().toString()) + 2 * kPadX,
                    QFontMetrics(QApplication::font()).height() + 2 * kPadY};
        case Kind::crewLabel:
        case Kind::npcLabel: {
            // The extra 8 pixels end up above the label, because paint() aligns label text to the
            // bottom of the row.
            const int gap = kindOf(index) == Kind::npcLabel ? kNpcLabelGap : 0;
            return {0, QFontMetrics(fonts().label).height() + 2 * kPadY + gap};
        }
        case Kind::traveller: break;
    }
    // No width of its own: a row is as wide as the list, a long name is elided.
    int height = 2 * kPadY;
    // With a name 17 pixels high and two captions of 14, the row is 10 + 17 + 14 + 14 = 55 pixels
    // high.
    for (const auto& line : linesOf(index))
        height += QFontMetrics(*line.second).height();
    return {0, height};
}

bool TravellerRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || kindOf(index) != Kind::traveller)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Leaves the width the text has on screen: the row cut to the viewport, less the same side
    // padding that paint() uses. One line too wide is enough for a tip with all of them.
    const QRect shown = option.rect.intersected(view->viewport()->rect()).adjusted(kPadX, 0, -kPadX, 0);
    bool elided = false;
    for (const auto& [text, font] : linesOf(index))
        elided = elided || QFontMetrics(*font).horizontalAdvance(text) > shown.width();
    if (!elided) {
        // Removes a tip left over from another row; returning true marks the event as handled, so
        // the base class shows none either.
        QToolTip::hideText();
        return true;
    }
    QStringList lines;
    for (const auto& line : linesOf(index))
        lines << displayedText(line.first);
    // Passing the row's rectangle makes Qt hide the tip once the mouse leaves the row.
    QToolTip::showText(event->globalPos(), lines.join(QLatin1Char('\n')), view->viewport(), option.rect);
    return true;
}

void TravellerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const Kind kind = kindOf(index);
    if (kind == Kind::search || kind == Kind::filter)
        return;  // their widgets draw them
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text gone, the style draws just the background and the selection, and the lines are
    // painted over them below.
    opt.text.clear();
    const QWidget* widget = option.widget;
    if (kind == Kind::traveller)
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state & QStyle::State_Selected;
    const QColor primary = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor secondary = textStyle::secondary(primary);
    const QRect area = opt.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    painter->save();
    if (kind != Kind::traveller) {
        const QFont& font = kind == Kind::noTravellers ? QApplication::font() : fonts().label;
        painter->setFont(font);
        // The Active group is named outright, so labels keep their colour when the window loses
        // the focus.
        painter->setPen(textStyle::secondary(opt.palette.color(QPalette::Active, QPalette::Text)));
        const QFontMetrics metrics(font);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignBottom, elidedText(index.data().toString(), metrics, area.width()));
        painter->restore();
        return;
    }
    // Each line moves y down by its own font's height, the same sum that sizeHint() reserved. Only
    // the first line, the name, takes the primary colour.
    int y = area.top();
    bool first = true;
    for (const auto& [text, font] : linesOf(index)) {
        const QFontMetrics metrics(*font);
        painter->setFont(*font);
        painter->setPen(first ? primary : secondary);
        painter->drawText(QRect(area.left(), y, area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          elidedText(text, metrics, area.width()));
        y += metrics.height();
        first = false;
    }
    painter->restore();
}

}  // namespace orv
