/*
 * Joins the ship list on the left to a pane for the selected ship on the right. The session holds
 * the selection: a click in the list calls session_.select, and the session's selectionChanged
 * signal then updates both the list and the pane. A change of the store's headers reloads the
 * model first and then does the same two updates. While the code itself changes the list, syncing_
 * is set so that selectionChosen doesn't take it for the user's choice.
 */
#include "ui/ships/StarshipsView.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/ListPaneParts.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/ships/StarshipDetailView.h"
#include "ui/ships/StarshipRowDelegate.h"
#include "ui/ships/StarshipRowsModel.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/TravellerListView.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kListWidth = 280;

}  // namespace

StarshipsView::StarshipsView(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), session_(*context.shipDesigns, *context.dialogs) {
    setObjectName(QStringLiteral("starships"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Left: the list.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("starshipListColumn"));
    left->setFixedWidth(kListWidth);
    Theme::fillBackground(left, ThemeColor::sidebarBackground);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 8, 0, 0);
    leftColumn->setSpacing(6);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(10, 0, 6, 0);
    titleRow->setSpacing(2);
    auto* title = new QLabel(tr("Starships"), left);
    title->setFont(textStyle::bold(QApplication::font()));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    import_ = listHeaderButton(tr("Import\u2026"), "square.and.arrow.down", "import", left);
    new_ = listHeaderButton(tr("New"), "plus.circle", "new", left);
    import_->setFlat(true);
    new_->setFlat(true);
    titleRow->addWidget(import_);
    titleRow->addWidget(new_);
    leftColumn->addLayout(titleRow);
    connect(import_, &QPushButton::clicked, this, [this] { session_.importShip(); });
    connect(new_, &QPushButton::clicked, this, [this] { context_.windows->open(windows::shipDesigner); });

    model_ = new StarshipRowsModel(*context_.shipDesigns, this);
    list_ = new TravellerListView(left);
    list_->setObjectName(QStringLiteral("starshipRows"));
    list_->setModel(model_);
    list_->setItemDelegate(new StarshipRowDelegate(list_));
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    leftColumn->addWidget(list_, 1);
    // Must come after setModel, which gives the list a new selection model.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &StarshipsView::selectionChosen);
    connect(list_, &TravellerListView::contextMenuRequestedForRow, this, &StarshipsView::showRowMenu);
    connect(list_, &TravellerListView::deleteRequested, this, [this](int r) {
        // Null for the "No saved ships" row, so there is nothing to delete.
        if (const auto* header = model_->headerAt(r))
            session_.requestDelete(*header);
    });
    row->addWidget(left);

    row->addWidget(paneDivider(this));

    // Right: the pane.
    scroll_ = paneScrollArea(QStringLiteral("starshipPane"), this);
    row->addWidget(scroll_, 1);

    // Other kinds of change are passed over here; an open pane reports its own through
    // savedChanged.
    connectSignal(this, context_.shipDesigns->changed, [this](SavedShipDesignsStore::Change change) {
        if (change == SavedShipDesignsStore::Change::headers)
            headersChanged();
    });
    connectSignal(this, session_.selectionChanged, [this] {
        showSelection();
        showPane();
    });
    // Fills the pane for the first time, as no signal has arrived yet.
    showPane();
}

StarshipsView::~StarshipsView() = default;

void StarshipsView::headersChanged() {
    // Cleared again before showSelection, which sets and clears the flag itself; it is a plain
    // flag and doesn't count nested use.
    syncing_ = true;
    model_->reload();
    syncing_ = false;
    showSelection();
    showPane();
}

// Makes the list match the session. With no selected ship, or one that is no longer among the
// rows, the list's selection is cleared.
void StarshipsView::showSelection() {
    syncing_ = true;
    const int row = session_.selectedID() ? model_->rowOf(*session_.selectedID()) : -1;
    if (row >= 0) {
        const QModelIndex index = model_->index(row);
        // A row that is already selected is left alone and just scrolled into view.
        if (!list_->selectionModel()->isSelected(index))
            list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(index);
    } else {
        list_->selectionModel()->clearSelection();
    }
    syncing_ = false;
}

void StarshipsView::selectionChosen() {
    if (syncing_)
        return;
    const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
    // Clearing the list's selection doesn't deselect the ship in the session.
    if (chosen.isEmpty())
        return;
    if (const auto* header = model_->headerAt(chosen.first().row()))
        session_.select(header->id);
}

// Goes straight to the session and leaves the list to follow through selectionChanged. A row
// without a ship is ignored.
void StarshipsView::chooseRow(int row) {
    if (const auto* header = model_->headerAt(row))
        session_.select(header->id);
}

void StarshipsView::showRowMenu(int row, const QPoint& globalPosition) {
    const auto* found = model_->headerAt(row);
    if (!found)
        return;
    // Copied because exec() below runs an event loop, in which a reload can replace the model's
    // headers and leave `found` dangling.
    const SavedShipDesign::Header header = *found;
    QMenu menu(this);
    QAction* duplicate = menu.addAction(Icons::icon("plus.square.on.square"), tr("Duplicate"));
    QAction* remove = menu.addAction(Icons::icon("trash", Theme::red()), tr("Delete"));
    connect(duplicate, &QAction::triggered, this, [this, id = header.id] { session_.duplicate(id); });
    connect(remove, &QAction::triggered, this, [this, header] { session_.requestDelete(header); });
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(globalPosition);
}

// Asks the session for the selected record and rebuilds the pane if it differs from the one shown.
// Without a record it puts up the "no ship selected" view, which is built anew on each call.
void StarshipsView::showPane() {
    std::optional<SavedShipDesign> record = session_.openSelected();
    // Duplicate calls are expected: one save can arrive both as a header change and as
    // savedChanged, and the second finds the same record and stops here.
    if (record && shown_ == record && detail_)
        return;  // the same record: the pane keeps its state
    QWidget* content = nullptr;
    // Forgotten before the new pane is built, so it stays null when there is no record.
    detail_ = nullptr;
    if (record) {
        detail_ = new StarshipDetailView(context_, *record);
        content = detail_;
        // Two saves in one second leave the headers as they were: the pane's own changes are
        // shown without waiting for them.
        connectSignal(detail_, detail_->session().savedChanged, [this] { showPane(); });
    } else {
        content = new ContentUnavailableView(toQString(kNoShipSelectedText), "airplane",
                                             toQString(kNoShipSelectedDescription));
        Theme::fillBackground(content, ThemeColor::sidebarBackground);
    }
    // Moved last, once the pane has been built from its own copy of the record.
    shown_ = std::move(record);
    pane_ = content;
    // The members already describe the new content when the old pane is replaced.
    replacePaneContent(scroll_, content);
}

}  // namespace orv
