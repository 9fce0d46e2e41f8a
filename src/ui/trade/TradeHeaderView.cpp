/*
 * Lays out the top row of the trade screen and turns its clicks into session calls. The
 * constructor creates the widgets once; refresh() then only changes their texts, visibility and
 * enabled state from the session. The world menu is the exception: openWorldMenu() builds it anew
 * on each opening, and a choice goes back to the session as coordinates. Nothing here redraws
 * after a click, so refresh() has to be called when the session changes.
 */
#include "ui/trade/TradeHeaderView.h"

#include "core/campaign/Campaign.h"
#include "core/trade/screen/TradeScreenTexts.h"
#include "core/trade/screen/TradeSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/Elision.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/QtText.h"
#include "ui/regions/SystemsMenuPopup.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/WikiLookup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace orv {

namespace {

namespace texts = TradeScreenTexts;

// The label belongs to `parent`; a layout it is added to only places it.
QLabel* secondary(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    textStyle::makeSecondary(label);
    return label;
}

// A caption over a value, the way the header's blocks read.
QVBoxLayout* captioned(const QString& caption, QWidget* value, QWidget* parent) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(secondary(caption, parent));
    column->addWidget(value);
    return column;
}

}  // namespace

TradeHeaderView::TradeHeaderView(TradeSession& session, const AppContext& context, QWidget* parent)
    : QWidget(parent), session_(session), context_(context) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(24);

    // The world picker: its caption stays put whether the wiki button shows or not.
    auto* picker = new QVBoxLayout;
    picker->setSpacing(2);
    auto* caption = secondary(tr("World"), this);
    caption->setContentsMargins(25, 0, 0, 0);
    picker->addWidget(caption);
    auto* pickerRow = new QHBoxLayout;
    pickerRow->setSpacing(6);
    wiki_ = iconToolButton("book", QString(), this);
    // Asks for the name at the click and not when connecting, so the lookup follows the world
    // shown at that moment. Without a name it does nothing.
    connect(wiki_, &QToolButton::clicked, this, [this] {
        if (auto name = session_.wikiSystemName())
            lookUpInWiki(context_, *name);
    });
    // Keeps its place when hidden, so the menu does not move under the pointer.
    QSizePolicy keep = wiki_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    wiki_->setSizePolicy(keep);
    pickerRow->addWidget(wiki_);
    worldMenu_ = new QPushButton(this);
    worldMenu_->setObjectName(QStringLiteral("tradeWorldMenu"));
    worldMenu_->setAccessibleName(tr("World"));
    // A fixed width: long names elide rather than push the header's other blocks about.
    worldMenu_->setFixedWidth(300);
    caption->setBuddy(worldMenu_);
    connect(worldMenu_, &QPushButton::clicked, this, &TradeHeaderView::openWorldMenu);
    pickerRow->addWidget(worldMenu_);
    pickerRow->addStretch(1);
    picker->addLayout(pickerRow);
    row->addLayout(picker);

    // Credits and date sit in a widget of their own, so that refresh() can hide both and their
    // captions with one call.
    campaignBlock_ = new QWidget(this);
    auto* campaignRow = new QHBoxLayout(campaignBlock_);
    campaignRow->setContentsMargins(0, 0, 0, 0);
    campaignRow->setSpacing(24);
    credits_ = new QLabel(campaignBlock_);
    date_ = new QLabel(campaignBlock_);
    campaignRow->addLayout(captioned(tr("Group Credits"), credits_, campaignBlock_));
    campaignRow->addLayout(captioned(tr("Campaign Date"), date_, campaignBlock_));
    row->addWidget(campaignBlock_);
    row->addStretch(1);

    // Grouped for the same reason: the date and the discard button come and go with the market.
    marketBlock_ = new QWidget(this);
    auto* marketRow = new QHBoxLayout(marketBlock_);
    marketRow->setContentsMargins(0, 0, 0, 0);
    generatedOn_ = new QLabel(marketBlock_);
    marketRow->addLayout(captioned(tr("Market Generated"), generatedOn_, marketBlock_));
    discard_ = iconToolButton("trash", toQString(texts::kDiscardHelp), marketBlock_);
    connect(discard_, &QToolButton::clicked, this, [this] { session_.discardMarket(); });
    marketRow->addWidget(discard_, 0, Qt::AlignBottom);
    row->addWidget(marketBlock_);

    generate_ = new QPushButton(this);
    generate_->setObjectName(QStringLiteral("tradeGenerate"));
    connect(generate_, &QPushButton::clicked, this, [this] { session_.startMarketGeneration(); });
    row->addWidget(generate_);
    stack->addLayout(row);

    sameMonth_ = new QLabel(toQString(texts::kSameMonthNote), this);
    sameMonth_->setFont(textStyle::caption());
    sameMonth_->setWordWrap(true);
    sameMonth_->setAlignment(Qt::AlignRight);
    stack->addWidget(sameMonth_);
    // Comes last, because it touches nearly all the widgets made above.
    refresh();
}

