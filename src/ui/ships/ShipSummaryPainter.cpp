/*
 * Measures and draws a ship summary with the same code, so a height asked for in advance matches
 * what is painted later. layOut first fixes the widths of the figure columns, then walks the shown
 * blocks and lines from top to bottom, and line() sends each one to the routine for its role,
 * which returns the height it used. A null painter means measuring only. breakdownCells runs that
 * measuring pass with cells_ set, so the rows also record where their texts fall. columns_ and
 * cells_ are state shared during a pass, so one painter object must not run two passes at once.
 */
#include "ui/ships/ShipSummaryPainter.h"

#include "core/ships/ShipSummary.h"
#include "ui/app/QtText.h"
#include "ui/app/TextFlow.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The breakdown's number columns, right-aligned at the row's trailing edge.
constexpr qreal kTonsColumn = 46;
constexpr qreal kCostColumn = 60;
constexpr qreal kColumnGap = 4;  // at least, before the number columns
constexpr qreal kRowPadding = 8;
constexpr qreal kRowVerticalPadding = 2;
constexpr qreal kBarHorizontalPadding = 8;
constexpr qreal kBarVerticalPadding = 4;
constexpr qreal kBarRadius = 4;
constexpr qreal kValueGap = 8;  // between a stat row's label and its value

// Lays `text` out from (x, y) in `width` and draws it in `color`; the height it takes. `ink`, when
// given, gets the rectangle its lines cover.
qreal drawText(QPainter* painter, const QString& text, const QFont& font, const QColor& color, qreal x, qreal y,
               qreal width, Qt::Alignment alignment = Qt::AlignLeft, QRectF* ink = nullptr) {
    // The text is flowed whether or not there is a painter, so the returned height is the same for
    // measuring and for drawing.
    QTextLayout layout(text, font);
    const qreal height = flowText(layout, QPointF(x, y), width, alignment);
    if (painter) {
        painter->setPen(color);
        layout.draw(painter, QPointF());
    }
    if (ink) {
        *ink = QRectF();
        // naturalTextRect covers the text of a line and not the whole width it was given, so a
        // right-aligned figure yields a rectangle narrower than its column. Uniting with the empty
        // starting rectangle simply gives the first line's.
        for (int i = 0; i < layout.lineCount(); ++i)
            *ink = ink->united(layout.lineAt(i).naturalTextRect());
    }
    return height;
}

qreal advance(const QFont& font, const QString& text) {
    // Rounding up and adding one pixel keeps a text from wrapping in a column made exactly for it:
    // a measured 41.2 becomes 43.
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

}  // namespace

// The summary and the fonts are kept as references, so both must outlive this object; a temporary
// font set would dangle. The palette is read only here, so a changed text colour needs a new
// painter.
ShipSummaryPainter::ShipSummaryPainter(const ShipSummary& summary, const ShipSummaryFonts& fonts,
                                       const QPalette& palette)
    : summary_(summary), fonts_(fonts), text_(palette.color(QPalette::WindowText)) {
    secondary_ = textStyle::secondary(text_);
    rule_ = text_;
    rule_.setAlphaF(0.2f);
}

ShipSummaryPainter::Columns ShipSummaryPainter::measureColumns() const {
    // One width per number column for the whole table, so the figures stay lined up: the
    // standard width, or the widest figure's, with room before a wide cost so it never touches
    // the tons.
    Columns columns{kTonsColumn, kCostColumn};
    for (const ShipSummaryBlock& block : summary_.blocks()) {
        if (!block.shown)
            continue;
        for (const ShipSummaryLine& element : block.lines) {
            if (!element.shown || element.role != ShipSummaryRole::breakdownRow)
                continue;
            columns.tons = std::max(columns.tons, advance(fonts_.callout, toQString(element.tons)));
            // A cost whose advance is 58 needs 58 + 4 = 62 and widens the column from 60 to 62;
            // one of 50 needs 54 and leaves it at 60.
            columns.cost = std::max(columns.cost, advance(fonts_.callout, toQString(element.cost)) + kColumnGap);
        }
    }
    return columns;
}

