/*
 * Draws the session's results as one of four pages stacked in a column, with at most one visible.
 * Control comes in through refresh, which compares the session's results version with the one
 * drawn last and either rebuilds the route page or passes on to refreshActions. The route page is
 * laid out once as empty rows, and each redraw empties and refills them, so labels never outlive
 * the plan they describe. Presses on the campaign buttons go back to the session, while the window
 * button is only announced by a signal.
 */
#include "ui/travel/RouteResultsView.h"

#include "core/travel/tools/RoutePlannerSession.h"
#include "core/travel/tools/RoutePlannerTexts.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace text = routePlannerText;

namespace {

// Plain text keeps a name or message holding angle brackets from being read as markup. The label
// has no parent here; the layout it is added to gives it one.
QLabel* plainLabel(const QString& shown, const QFont& font, bool secondary) {
    auto* label = new QLabel(shown);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (secondary)
        textStyle::makeSecondary(label);
    return label;
}

// Scales the caption font by 0.9, so a 10 point caption gives 9 points.
QFont smallestCaption() {
    QFont font = textStyle::caption();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

// The glyph's font is sized to the full line height of the text it stands beside, so the symbol
// grows and shrinks with that text.
QLabel* symbolGlyph(const std::string& symbol, const QFont& beside) {
    auto* glyph = new QLabel(Icons::glyph(symbol));
    glyph->setFont(Icons::font(QFontMetrics(beside).height()));
    textStyle::makeSecondary(glyph);
    return glyph;
}

// Empties a layout and everything nested in it, but leaves the layout itself for refilling. takeAt
// hands over ownership of each item, so the item is deleted here. Widgets go only when control
// returns to the event loop, hence the hiding: otherwise old labels could still be painted beside
// the new ones.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Later: the widget may be the button whose press brought us here.
            widget->hide();
            widget->deleteLater();
        }
        // A nested layout is its own item, so it is emptied first and the delete below then
        // removes the layout itself. Deleting it while still full would leave its widgets behind
        // on the page.
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

QPushButton* symbolButton(const QString& title, const std::string& symbol) {
    auto* button = new QPushButton(title);
    button->setIcon(Icons::icon(symbol));
    return button;
}

}  // namespace

