/*
 * Shows the universe's pinned route as a header of totals and a list of stops, or an empty state
 * when nothing is pinned. A change of the universe that can alter the texts runs showPlan, which
 * gets a fresh sheet from routePlanSheet, refills the header and writes one model row for each
 * stop. The row delegate paints symbol, detail and leg from the model's roles, so a stop needs no
 * widget of its own. sheet_, the rows and the visible page change together in showPlan, and the
 * header is filled only after sheet_ is set.
 */
#include "ui/travel/RoutePlanWindow.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The header and the painted rows share this inset, since the page itself has no side margins;
// their texts would lose their common left edge if one of them used another.
constexpr int kMargin = 16;
// The least width of a total or an input. With the 8 pixels between labels, the second column
// starts at 108 and the third at 216 in both rows, as long as no text needs more than 100.
constexpr int kLabelWidth = 100;
constexpr int kLegIndent = 22;
constexpr int kSymbolGap = 8;
constexpr int kRowGap = 6;

// Scales the caption by 0.9, so 10 points become 9. The caption must be sized in points: a font
// sized in pixels reports a point size of -1.
QFont smallestCaption() {
    QFont font = textStyle::caption();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

QFont headline() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

QFont medium() {
    QFont font = QApplication::font();
    font.setWeight(QFont::Medium);
    return font;
}

QFont symbolFont(const QFont& text) {
    return Icons::font(QFontMetrics(text).height());
}

// A symbol and its text, at least `width` wide when given (a longer text is not cut).
QWidget* symbolLabel(const SymbolText& item, const QFont& font, bool secondary, int width, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* symbol = new QLabel(Icons::glyph(item.symbol), box);
    symbol->setFont(symbolFont(font));
    auto* text = new QLabel(toQString(item.text), box);
    text->setTextFormat(Qt::PlainText);
    text->setFont(font);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // headerTexts finds the text labels by this name; the symbol label goes without it, so no
    // glyph ends up among the texts.
    text->setObjectName(QStringLiteral("headerText"));
    if (secondary) {
        textStyle::makeSecondary(symbol);
        textStyle::makeSecondary(text);
    }
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (width > 0)
        box->setMinimumWidth(width);
    return box;
}

QHBoxLayout* labelRow(QVBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row);
    return row;
}

// Takes each item out and deletes its widget at once, not later, so headerTexts cannot find a
// label of the former plan after a refill. An item that is itself a layout is emptied first,
// because deleting a layout leaves its widgets alive under their parent.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