// Works by a layout without a painter, during which breakdownRow appends to the local list through
// cells_. The pointer is cleared before returning, or a later layOut would write to a list that no
// longer exists. Each key is a view, valid only as long as the text behind it.
std::vector<ShipSummaryCells> ShipSummaryPainter::breakdownCells(int width) const {
    std::vector<ShipSummaryCells> cells;
    cells_ = &cells;
    layOut(width, nullptr);
    cells_ = nullptr;
    return cells;
}

int ShipSummaryPainter::layOut(int width, QPainter* painter) const {
    // A width of zero or less is treated as 1.
    const qreal w = std::max(1, width);
    // Has to come before any line is laid out: the breakdown's header and rows both read columns_.
    columns_ = measureColumns();
    qreal y = 0;
    bool firstBlock = true;
    for (const ShipSummaryBlock& block : summary_.blocks()) {
        if (!block.shown)
            continue;
        // Spacing goes between shown entries only, never before the first or after the last. Three
        // shown lines of height 14 in a block with spacing 4 take 14 + 4 + 14 + 4 + 14 = 50;
        // hiding the middle one leaves 32, with no double gap.
        if (!firstBlock)
            y += ShipSummary::kSpacing;
        firstBlock = false;
        bool firstLine = true;
        for (const ShipSummaryLine& element : block.lines) {
            if (!element.shown)
                continue;
            if (!firstLine)
                y += block.spacing;
            firstLine = false;
            y += line(element, y, w, painter);
        }
    }
    // Rounded up, so a fraction of a pixel at the bottom still fits in the whole height reported.
    return static_cast<int>(std::ceil(y));
}

// Returns the line's own height, without the spacing around it, which layOut adds. The inset
// counts on both sides for plain texts, dividers and label-value pairs; the breakdown's header and
// rows and the section header use their own fixed paddings instead.
qreal ShipSummaryPainter::line(const ShipSummaryLine& line, qreal top, qreal width, QPainter* painter) const {
    const qreal x = line.inset;
    const qreal inner = width - 2 * line.inset;
    switch (line.role) {
        case ShipSummaryRole::breakdownHeader:
            return breakdownHeader(line, top, width, painter);
        case ShipSummaryRole::breakdownRow:
            return breakdownRow(line, top, width, painter);
        case ShipSummaryRole::breakdownTotal:
            return pair(line, fonts_.calloutBold, text_, toQString(line.cost), fonts_.calloutBold, top, width,
                        kRowVerticalPadding, painter);
        case ShipSummaryRole::statRow:
            return pair(line, fonts_.caption, secondary_, toQString(line.value), fonts_.captionBold, top, width, 0,
                        painter);
        case ShipSummaryRole::divider:
            if (painter) {
                painter->setPen(QPen(rule_, 1));
                // The half pixel centres the one-pixel pen within the height returned: at top 20
                // the line runs along 20.5 and covers 20 to 21.
                painter->drawLine(QPointF(x, top + 0.5), QPointF(x + inner, top + 0.5));
            }
            return 1;
        case ShipSummaryRole::sectionHeader:
            return sectionHeader(line, top, width, painter);
        case ShipSummaryRole::crewRoles:
            return drawText(painter, toQString(line.text), fonts_.callout, text_, x, top, inner);
        case ShipSummaryRole::hullPoints:
            return drawText(painter, toQString(line.text), fonts_.title2Bold, text_, x, top, inner);
        case ShipSummaryRole::subheading:
            return drawText(painter, toQString(line.text), fonts_.captionBold, text_, x, top, inner);
        case ShipSummaryRole::note:
            return drawText(painter, toQString(line.text), fonts_.caption2, secondary_, x, top, inner);
        case ShipSummaryRole::warning:
            return drawText(painter, toQString(line.text), fonts_.captionBold, Theme::color(ThemeColor::warning), x,
                            top, inner);
        case ShipSummaryRole::hazard:
            return drawText(painter, toQString(line.text), fonts_.captionBold, Theme::red(), x, top, inner);
    }
    // A role that none of the cases handles takes no height and draws nothing.
    return 0;
}

