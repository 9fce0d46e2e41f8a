/*
 * Shows one world as a read-only sheet, or a placeholder when the target matches no world. A
 * change to the universe's data runs refresh(), which looks the target up again and builds a whole
 * new panel instead of updating the old labels. The stack then switches to the sheet or the
 * placeholder, and showsWorld() reads that choice back from it. The window title is stored in
 * title_ and applied apart from the content, because the view may not sit in its window yet.
 */
#include "ui/systems/WorldInfoView.h"

#include "core/systems/WorldInfo.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/ParameterView.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/UWPView.h"
#include "ui/systems/WikiLookup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

// universe_ is taken once, so the view stays with the universe that was current when it was built.
WorldInfoView::WorldInfoView(AppContext& context, std::optional<WorldInfoTarget> target, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(context.manager->current()),
      target_(std::move(target)),
      stack_(new QStackedLayout(this)),
      noWorld_(new ContentUnavailableView(tr("No World"), "questionmark.circle", QString(), this)),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("worldInfo"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    stack_->addWidget(noWorld_);
    stack_->addWidget(scroll_);
    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (change.contains(UniverseField::data))
            refresh();
    });
    refresh();
}

bool WorldInfoView::showsWorld() const {
    return stack_->currentWidget() == scroll_;
}

void WorldInfoView::refresh() {
    const auto found = findWorld(*universe_, target_);
    // The old button belongs to a panel that is replaced further down, so the pointer is cleared
    // first. It stays null when no world is found or the world has no wiki look-up.
    wiki_ = nullptr;
    if (!found) {
        title_ = tr("World Info");
        stack_->setCurrentWidget(noWorld_);
        applyTitle();
        return;
    }
    const WorldInfo info = worldInfo(*found->hex, *found->world);
    title_ = toQString(info.windowTitle);

    auto* panel = new QWidget;
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(1);
    auto* header = new QHBoxLayout;
    auto* name = new QLabel(toQString(info.name), panel);
    name->setTextFormat(Qt::PlainText);
    name->setFont(textStyle::bold(font()));
    name->setObjectName(QStringLiteral("worldName"));
    header->addWidget(name);
    if (info.wikiLookUp) {
        header->addSpacing(6);
        wiki_ = new QToolButton(panel);
        wiki_->setIcon(Icons::icon("book", palette().color(QPalette::PlaceholderText)));
        wiki_->setAutoRaise(true);
        wiki_->setToolTip(toQString(info.wikiHelp));
        wiki_->setAccessibleName(toQString(info.wikiHelp));
        // Copied for the click handler, which runs long after found has gone out of scope.
        const std::string worldName = found->world->name;
        connect(wiki_, &QToolButton::clicked, this, [this, worldName] { lookUpInWiki(context_, worldName); });
        header->addWidget(wiki_);
    }
    header->addStretch(1);
    auto* race = new QLabel(toQString(info.race), panel);
    race->setTextFormat(Qt::PlainText);
    race->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(race);
    auto* headerBox = new QWidget(panel);
    headerBox->setLayout(header);
    header->setContentsMargins(0, 0, 0, 0);
    headerBox->setFixedWidth(kViewWidth + 10);
    outer->addWidget(headerBox);
    outer->addSpacing(4);
    auto* uwp = new UWPView(kViewWidth, panel);
    uwp->setLine(toQString(info.uwpLine));
    outer->addWidget(uwp);
    for (const WorldInfoRow& row : info.rows) {
        QStringList titles, values;
        for (const auto& t : row.titles)
            titles << toQString(t);
        for (const auto& v : row.values)
            values << toQString(v);
        // Only the first value can carry a symbol. It is escaped because the result is markup,
        // where a "<" in the text would start a tag. The four-argument arg() fills all places in
        // one pass, so a "%2" inside the value is not replaced in turn.
        if (!row.symbol.empty() && !values.isEmpty()) {
            // The symbol sits inline in the value, drawn from the icon font.
            values[0] = QStringLiteral("%1 <span style=\"font-family:'%2'\">%3</span>%4")
                            .arg(values[0].toHtmlEscaped(), Icons::font(12).family(),
                                 Icons::glyph(row.symbol), toQString(row.afterSymbol).toHtmlEscaped());
        }
        // A row with two titles, or with one title and a symbol, goes to ParametersView instead.
        if (row.titles.size() == 1 && row.symbol.empty())
            outer->addWidget(new ParameterView(titles[0], values.value(0), kViewWidth, panel));
        else
            outer->addWidget(new ParametersView(titles, values, kViewWidth, panel));
    }
    outer->addStretch(1);
    // setWidget() deletes the previous panel with everything in it.
    scroll_->setWidget(panel);
    stack_->setCurrentWidget(scroll_);
    applyTitle();
}

void WorldInfoView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyTitle();
}

// A view that is not inside another widget is its own window(), and then no title is set. The
// refresh() in the constructor can meet that case, so showEvent() applies the title again.
void WorldInfoView::applyTitle() {
    if (window() != this)
        window()->setWindowTitle(title_);
}

QStringList WorldInfoView::shownTexts() const {
    QStringList texts;
    if (!showsWorld())
        return {noWorld_->title()};
    for (const QLabel* label : scroll_->widget()->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace orv
