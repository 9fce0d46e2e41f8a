/*
 * Lays out and paints label, value and detail lines on one widget. Measuring and painting share
 * layOut, run without a painter for a height and with one to draw, so the height a layout is told
 * matches the text drawn at that width. The last measured width and height are cached for the
 * hints, and a font change drops them.
 */
#include "ui/travellers/StatLinesView.h"

#include "ui/app/QtText.h"
#include "ui/app/TextFlow.h"
#include "ui/systems/TextStyles.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr int kDetailInset = 15;
constexpr int kGap = 8;  // between a label and its value

}  // namespace

StatLinesView::StatLinesView(std::vector<StatLine> lines, int inset, int spacing, QFont body, QFont caption,
                             int printedWidth, QWidget* parent)
    : QWidget(parent),
      lines_(std::move(lines)),
      inset_(inset),
      spacing_(spacing),
      printedWidth_(printedWidth),
      body_(std::move(body)),
      caption_(std::move(caption)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The lines are painted, not child labels, so screen readers get them from this one name: a
    // label Rope with value 2 and a label Tent without a value give "Rope, 2; Tent".
    QStringList spoken;
    for (const StatLine& line : lines_)
        spoken << toQString(line.label + (line.value.empty() ? "" : ", " + line.value));
    setAccessibleName(spoken.join(QStringLiteral("; ")));
}

int StatLinesView::layOut(int width, QPainter* painter) const {
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = textStyle::secondary(primary);
    const qreal inner = std::max(1, width - 2 * inset_);
    const qreal detailWidth = std::max(1, width - 2 * kDetailInset);
    const QFontMetricsF bodyMetrics(body_);
    qreal y = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const StatLine& line = lines_[i];
        if (i > 0)
            y += spacing_;
        // The value keeps its own width up to half the line; the label wraps in the rest.
        const QString value = toQString(line.value);
        // With inner at 200, a value 30.4 wide gets 31 + 1 = 32 and the label 200 - 32 - 8 = 160;
        // a value 150 wide is held to 100 and wraps, leaving the label 92. The extra point keeps
        // rounding from wrapping a value that fits.
        const qreal valueWidth =
            value.isEmpty() ? 0 : std::min(std::ceil(bodyMetrics.horizontalAdvance(value)) + 1, inner / 2);
        const qreal labelWidth = value.isEmpty() ? inner : inner - valueWidth - kGap;
        QTextLayout label(toQString(line.label), body_);
        const qreal labelHeight = flowText(label, QPointF(inset_, y), labelWidth);
        qreal valueHeight = 0;
        QTextLayout valueLayout(value, body_);
        if (!value.isEmpty())
            valueHeight = flowText(valueLayout, QPointF(inset_ + inner - valueWidth, y), valueWidth, Qt::AlignRight);
        if (painter) {
            painter->setPen(primary);
            label.draw(painter, QPointF());
            if (!value.isEmpty()) {
                painter->setPen(secondary);
                valueLayout.draw(painter, QPointF());
            }
        }
        // The taller of the two columns sets where the next text starts, so neither runs into it.
        y += std::max(labelHeight, valueHeight);
        if (!line.detail.empty()) {
            y += 1;
            QTextLayout detail(toQString(line.detail), caption_);
            const qreal height = flowText(detail, QPointF(kDetailInset, y), detailWidth);
            if (painter) {
                painter->setPen(secondary);
                detail.draw(painter, QPointF());
            }
            y += height;
        }
    }
    return static_cast<int>(std::ceil(y));
}

int StatLinesView::heightForWidth(int width) const {
    if (width != cachedWidth_) {
        cachedHeight_ = layOut(width, nullptr);
        cachedWidth_ = width;
    }
    return cachedHeight_;
}

QSize StatLinesView::sizeHint() const {
    if (printedWidth_ > 0)
        return {printedWidth_, heightForWidth(printedWidth_)};
    // Layouts take its height for the width they give it; the hint lays nothing out again.
    const int lines = static_cast<int>(lines_.size());
    // Before any measuring this is an estimate that leaves out details and wrapping: 3 lines of
    // height 16 with spacing 4 give 60.
    return {200, cachedWidth_ > 0 ? cachedHeight_ : lines * (QFontMetrics(body_).height() + spacing_)};
}

QSize StatLinesView::minimumSizeHint() const {
    return printedWidth_ > 0 ? sizeHint() : QSize(2 * inset_ + 40, 0);
}

void StatLinesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    layOut(width(), &painter);
}

void StatLinesView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // No real width is -1, so the next heightForWidth measures again.
        cachedWidth_ = -1;
        updateGeometry();
    }
}

}  // namespace orv