qreal ShipSummaryPainter::breakdownHeader(const ShipSummaryLine& line, qreal top, qreal width,
                                          QPainter* painter) const {
    // The column titles stand over the figures' columns, 8 points further right than they; a
    // title wider than its column takes the room it needs rather than touching the other.
    const QString tons = QStringLiteral("Tons");
    const QString cost = QStringLiteral("Cost (MCr)");
    const qreal costWidth = std::max(columns_.cost, advance(fonts_.captionBold, cost) + kColumnGap);
    const qreal tonsWidth = std::max(columns_.tons, advance(fonts_.captionBold, tons));
    const qreal leading = 4;
    // What remains for the label: at width 500 with columns of 46 and 60 it is 500 - 4 - 4 - 46 -
    // 60 = 386. The titles end at the full width, while the rows' figures stop kRowPadding before
    // it.
    const qreal labelWidth = width - leading - kColumnGap - tonsWidth - costWidth;
    const QString label = toQString(line.text);
    // The label may wrap, so it is measured first; only then is the common height known in which
    // label and titles are centred.
    const qreal labelHeight = drawText(nullptr, label, fonts_.body, text_, 0, 0, labelWidth);
    const qreal titleHeight = QFontMetricsF(fonts_.captionBold).height();
    const qreal height = std::max(labelHeight, titleHeight);
    if (painter) {
        drawText(painter, label, fonts_.body, text_, leading, top + (height - labelHeight) / 2, labelWidth);
        const qreal titleTop = top + (height - titleHeight) / 2;
        drawText(painter, tons, fonts_.captionBold, text_, width - costWidth - tonsWidth, titleTop, tonsWidth,
                 Qt::AlignRight);
        drawText(painter, cost, fonts_.captionBold, text_, width - costWidth, titleTop, costWidth, Qt::AlignRight);
    }
    return height;
}

qreal ShipSummaryPainter::breakdownRow(const ShipSummaryLine& line, qreal top, qreal width,
                                       QPainter* painter) const {
    const QString tons = toQString(line.tons);
    const QString cost = toQString(line.cost);
    const qreal right = width - kRowPadding;
    // At width 500 with columns of 46 and 60, right is 492 and the label gets 492 - 8 - 4 - 46 -
    // 60 = 374. It then spans 8 to 382, the tons 386 to 432 and the cost 432 to 492, so a long
    // label wraps before it reaches the figures.
    const qreal labelWidth = right - kRowPadding - kColumnGap - columns_.tons - columns_.cost;
    ShipSummaryCells cells{line.key, {}, {}, {}};
    const bool measuring = cells_ != nullptr;
    qreal y = top + kRowVerticalPadding;
    qreal labelHeight = drawText(painter, toQString(line.text), fonts_.calloutBold, text_, kRowPadding, y, labelWidth,
                                 Qt::AlignLeft, measuring ? &cells.label : nullptr);
    if (line.hasDetail) {
        // One pixel separates the label from its detail; it counts towards the row's height and
        // shifts the detail down.
        labelHeight += 1;
        QRectF detail;
        labelHeight += drawText(painter, toQString(line.detail), fonts_.caption2, secondary_, kRowPadding,
                                y + labelHeight, labelWidth, Qt::AlignLeft, measuring ? &detail : nullptr);
        // The detail's rectangle stays empty when nothing is being recorded, and the union then
        // changes nothing.
        cells.label = cells.label.united(detail);
    }
    // The figures start at the same y as the label, so they stay level with its top when it wraps
    // or has a detail below.
    const qreal tonsHeight = drawText(painter, tons, fonts_.callout, text_, right - columns_.cost - columns_.tons, y,
                                      columns_.tons, Qt::AlignRight, measuring ? &cells.tons : nullptr);
    const qreal costHeight = drawText(painter, cost, fonts_.callout, text_, right - columns_.cost, y, columns_.cost,
                                      Qt::AlignRight, measuring ? &cells.cost : nullptr);
    if (measuring)
        cells_->push_back(cells);
    // The tallest of the three sets the height. The padding is added twice because y started one
    // padding below top, which leaves the same space underneath.
    return std::max({labelHeight, tonsHeight, costHeight}) + 2 * kRowVerticalPadding;
}