// Paints a stop: its symbol, then its title and detail lines, then the line of the leg leaving
// it, indented under the title. Texts longer than the row are elided; the row's tool tip holds
// them whole.
class StopRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Must add up to what paint uses, or lines get cut. With line heights of 16 for the title and
    // 12 for caption and leg, a stop without a leg takes 16 + 1 + 12 + 6 = 35 pixels and one with
    // a leg 53. The last 6 is the gap that paint halves above and below the texts. The width is 0,
    // so a long text asks for no wider list.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        int height = QFontMetrics(fonts().title).height() + 1 + QFontMetrics(fonts().caption).height();
        if (!index.data(RoutePlanWindow::legRole).toString().isEmpty())
            height += kRowGap + QFontMetrics(fonts().leg).height();
        return {0, height + kRowGap};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The style then draws the background and the selection without the title, which would
        // otherwise appear twice, once here and once below.
        opt.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor primary = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // Derived from the colour in use, so the fainter texts also suit the highlight of a
        // selected row.
        const QColor secondary = textStyle::secondary(primary);
        const QRect area = opt.rect.adjusted(kMargin, kRowGap / 2, -kMargin, -kRowGap / 2);

        // The view paints other rows with the same painter, so the fonts and pens set below are
        // undone at the end.
        painter->save();
        const QFontMetrics titleMetrics(fonts().title);
        const QFontMetrics captionMetrics(fonts().caption);
        const QFont symbol = symbolFont(fonts().caption);
        const int symbolWidth = QFontMetrics(symbol).height();
        painter->setFont(symbol);
        painter->setPen(secondary);
        painter->drawText(QRect(area.left(), area.top(), symbolWidth, titleMetrics.height()), Qt::AlignCenter,
                          Icons::glyph(index.data(RoutePlanWindow::symbolRole).toString().toStdString()));

        const int left = area.left() + symbolWidth + kSymbolGap;
        const int width = std::max(0, area.right() - left);
        int y = area.top();
        painter->setFont(fonts().title);
        painter->setPen(primary);
        painter->drawText(QRect(left, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          elidedText(index.data(Qt::DisplayRole).toString(), titleMetrics, width));
        y += titleMetrics.height() + 1;
        painter->setFont(fonts().caption);
        // A warning stays red in a selected row too, where the other texts change colour.
        painter->setPen(index.data(RoutePlanWindow::detailWarnsRole).toBool() ? QColor(Qt::red) : secondary);
        painter->drawText(QRect(left, y, width, captionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          elidedText(index.data(RoutePlanWindow::detailRole).toString(), captionMetrics, width));
        y += captionMetrics.height();

        const QString leg = index.data(RoutePlanWindow::legRole).toString();
        if (!leg.isEmpty()) {
            // From here the drawing uses the height that sizeHint adds for a leg, so the test for
            // an empty leg must be the same in both.
            y += kRowGap;
            const QFontMetrics legMetrics(fonts().leg);
            const QFont arrow = symbolFont(fonts().caption);
            const int arrowWidth = QFontMetrics(arrow).height();
            const int legLeft = area.left() + kLegIndent;
            painter->setPen(secondary);
            painter->setFont(arrow);
            painter->drawText(QRect(legLeft, y, arrowWidth, legMetrics.height()), Qt::AlignCenter,
                              Icons::glyph("arrow.down"));
            const int textLeft = legLeft + arrowWidth + kRowGap;
            const int textWidth = std::max(0, area.right() - textLeft);
            painter->setFont(fonts().leg);
            painter->drawText(QRect(textLeft, y, textWidth, legMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                              elidedText(leg, legMetrics, textWidth));
        }
        painter->restore();
    }

private:
    struct Fonts {
        QFont title = medium();
        QFont caption = smallestCaption();
        QFont leg = textStyle::mono(smallestCaption());
    };
    // Built at the first call, when the application and its font exist, and shared from then on,
    // so the three text fonts are not made again for each row.
    static const Fonts& fonts() {
        static const Fonts f;
        return f;
    }
};

}  // namespace

RoutePlanWindow::RoutePlanWindow(std::shared_ptr<VelmariUniverse> universe, QWidget* parent)
    : QWidget(parent),
      universe_(std::move(universe)),
      stack_(new QStackedLayout(this)),
      empty_(new ContentUnavailableView(tr("No Route"), "point.topleft.down.to.point.bottomright.curvepath",
                                        tr("Plan a route and press \"Open in Window\" to see it here."), this)),
      planPage_(new QWidget(this)) {
    setObjectName(QStringLiteral("routePlan"));
    auto* column = new QVBoxLayout(planPage_);
    column->setContentsMargins(0, kMargin, 0, 0);
    column->setSpacing(kRowGap);

    header_ = new QWidget(planPage_);
    headerColumn_ = new QVBoxLayout(header_);
    headerColumn_->setContentsMargins(kMargin, 0, kMargin, 0);
    headerColumn_->setSpacing(4);
    column->addWidget(header_);

    auto* line = new QFrame(planPage_);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    rows_ = new QStandardItemModel(this);
    stops_ = new QListView(planPage_);
    stops_->setObjectName(QStringLiteral("routeStops"));
    stops_->setAccessibleName(tr("Stops"));
    stops_->setModel(rows_);
    stops_->setItemDelegate(new StopRowDelegate(stops_));
    stops_->setFrameShape(QFrame::NoFrame);
    stops_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stops_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows differ in height: one with a leg is taller than one without.
    stops_->setUniformItemSizes(false);
    stops_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stops_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(stops_, 1);

    stack_->addWidget(empty_);
    stack_->addWidget(planPage_);

    // The location labels and the distance unit read the sectors, the first system and the
    // location setting; the plan itself is never recomputed.
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.containsAny({UniverseField::pinnedRoute, UniverseField::data, UniverseField::sectors,
                                UniverseField::locationShowsSectorCode}))
            showPlan();
    });
    showPlan();
}