RouteResultsView::RouteResultsView(RoutePlannerSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      choose_(new ContentUnavailableView(toQString(text::kChooseTitle), text::kChooseSymbol,
                                         toQString(text::kChooseDescription), this)),
      noRoute_(new ContentUnavailableView(toQString(text::kNoRouteTitle), text::kNoRouteSymbol, QString(), this)),
      planning_(plainLabel(toQString(text::kPlanning), QApplication::font(), true)),
      route_(new QWidget(this)) {
    planning_->setObjectName(QStringLiteral("planning"));
    planning_->setAlignment(Qt::AlignCenter);
    planning_->setMinimumHeight(120);
    // One page shown at a time; a hidden page takes no room, so the short panels are not
    // centred in the height of a long route.
    auto* pages = new QVBoxLayout(this);
    pages->setContentsMargins(0, 0, 0, 0);
    // All pages start hidden, so that showPage alone decides what is seen. The casts give the list
    // one element type.
    for (QWidget* page : {static_cast<QWidget*>(choose_), static_cast<QWidget*>(noRoute_),
                          static_cast<QWidget*>(planning_), route_}) {
        pages->addWidget(page);
        page->hide();
    }
    // The order matters: refresh fills the rows that buildRoute creates. shownVersion_ is still
    // empty at this point, which equals no version, so this first refresh always draws.
    buildRoute();
    refresh();
}

void RouteResultsView::buildRoute() {
    auto* column = new QVBoxLayout(route_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    summary_ = new QHBoxLayout;
    summary_->setSpacing(24);
    column->addLayout(summary_);
    // Made once and kept for the life of the view; refresh places it in the summary row each time
    // a route is drawn.
    openInWindow_ = symbolButton(toQString(text::kOpenInWindow), std::string(text::kOpenInWindowSymbol));
    openInWindow_->setObjectName(QStringLiteral("openInWindow"));
    connect(openInWindow_, &QPushButton::clicked, this, &RouteResultsView::openInWindowPressed);

    costs_ = new QVBoxLayout;
    costs_->setSpacing(2);
    column->addLayout(costs_);

    actions_ = new QWidget(route_);
    auto* actionColumn = new QVBoxLayout(actions_);
    actionColumn->setContentsMargins(0, 0, 0, 0);
    actionColumn->setSpacing(4);
    actionRow_ = new QHBoxLayout;
    actionRow_->setSpacing(12);
    actionColumn->addLayout(actionRow_);
    // The message sits inside actions_ below the buttons, so hiding actions_ hides the message as
    // well.
    feedback_ = plainLabel(QString(), textStyle::caption(), true);
    feedback_->setObjectName(QStringLiteral("applyFeedback"));
    feedback_->setWordWrap(true);
    actionColumn->addWidget(feedback_);
    column->addWidget(actions_);

    stops_ = new QVBoxLayout;
    stops_->setSpacing(4);
    column->addLayout(stops_);
}

// Gives choose_ also while planning or a route is shown, so the answer is never null but need not
// be the visible page.
ContentUnavailableView* RouteResultsView::emptyState() const {
    return current_ == noRoute_ ? noRoute_ : choose_;
}

// Hides the old page before showing the new one, so two pages never share the column. current_ is
// null until the first call.
void RouteResultsView::showPage(QWidget* page) {
    if (current_ == page)
        return;
    if (current_)
        current_->hide();
    current_ = page;
    page->show();
}

bool RouteResultsView::showsRoute() const {
    return current_ == route_;
}

QStringList RouteResultsView::stopTexts() const {
    return stopTexts_;
}

// Cheap to call often, because an unchanged version skips the rebuild. The session must therefore
// give a new version when planning ends, or the planning page would stay up.
void RouteResultsView::refresh() {
    if (shownVersion_ == session_.resultsVersion()) {
        refreshActions();  // a button's message, nothing of the route
        return;
    }
    // Noted before the early returns below, so the planning and empty pages count as drawn too.
    shownVersion_ = session_.resultsVersion();
    if (session_.planning()) {
        showPage(planning_);
        return;
    }
    const std::optional<RoutePlanSheet> sheet = session_.sheet();
    if (!sheet) {
        stopTexts_.clear();
        // Without a sheet, an error text selects the "No Route" page and becomes its description;
        // no error means there is nothing to plan yet.
        const std::optional<std::string>& failure = session_.planError();
        if (failure)
            noRoute_->setDescription(toQString(*failure));
        showPage(failure ? noRoute_ : choose_);
        return;
    }

    // The summary: the ship, the jumps, the distance, the time; then the window button.
    summary_->removeWidget(openInWindow_);
    // clearLayout deletes every widget it finds, so the window button has to be out of the row by
    // now. On the first route it was not in the row yet, and taking it out did nothing.
    clearLayout(summary_);
    std::vector<SymbolText> labels;
    if (sheet->ship)
        labels.push_back(*sheet->ship);
    labels.push_back(sheet->jumps);
    labels.push_back(sheet->distance);
    labels.push_back(sheet->duration);
    QFont headline = QApplication::font();
    headline.setBold(true);
    for (const SymbolText& label : labels) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(4);
        pair->addWidget(symbolGlyph(label.symbol, headline));
        QLabel* shown = plainLabel(toQString(label.text), headline, false);
        shown->setObjectName(QStringLiteral("summaryLabel"));
        pair->addWidget(shown);
        summary_->addLayout(pair);
    }
    // The stretch takes the spare width, which keeps the labels at the left and the button at the
    // right edge.
    summary_->addStretch(1);
    summary_->addWidget(openInWindow_);

    clearLayout(costs_);
    QFont subheadline = QApplication::font();
    subheadline.setPointSizeF(subheadline.pointSizeF() * 0.92);
    for (const std::string& line : sheet->costLines) {
        QLabel* cost = plainLabel(toQString(line), subheadline, true);
        cost->setObjectName(QStringLiteral("costLine"));
        costs_->addWidget(cost);
    }

    // The stops, each with the jump that leaves it.
    clearLayout(stops_);
    // Refilled in step with the rows below. A stop with all its lines adds four texts; one without
    // processing and leg adds two, so positions in the list do not map to stops by a fixed step.
    stopTexts_.clear();
    QFont medium = QApplication::font();
    medium.setWeight(QFont::Medium);
    const QFont caption = textStyle::caption();
    const QFont smallest = smallestCaption();
    // Counted by index because processingLine is asked by the stop's place in the sheet.
    for (std::size_t i = 0; i < sheet->stops.size(); ++i) {
        const RoutePlanStopRow& stop = sheet->stops[i];
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(symbolGlyph(stop.symbol, caption), 0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(1);
        // Long names wrap rather than widen the screen past a small window.
        QLabel* name = plainLabel(toQString(stop.title), medium, false);
        name->setWordWrap(true);
        lines->addWidget(name);
        // A warning is not made secondary, so the red set below is the only colour change it gets.
        QLabel* detail = plainLabel(toQString(stop.detail), caption, !stop.detailWarns);
        detail->setWordWrap(true);
        if (stop.detailWarns) {
            detail->setObjectName(QStringLiteral("warningDetail"));
            // Starts from the label's own palette, so only the text colour changes.
            QPalette palette = detail->palette();
            palette.setColor(QPalette::WindowText, QColor(Qt::red));
            detail->setPalette(palette);
        }
        lines->addWidget(detail);
        stopTexts_ << toQString(stop.title) << toQString(stop.detail);
        if (const std::optional<std::string> processing = session_.processingLine(i)) {
            QLabel* line = plainLabel(toQString(*processing), smallest, true);
            line->setWordWrap(true);
            lines->addWidget(line);
            stopTexts_ << toQString(*processing);
        }
        row->addLayout(lines, 1);
        stops_->addLayout(row);
        if (!stop.leg.empty()) {
            auto* leg = new QHBoxLayout;
            leg->setContentsMargins(22, 0, 0, 0);
            leg->setSpacing(6);
            leg->addWidget(symbolGlyph("arrow.down", smallest));
            leg->addWidget(plainLabel(toQString(stop.leg), textStyle::mono(smallest), true), 1);
            stops_->addLayout(leg);
            stopTexts_ << toQString(stop.leg);
        }
    }
    // The early returns above skip this, which does no harm: the buttons lie on the route page,
    // hidden in those cases. Here they are brought up to date before the page appears.
    refreshActions();
    showPage(route_);
}

// The message is updated on every call, the buttons only when their list differs from the one
// shown.
void RouteResultsView::refreshActions() {
    std::vector<RouteActionButton> buttons = session_.campaignActions();
    actions_->setVisible(!buttons.empty());
    const std::optional<std::string>& feedback = session_.applyFeedback();
    feedback_->setVisible(feedback.has_value());
    feedback_->setText(feedback ? toQString(*feedback) : QString());
    // Kept while they stay the same: the button being pressed is among them.
    if (buttons == shownActions_)
        return;
    shownActions_ = std::move(buttons);
    clearLayout(actionRow_);
    // The old buttons are about to be deleted, so their pointers must not stay in the list.
    actionButtons_.clear();
    for (const RouteActionButton& action : shownActions_) {
        QPushButton* button = symbolButton(toQString(action.label), action.symbol);
        // The action is captured by value, since perform may lead back here and replace
        // shownActions_, the list that action refers into.
        connect(button, &QPushButton::clicked, this, [this, kind = action.action] { session_.perform(kind); });
        actionRow_->addWidget(button);
        actionButtons_.push_back(button);
    }
    // The stretch went with the old buttons in clearLayout, so each rebuild adds it again.
    actionRow_->addStretch(1);
}

}  // namespace orv