void TradeHeaderView::refresh() {
    const std::string title = session_.worldMenuTitle();
    // Elides to the button's width less 24 pixels for its frame and padding: 300 - 24 leaves 276
    // for the text. The tooltip carries the whole title.
    worldMenu_->setText(elidedText(toQString(title), worldMenu_->fontMetrics(), worldMenu_->width() - 24));
    worldMenu_->setToolTip(toQString(title));
    const auto wikiName = session_.wikiSystemName();
    wiki_->setVisible(wikiName.has_value());
    // Without a name the old tooltip stays on the hidden button; it is replaced before the button
    // shows again.
    if (wikiName) {
        const QString help = toQString(texts::wikiHelp(*wikiName));
        wiki_->setToolTip(help);
        wiki_->setAccessibleName(help);
    }

    // Null when no campaign is selected. The block is then hidden and its labels keep their last
    // texts unseen.
    const Campaign* campaign = session_.selectedCampaign();
    campaignBlock_->setVisible(campaign != nullptr);
    if (campaign) {
        credits_->setText(toQString(texts::groupCredits(campaign->commonCredits)));
        date_->setText(toQString(dayYearString(campaign->date)));
    }
    const auto& market = session_.market();
    marketBlock_->setVisible(market.has_value());
    if (market)
        generatedOn_->setText(toQString(dayYearString(market->generatedOn)));
    generate_->setText(toQString(texts::generateButtonTitle(market.has_value())));
    const bool enabled = session_.canGenerate();
    // Has to be asked before setEnabled(false), because Qt takes the focus away from a widget that
    // is disabled. The flag is only ever raised here, so further refreshes during a run, when the
    // button no longer has focus, do not lose it.
    if (!enabled && generate_->hasFocus())
        refocusGenerate_ = true;
    generate_->setEnabled(enabled);
    // The exchange reads and clears the flag, so focus is given back once. It is not reached while
    // the button is disabled: focused, disabled, refreshed twice and enabled again ends with one
    // setFocus().
    if (enabled && std::exchange(refocusGenerate_, false))
        generate_->setFocus(Qt::OtherFocusReason);
    sameMonth_->setVisible(session_.sameMonthAsCampaign());
}

// Opens one of two menus below the button: a popup with a search field when HexSystemsMenu asks
// for one given the number of worlds and the rows that fit, otherwise a plain menu.
void TradeHeaderView::openWorldMenu() {
    const auto& menu = session_.sortedHexes();
    // The session may have no sorted list to offer; the click then does nothing.
    if (!menu)
        return;
    const QPoint below = worldMenu_->mapToGlobal(QPoint(0, worldMenu_->height()));
    const QScreen* screen = worldMenu_->screen();
    const int rowHeight = fontMetrics().height() + 8;
    // Whole rows only: an available height of 1040 with 16-pixel text gives 1040 / 24 = 43.
    // Without a screen to measure, 30 is assumed.
    const auto rowsThatFit = static_cast<std::size_t>(screen ? screen->availableGeometry().height() / rowHeight : 30);
    if (HexSystemsMenu::offersSearch(menu->items().size(), rowsThatFit)) {
        auto* popup = new SystemsMenuPopup(menu, this);
        connect(popup, &SystemsMenuPopup::chosen, this,
                [this](GalacticCoordinates coordinates) { session_.setCoordinates(coordinates); });
        popup->move(below);
        popup->show();
        // Follows show(), so that typing goes straight into the search.
        popup->searchField()->setFocus();
        return;
    }
    auto* list = new QMenu(this);
    // popup() returns at once while the menu is still open, so the menu cannot be deleted here. It
    // deletes itself on closing; otherwise each opening would leave one behind as a child of the
    // header.
    list->setAttribute(Qt::WA_DeleteOnClose);
    const int widest = menuWidthCap(this);
    for (const HexSystemsMenu::Item& item : menu->items()) {
        // A copy for the handler, which runs after this loop is over.
        const GalacticCoordinates coordinates = item.coordinates;
        list->addAction(menuRowText(toQString(item.rowText()), list->font(), widest), this,
                        [this, coordinates] { session_.setCoordinates(coordinates); });
    }
    list->popup(below);
}

}  // namespace orv
