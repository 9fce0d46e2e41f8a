/*
 * Shows the shown market's recorded checks as rows under a title button that folds them away. The
 * constructor builds the title and an empty list once, and refresh() rebuilds the rows from the
 * session. A click only writes the open state to the session, so arrow and rows change at the next
 * refresh().
 */
#include "ui/trade/TradeChecksGroup.h"

#include "core/trade/screen/TradeChecksList.h"
#include "core/trade/screen/TradeSession.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// A width of 0 leaves the label at its natural width; a positive one fixes it, so that the same
// column lines up from row to row.
QLabel* cell(const QString& text, int width, bool secondary, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    if (width > 0)
        label->setFixedWidth(width);
    if (secondary)
        textStyle::makeSecondary(label);
    return label;
}

}  // namespace

TradeChecksGroup::TradeChecksGroup(TradeSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new QToolButton(this);
    title_->setText(toQString(TradeChecksList::kTitle));
    title_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title_->setAutoRaise(true);
    title_->setFont(textStyle::bold(title_->font()));
    title_->setFocusPolicy(Qt::StrongFocus);
    connect(title_, &QToolButton::clicked, this,
            [this] { session_.setChecksExpanded(!session_.checksExpanded()); });
    layout->addWidget(title_);
    list_ = new QWidget(this);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 8, 0, 0);  // 8 points under the open title
    listLayout_->setSpacing(2);
    layout->addWidget(list_);
    // Comes last because refresh() uses the title, the list and the list's layout.
    refresh();
}

void TradeChecksGroup::refresh() {
    const auto& market = session_.market();
    const bool any = market && !market->checks.empty();
    setVisible(any);
    const bool open = session_.checksExpanded();
    title_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    list_->setVisible(any && open);
    // Runs before the early return below, so a closed or empty group keeps no old rows. takeAt()
    // hands over the layout item but the widget still belongs to list_, so both are deleted; an
    // entry takes its labels with it.
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!any || !open)
        return;
    // Past the return above `any` is true, so market holds a value and at least one check.
    for (const TradeCheck& check : market->checks) {
        auto* entry = new QWidget(list_);
        auto* column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 2, 0, 0);
        column->setSpacing(2);
        auto* line = new QHBoxLayout;
        line->addWidget(cell(toQString(TradeChecksList::stepLabel(check.step)), 90, false, entry));
        line->addWidget(cell(toQString(TradeChecksList::sourceLabel(check.source)), 55, true, entry));
        // The fixed 140 can cut off a long label, so the tooltip repeats it in full.
        auto* who = cell(toQString(check.label), 140, true, entry);
        who->setToolTip(toQString(check.label));
        line->addWidget(who);
        line->addWidget(cell(toQString(check.summary()), 0, false, entry));
        line->addStretch(1);
        column->addLayout(line);
        if (const auto note = TradeChecksList::notFoundNote(check)) {
            auto* text = cell(toQString(*note), 0, false, entry);
            text->setWordWrap(true);
            QPalette palette = text->palette();
            palette.setColor(QPalette::WindowText, Theme::orange());
            text->setPalette(palette);
            text->setObjectName(QStringLiteral("notFoundNote"));
            column->addWidget(text);
        }
        listLayout_->addWidget(entry);
    }
}

}  // namespace orv