RoutePlanWindow::~RoutePlanWindow() = default;

bool RoutePlanWindow::showsRoute() const {
    return stack_->currentWidget() == planPage_;
}

// Lists the labels in the order fillHeader made them, as findChildren goes through the children in
// that order and also into the boxes that hold them.
QStringList RoutePlanWindow::headerTexts() const {
    QStringList texts;
    for (const QLabel* label : header_->findChildren<QLabel*>(QStringLiteral("headerText")))
        texts << label->text();
    return texts;
}

void RoutePlanWindow::showPlan() {
    const std::optional<RoutePlan>& pinned = universe_->pinnedRoute();
    if (!pinned) {
        // All traces of a former route go, so sheet(), stopRows() and headerTexts() are empty
        // along with the page.
        sheet_.reset();
        rows_->clear();
        clearLayout(headerColumn_);
        stack_->setCurrentWidget(empty_);
        return;
    }
    const VelmariUniverse& universe = *universe_;
    sheet_ = routePlanSheet(*pinned, universe.usesTravellerTechLevels(),
                            [&universe](const GalacticCoordinates& at) { return universe.locationLabel(at); });
    fillHeader();

    // The rows are built anew and not compared with the old ones, so a selected stop loses its
    // selection.
    rows_->clear();
    for (const RoutePlanStopRow& stop : sheet_->stops) {
        auto* item = new QStandardItem(toQString(stop.title));
        item->setData(toQString(stop.symbol), symbolRole);
        item->setData(toQString(stop.detail), detailRole);
        item->setData(stop.detailWarns, detailWarnsRole);
        item->setData(toQString(stop.leg), legRole);
        QString tip = toQString(stop.title) + QLatin1Char('\n') + toQString(stop.detail);
        if (!stop.leg.empty())
            tip += QLatin1Char('\n') + toQString(stop.leg);
        item->setToolTip(tip);
        // The delegate paints detail and leg from roles of its own, which a screen reader does not
        // know; this text gives it the whole row.
        item->setAccessibleText(tip);
        item->setEditable(false);
        rows_->appendRow(item);
    }
    stack_->setCurrentWidget(planPage_);
}

void RoutePlanWindow::fillHeader() {
    clearLayout(headerColumn_);
    const RoutePlanSheet& sheet = *sheet_;
    const QFont caption = textStyle::caption();

    QHBoxLayout* totals = labelRow(headerColumn_);
    for (const SymbolText* item : {&sheet.jumps, &sheet.distance, &sheet.duration})
        totals->addWidget(symbolLabel(*item, headline(), false, kLabelWidth, header_));

    // A ship's line replaces the inputs. It gets width 0, as a single text needs no column, while
    // the inputs line up under the totals.
    if (sheet.ship) {
        labelRow(headerColumn_)->addWidget(symbolLabel(*sheet.ship, caption, true, 0, header_));
    } else {
        QHBoxLayout* inputs = labelRow(headerColumn_);
        for (const SymbolText& item : sheet.inputs)
            inputs->addWidget(symbolLabel(item, caption, true, kLabelWidth, header_));
    }

    if (!sheet.costLines.empty()) {
        auto* costs = new QVBoxLayout;
        costs->setSpacing(1);
        for (const std::string& line : sheet.costLines) {
            auto* label = new QLabel(toQString(line), header_);
            // The same name as in symbolLabel puts the cost lines into headerTexts too, after the
            // rows above.
            label->setObjectName(QStringLiteral("headerText"));
            label->setTextFormat(Qt::PlainText);
            label->setFont(smallestCaption());
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            textStyle::makeSecondary(label);
            costs->addWidget(label);
        }
        headerColumn_->addLayout(costs);
    }
}

}  // namespace orv
