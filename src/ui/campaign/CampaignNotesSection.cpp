/*
 * Builds the header, search bar and lazy note list, and keeps them in step with the panel and the
 * campaign store. Sort, direction and search input goes to the panel, while the other buttons call
 * the owner's actions; refresh() then reads the panel and the store back into the widgets. A
 * refresh follows the panel's signal, a store change that concerns the selected campaign, or a
 * call by the owner. It sets the header, then hands the list the ordered note ids, for which rows
 * are made on demand through makeRow. The header's arrangement is separate and follows the width
 * on each resize.
 */
#include "ui/campaign/CampaignNotesSection.h"

#include "core/campaign/CampaignChange.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignNotesPanel.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/Icons.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/campaign/LazyRowList.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

// The panel and the shared ids are held as plain pointers and used from later callbacks, so both
// must outlive the section.
CampaignNotesSection::CampaignNotesSection(AppContext& context, CampaignNotesPanel& panel, SharedNoteIDs& ids,
                                           Actions actions, QWidget* parent)
    : QWidget(parent), context_(&context), panel_(&panel), ids_(&ids), actions_(std::move(actions)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // The title and Add Note lead; the sorting and session buttons follow on the same line, or
    // on a line of their own below when the screen is too narrow for both.
    header_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* lead = new QHBoxLayout;
    header_->addLayout(lead);
    QHBoxLayout* header = lead;
    auto* title = new QLabel(tr("Campaign Notes"), this);
    title->setFont(Theme::titleFont(15));
    header->addWidget(title);
    addNote_ = new QPushButton(Icons::icon("plus.circle"), tr("Add Note (Ctrl+N)"), this);
    addNote_->setDefault(false);
    addNote_->setAutoDefault(false);
    connect(addNote_, &QPushButton::clicked, this, [this] {
        // An action may be left empty, and calling an empty std::function throws, so it is tested
        // first.
        if (actions_.addNote)
            actions_.addNote();
    });
    header->addWidget(addNote_);
    header->addStretch(1);  // on a line of its own the button keeps its width
    // The buttons' width does not hold the section wide: below it, they move to the next line.
    auto* tools = new QWidget(this);
    // With an ignored horizontal policy the widget asks the header's layout for no width. That is
    // why placeHeader() measures the inner layout, tools_, and not this widget.
    tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tools_ = new QHBoxLayout(tools);
    tools_->setContentsMargins(0, 0, 0, 0);
    header_->addWidget(tools, 1);
    header = tools_;
    header->addStretch(1);

    auto* sort = new QWidget(this);
    auto* sortRow = new QHBoxLayout(sort);
    sortRow->setContentsMargins(0, 0, 0, 0);
    sortRow->setSpacing(0);
    auto* sortLabel = new QLabel(tr("Sort by"), sort);
    sortLabel->setFont(Theme::titleFont(10));
    sortRow->addWidget(sortLabel);
    sortRow->addSpacing(6);
    // A button group is exclusive by default, so checking one of the two sort buttons unchecks the
    // other.
    order_ = new QButtonGroup(this);
    byNumber_ = new QToolButton(sort);
    byNumber_->setText(tr("Number"));
    byDate_ = new QToolButton(sort);
    byDate_->setText(tr("Date"));
    for (QToolButton* b : {byNumber_, byDate_}) {
        b->setCheckable(true);
        b->setFont(Theme::titleFont(10));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        order_->addButton(b);
        sortRow->addWidget(b);
    }
    // The width is fixed, and the two expanding buttons share what the label leaves of it.
    sort->setFixedWidth(250);
    connect(byNumber_, &QToolButton::clicked, this, [this] { panel_->setSortOrder(NoteSortOrder::byNumber); });
    connect(byDate_, &QToolButton::clicked, this, [this] { panel_->setSortOrder(NoteSortOrder::byDate); });
    header->addWidget(sort);

    direction_ = new QToolButton(this);
    direction_->setAccessibleName(tr("Reverse the order"));
    connect(direction_, &QToolButton::clicked, this, [this] { panel_->toggleReversed(); });
    header->addWidget(direction_);
    header->addSpacing(8);
    reorder_ = new QPushButton(tr("Reorder"), this);
    connect(reorder_, &QPushButton::clicked, this, [this] {
        if (actions_.reorder)
            actions_.reorder();
    });
    header->addWidget(reorder_);
    endSession_ = new QPushButton(tr("End Session"), this);
    connect(endSession_, &QPushButton::clicked, this, [this] {
        if (actions_.endSession)
            actions_.endSession();
    });
    header->addWidget(endSession_);
    column->addLayout(header_);

    auto* searchRow = new QHBoxLayout;
    auto* glass = new QLabel(this);
    glass->setPixmap(Icons::icon("magnifyingglass", palette().color(QPalette::PlaceholderText)).pixmap(16, 16));
    searchRow->addWidget(glass);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Search notes..."));
    search_->setFrame(false);
    // textEdited comes only from the user's typing, not from setText(), so the text
    // refreshHeader() writes back does not reach the panel a second time.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { panel_->setSearchText(text.toStdString()); });
    searchRow->addWidget(search_, 1);
    clear_ = new QToolButton(this);
    clear_->setIcon(Icons::icon("xmark.circle.fill", palette().color(QPalette::PlaceholderText)));
    clear_->setAutoRaise(true);
    clear_->setAccessibleName(tr("Clear the search"));
    connect(clear_, &QToolButton::clicked, this, [this] { panel_->setSearchText({}); });
    searchRow->addWidget(clear_);
    column->addLayout(searchRow);

    empty_ = new QLabel(this);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setForegroundRole(QPalette::PlaceholderText);
    empty_->setContentsMargins(8, 8, 8, 8);
    column->addWidget(empty_);

    list_ = new LazyRowList(
        [this](const Uuid& id, QWidget* viewport) -> QWidget* {
            // The pending note has an id like a stored one, so comparing ids is what tells the
            // factory whether to build the new note's row.
            const auto& pending = panel_->pendingNote();
            if (!actions_.makeRow)
                return nullptr;
            return actions_.makeRow(id, pending && pending->id == id, viewport);
        },
        [this](const Uuid& id) { return ids_->expanded() == id || ids_->editing() == id; }, this);
    list_->setMinimumHeight(420);  // room for a note being written
    column->addWidget(list_, 1);

    connectSignal(this, panel.changed, [this] { refresh(); });
    // Notes of another campaign changing in the store leave the list alone. With no campaign
    // selected, only a selection or load change gets through.
    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange& change) {
        const Campaign* campaign = context_->gamemastering->selectedCampaign();
        if (change.selection || change.loaded || (campaign && change.touches(campaign->id, CampaignField::notes)))
            refresh();
    });
    // Comes last because it writes to widgets made throughout the constructor.
    refresh();
}

void CampaignNotesSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHeader();
}

void CampaignNotesSection::placeHeader() {
    // Item 0 is the title and Add Note line, which the constructor must therefore add to header_
    // first.
    const int lead = header_->itemAt(0)->sizeHint().width();
    // With a lead of 300, a spacing of 6 and tools needing 500, a width of 806 keeps one line and
    // 805 puts the tools below.
    const bool fits = lead + header_->spacing() + tools_->minimumSize().width() <= width();
    const QBoxLayout::Direction wanted = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (header_->direction() != wanted)
        header_->setDirection(wanted);
}

void CampaignNotesSection::refreshHeader() {
    const bool byNumber = panel_->sortOrder() == NoteSortOrder::byNumber;
    // The exclusive group ignores unchecking its checked button. Going from number to date, this
    // call does nothing and the next one, checking the date button, clears this one.
    byNumber_->setChecked(byNumber);
    byDate_->setChecked(!byNumber);
    direction_->setIcon(Icons::icon(panel_->reversed() ? "arrow.up" : "arrow.down"));
    direction_->setToolTip(panel_->reversed() ? tr("Highest first") : tr("Lowest first"));
    const QString text = QString::fromStdString(panel_->searchText());
    // Writing the same text again would send the cursor to the end while the user types in the
    // middle of a word.
    if (search_->text() != text)
        search_->setText(text);
    clear_->setVisible(!text.isEmpty());
    const bool campaign = context_->gamemastering->selectedCampaign() != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{addNote_, reorder_, endSession_})
        w->setEnabled(campaign);
}

void CampaignNotesSection::refresh() {
    refreshHeader();
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    std::vector<Uuid> ids;
    // Added before the campaign's notes and outside the search, so a note being written keeps its
    // place at the top.
    if (const auto& pending = panel_->pendingNote())
        ids.push_back(pending->id);
    bool anyVisible = false;
    if (campaign) {
        // These are positions in campaign->notes, good only while that vector is unchanged, so
        // they are turned into ids at once.
        const std::vector<std::size_t> visible = panel_->visibleNotes(*campaign);
        anyVisible = !visible.empty();
        ids.reserve(ids.size() + visible.size());
        for (const std::size_t i : visible)
            ids.push_back(campaign->notes[i].id);
    }
    // anyVisible counts stored notes only; a pending note does not set it.
    const std::string empty = panel_->emptyText(campaign, anyVisible);
    empty_->setText(QString::fromStdString(empty));
    empty_->setVisible(!empty.empty());
    list_->setRows(std::move(ids));
    // Asks the panel again because ids has been moved into the list. While a note is pending, each
    // refresh brings its row back into view.
    if (const auto& pending = panel_->pendingNote())
        list_->scrollToRow(pending->id);
}

}  // namespace orv