qreal ShipSummaryPainter::sectionHeader(const ShipSummaryLine& line, qreal top, qreal width,
                                        QPainter* painter) const {
    const QColor color = Theme::color(ThemeColor::headerText);
    const qreal inner = width - 2 * kBarHorizontalPadding;
    const QString subtitle = line.hasDetail ? toQString(line.detail) : QString();
    // The subtitle gets its natural width, up to half the bar's inner width, and wraps beyond
    // that. At width 500 the inner width is 484: a subtitle of 100 leaves the title 484 - 100 - 8
    // = 376, while one of 300 is held to 242 and leaves 234.
    const qreal subtitleWidth = subtitle.isEmpty() ? 0 : std::min(advance(fonts_.subheadlineBold, subtitle), inner / 2);
    const qreal titleWidth = subtitle.isEmpty() ? inner : inner - subtitleWidth - kValueGap;
    const QString title = toQString(line.text);
    // Both texts are measured before anything is drawn, because the bar behind them needs its
    // height first and must be painted before the text that lies on it.
    const qreal titleHeight = drawText(nullptr, title, fonts_.subheadlineBold, color, 0, 0, titleWidth);
    const qreal subtitleHeight =
        subtitle.isEmpty() ? 0 : drawText(nullptr, subtitle, fonts_.subheadlineBold, color, 0, 0, subtitleWidth);
    const qreal height = std::max(titleHeight, subtitleHeight) + 2 * kBarVerticalPadding;
    if (painter) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(0, top, width, height), kBarRadius, kBarRadius);
        // Saving and restoring keeps the antialiasing hint from reaching whatever is painted after
        // the bar.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(bar, Theme::orange());
        painter->restore();
        const qreal y = top + kBarVerticalPadding;
        drawText(painter, title, fonts_.subheadlineBold, color, kBarHorizontalPadding, y, titleWidth);
        if (!subtitle.isEmpty())
            drawText(painter, subtitle, fonts_.subheadlineBold, color, width - kBarHorizontalPadding - subtitleWidth, y,
                     subtitleWidth, Qt::AlignRight);
    }
    return height;
}

qreal ShipSummaryPainter::pair(const ShipSummaryLine& line, const QFont& labelFont, const QColor& labelColor,
                               const QString& value, const QFont& valueFont, qreal top, qreal width, qreal padding,
                               QPainter* painter) const {
    // The value keeps its width up to half the row; the label wraps in the rest.
    const qreal inner = width - 2 * line.inset;
    const qreal valueWidth = value.isEmpty() ? 0 : std::min(advance(valueFont, value), inner / 2);
    const qreal labelWidth = value.isEmpty() ? inner : inner - valueWidth - kValueGap;
    const QString label = toQString(line.text);
    const qreal labelHeight = drawText(nullptr, label, labelFont, labelColor, 0, 0, labelWidth);
    const qreal valueHeight = value.isEmpty() ? 0 : drawText(nullptr, value, valueFont, text_, 0, 0, valueWidth);
    // The shorter side is centred against the taller: with a wrapped label of 30 and a value of
    // 14, the value starts 8 lower than the label. A padding of 2 then makes the returned height
    // 34.
    const qreal height = std::max(labelHeight, valueHeight);
    if (painter) {
        const qreal y = top + padding;
        drawText(painter, label, labelFont, labelColor, line.inset, y + (height - labelHeight) / 2, labelWidth);
        // Without a value the label had the whole inner width to itself, and there is nothing to
        // draw at the right.
        if (!value.isEmpty())
            drawText(painter, value, valueFont, text_, width - line.inset - valueWidth, y + (height - valueHeight) / 2,
                     valueWidth, Qt::AlignRight);
    }
    return height + 2 * padding;
}

}  // namespace orv
