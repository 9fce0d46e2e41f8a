/*
 * Builds the Travellers screen and keeps it in step with a TravellerListSession. Clicks, keys and
 * menu choices go to the session, and its changed signal comes back as one of four kinds that
 * redraw rows, filter controls, highlight or detail pane. So a handler here rarely touches the
 * widgets itself. The syncing_ flag breaks the loop between the list's selection and the
 * session's: while it is set, selection changes in the list are not reported. The search and
 * filter controls are widgets laid over model rows, so they are built again whenever those rows
 * return.
 */
#include "ui/travellers/TravellersView.h"

#include "core/travellers/Traveller.h"
#include "core/travellers/editing/TravellerListCache.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/ListPaneParts.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerEditorPanes.h"
#include "ui/travellers/TravellerListView.h"
#include "ui/travellers/TravellerPackagePane.h"
#include "ui/travellers/TravellerRowDelegate.h"
#include "ui/travellers/TravellerRowsModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// In pixels and fixed: when the window is resized, only the detail pane takes up the difference.
constexpr int kListWidth = 280;

using RowKind = TravellerRowsModel::RowKind;

// Down from the search field moves into the NPC rows below it.
class SearchKeys : public QObject {
public:
    // The list and the model are only borrowed. The parent is the search field, so the filter is
    // deleted together with the field it watches.
    SearchKeys(TravellerListView* list, TravellerRowsModel* rows, QObject* parent)
        : QObject(parent), list_(list), rows_(rows) {}

protected:
    // Looks for the first row after the filter row that carries an id, makes it current and gives
    // the list the focus. With the filter at row 5 and an id at row 6, Down lands on row 6.
    // Without a filter row, rowOfKind() gives a negative number and the loop never runs.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            const int filter = rows_->rowOfKind(RowKind::filter);
            for (int row = filter + 1; filter >= 0 && row < rows_->rowCount(); ++row) {
                if (rows_->idAt(row)) {
                    list_->setFocus();
                    list_->setCurrentIndex(rows_->index(row));
                    // Returning true swallows the key press, so the line edit does not handle it
                    // as well.
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TravellerListView* list_;
    TravellerRowsModel* rows_;
};

}  // namespace

// The order matters: the session comes first because the model is built on it, then the list with
// its model, then the connections, and last the first drawing of controls and pane.
TravellersView::TravellersView(AppContext& context, std::shared_ptr<TravellerListCache> cache, QWidget* parent)
    : QWidget(parent), context_(context), universe_(context.manager->current()) {
    setObjectName(QStringLiteral("travellers"));
    TravellerImporter::Services services;
    services.dialogs = context_.dialogs;
    services.tasks = context_.tasks;
    services.stillOpen = context_.manager->whileOpen(universe_);
    services.writer = context_.manager->writer();
    services.portraits = TravellerPortraits::in(context_.paths);
    services.log = context_.log;
    // The cache is moved into the session, so the parameter must not be used after this line.
    session_ = std::make_unique<TravellerListSession>(universe_, std::move(cache), context_.gamemastering,
                                                      std::move(services));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Left: the list.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("travellerListColumn"));
    left->setFixedWidth(kListWidth);
    Theme::fillBackground(left, ThemeColor::sidebarBackground);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 8, 0, 0);
    leftColumn->setSpacing(6);
    auto* title = new QLabel(tr("Travellers"), left);
    title->setFont(textStyle::bold(QApplication::font()));
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(10, 0, 10, 0);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    leftColumn->addLayout(titleRow);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->setSpacing(4);
    import_ = listHeaderButton(tr("Import"), "square.and.arrow.down", "import", left);
    packages_ = listHeaderButton(tr("Packages"), "plus.circle", "packages", left);
    new_ = listHeaderButton(tr("New"), "plus.circle", "new", left);
    for (QPushButton* button : {import_, packages_, new_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    leftColumn->addLayout(buttons);
    // The three buttons only tell the session. Packages and New are selections like a Traveller
    // is, so the pane changes through the session's signal and not from here.
    connect(import_, &QPushButton::clicked, this, [this] { session_->importTraveller(); });
    connect(packages_, &QPushButton::clicked, this, [this] { session_->select(TravellerSelection::package()); });
    connect(new_, &QPushButton::clicked, this, [this] { session_->select(TravellerSelection::newTraveller()); });

    model_ = new TravellerRowsModel(*session_, this);
    delegate_ = new TravellerRowDelegate(this);
    list_ = new TravellerListView(left);
    list_->setObjectName(QStringLiteral("travellerRows"));
    list_->setModel(model_);
    list_->setItemDelegate(delegate_);
    // Neither the list nor its viewport paints a background, so the sidebar colour filled into the
    // left column shows through.
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    leftColumn->addWidget(list_, 1);
    // The selection model exists only once setModel() has run, so this must stay below it. Giving
    // the list another model later would replace the selection model and lose this connection.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TravellersView::selectionChosen);
    connect(list_, &TravellerListView::contextMenuRequestedForRow, this, &TravellersView::showRowMenu);
    // The signal carries a row number. Rows without an id, such as the search and filter rows, are
    // passed over.
    connect(list_, &TravellerListView::deleteRequested, this, [this](int r) {
        if (auto id = model_->idAt(r))
            session_->requestDelete(*id);
    });
    // Scrolls to the search row before focusing, since the field moves with the list and may be
    // out of view. When there is no search row, the shortcut does nothing.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        if (QLineEdit* field = searchField()) {
            list_->scrollTo(model_->index(model_->rowOfKind(RowKind::search)));
            field->setFocus();
            field->selectAll();
        }
    });
    row->addWidget(left);

    row->addWidget(paneDivider(this));

    // Right: the detail pane.
    scroll_ = paneScrollArea(QStringLiteral("travellerPane"), this);
    // Only a starting value: showPane() sets the policy again for each pane it puts in.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    row->addWidget(scroll_, 1);

    // Each kind of change redraws only its own part. A change of lists goes through syncRows(),
    // which restores the row widgets and the highlight too, because both can be lost when rows
    // change.
    connectSignal(this, session_->changed, [this](TravellerListSession::Change change) {
        switch (change) {
            case TravellerListSession::Change::lists: syncRows(); break;
            case TravellerListSession::Change::filter: refreshFilterControls(); break;
            case TravellerListSession::Change::selection: showSelection(); break;
            case TravellerListSession::Change::pane: showPane(); break;
        }
    });
    // Edits to the records themselves arrive from the universe and not from the session. Changes
    // without Travellers are skipped, and the detail view is refreshed only when its own Traveller
    // was touched, so editing one does not redraw the pane of another.
    universeConnection_ = universe_->changed.connect([this](const UniverseChange& change) {
        const RecordChanges& travellers = change.records(UniverseField::travellers);
        if (travellers.empty())
            return;
        model_->textsChanged(travellers);
        if (detail_ && session_->selection() && travellers.touches(session_->selection()->id))
            detail_->refresh();
    });
    // The signals report only later changes, so the first state has to be drawn by hand.
    buildRowWidgets();
    showPane();
}

// The slot captures this, and the universe is shared and may outlive the screen. Disconnecting
// first means no change can arrive while the members are being destroyed.
TravellersView::~TravellersView() {
    universeConnection_.disconnect();
}

// Takes an int because the header only forward declares the model, and its nested RowKind cannot
// be named there. Null when the row is absent or has no widget yet, so callers must check.
QWidget* TravellersView::rowWidget(int kind) const {
    const int row = model_->rowOfKind(static_cast<RowKind>(kind));
    return row < 0 ? nullptr : list_->indexWidget(model_->index(row));
}

// Looked up afresh on each call: a stored pointer would dangle once the list deletes the widget
// with its row.
QLineEdit* TravellersView::searchField() const {
    QWidget* row = rowWidget(static_cast<int>(RowKind::search));
    return row ? row->findChild<QLineEdit*>() : nullptr;
}

QPushButton* TravellersView::locationButton() const {
    QWidget* row = rowWidget(static_cast<int>(RowKind::filter));
    return row ? row->findChild<QPushButton*>(QStringLiteral("hereOrAll")) : nullptr;
}

// Finds the segment by its object name, which buildRowWidgets() sets to the same toString(sort)
// text. The two must stay equal or the lookup gives null.
QAbstractButton* TravellersView::sortButton(TravellerSort sort) const {
    QWidget* row = rowWidget(static_cast<int>(RowKind::filter));
    return row ? row->findChild<QToolButton*>(toQString(toString(sort))) : nullptr;
}

// Can be called at any time: a row that is missing or already has its widget is left alone, so
// text, focus and cursor in a living field survive. setIndexWidget() hands the new widget to the
// list, which is why it is created without a parent.
void TravellersView::buildRowWidgets() {
    const int searchRow = model_->rowOfKind(RowKind::search);
    if (searchRow >= 0 && !list_->indexWidget(model_->index(searchRow))) {
        auto* widget = new QWidget;
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(8, 2, 4, 2);
        layout->setSpacing(2);
        auto* field = new QLineEdit(widget);
        field->setMinimumWidth(80);
        field->setObjectName(QStringLiteral("travellerSearch"));
        field->setPlaceholderText(tr("Search name, location, or adventure"));
        // Filled in before textChanged is connected, so restoring the text does not report it to
        // the session as new input.
        field->setText(toQString(session_->searchText()));
        layout->addWidget(field, 1);
        auto* clear = new QToolButton(widget);
        clear->setObjectName(QStringLiteral("clearSearch"));
        clear->setAutoRaise(true);
        clear->setIcon(Icons::icon("xmark.circle", textStyle::secondary(palette().color(QPalette::WindowText))));
        clear->setToolTip(tr("Clear Search"));
        clear->setAccessibleName(tr("Clear Search"));
        layout->addWidget(clear);
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { session_->setSearchText(text.toStdString()); });
        // Changes only the session's text. The field itself is emptied by refreshFilterControls()
        // when the filter change is announced.
        connect(clear, &QToolButton::clicked, this, [this] { session_->setSearchText(std::string()); });
        field->installEventFilter(new SearchKeys(list_, model_, field));
        searchRow_ = widget;
        list_->setIndexWidget(model_->index(searchRow), widget);
    }
    const int filterRow = model_->rowOfKind(RowKind::filter);
    if (filterRow >= 0 && !list_->indexWidget(model_->index(filterRow))) {
        auto* widget = new QWidget;
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(8, 2, 4, 2);
        layout->setSpacing(0);
        QFont mini = widget->font();
        mini.setPointSizeF(mini.pointSizeF() * 0.8);  // the mini control size
        auto* location = new QPushButton(widget);
        location->setObjectName(QStringLiteral("hereOrAll"));
        location->setFont(mini);
        location->setToolTip(tr("Show only the NPCs at the selected campaign's location, or all of them"));
        connect(location, &QPushButton::clicked, this, [this] { session_->toggleLocationOnly(); });
        layout->addWidget(location);
        layout->addStretch(1);
        auto* group = new QButtonGroup(widget);
        group->setExclusive(true);
        for (TravellerSort sort : kAllTravellerSorts) {
            auto* segment = new QToolButton(widget);
            segment->setObjectName(toQString(toString(sort)));
            segment->setText(toQString(toString(sort)));
            segment->setFont(mini);
            segment->setCheckable(true);
            segment->setFocusPolicy(Qt::StrongFocus);
            group->addButton(segment);
            connect(segment, &QToolButton::clicked, this, [this, sort] { session_->setSortOrder(sort); });
            layout->addWidget(segment);
        }
        filterRow_ = widget;
        list_->setIndexWidget(model_->index(filterRow), widget);
    }
    // The delegate needs both heights, so they are passed on only while both widgets exist. The
    // QPointers turn null when the list deletes a widget, which makes this check reliable.
    QWidget* search = searchRow_.data();
    QWidget* filter = filterRow_.data();
    if (search && filter)
        delegate_->setWidgetRowHeights(search->sizeHint().height(), filter->sizeHint().height());
    // A new location button has no title yet and no segment is checked, so the session's state is
    // written into them here.
    refreshFilterControls();
}

// Copies the session's state into whichever controls exist. The text is compared first because
// setText() would put the cursor at the end while someone is typing in the middle.
void TravellersView::refreshFilterControls() {
    if (QLineEdit* field = searchField(); field && field->text().toStdString() != session_->searchText())
        field->setText(toQString(session_->searchText()));
    if (QPushButton* location = locationButton())
        location->setText(toQString(session_->locationFilterTitle()));
    // In an exclusive group the checked button ignores setChecked(false) and is cleared when
    // another becomes checked. The order of the loop therefore does not matter.
    for (TravellerSort sort : kAllTravellerSorts)
        if (QAbstractButton* segment = sortButton(sort))
            segment->setChecked(sort == session_->sortOrder());
}

// Removing rows can change the list's selection. The flag keeps that from reaching the session as
// if someone had chosen another Traveller. Widgets and highlight follow afterwards, as both need
// the new row numbers.
void TravellersView::syncRows() {
    syncing_ = true;
    model_->sync();
    syncing_ = false;
    buildRowWidgets();
    showSelection();
}

// Only an existing Traveller has a row to highlight. For the package screen, a new Traveller or no
// selection, row is -1 and the highlight is cleared. The flag stops either step from coming back
// through selectionChosen().
void TravellersView::showSelection() {
    syncing_ = true;
    const auto& selection = session_->selection();
    const int row = selection && selection->kind == TravellerSelection::Kind::existing ? model_->rowOf(selection->id) : -1;
    if (row >= 0) {
        const QModelIndex index = model_->index(row);
        if (!list_->selectionModel()->isSelected(index))
            list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        list_->selectionModel()->clearSelection();
    }
    syncing_ = false;
}

void TravellersView::selectionChosen() {
    if (syncing_)
        return;
    const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;  // the list's choice went with its row; the session's selection stays
    if (auto id = model_->idAt(chosen.first().row()))
        session_->select(TravellerSelection::existing(*id));
}

// Goes straight to the session and leaves the list's highlight to showSelection(), unlike a click,
// which starts in the list.
void TravellersView::chooseRow(int row) {
    if (auto id = model_->idAt(row))
        session_->select(TravellerSelection::existing(*id));
}

void TravellersView::showRowMenu(int row, const QPoint& globalPosition) {
    const auto id = model_->idAt(row);
    if (!id)
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(Icons::icon("trash"), tr("Delete"));
    // The id is captured by value, not the row: exec() runs its own event loop, and rows may move
    // while the menu is open.
    connect(remove, &QAction::triggered, this, [this, id] { session_->requestDelete(*id); });
    menu.exec(globalPosition);
}

// Builds a new pane from the session's pane key each time, so nothing typed in the old widgets
// carries over unless it is kept elsewhere. The callbacks hold the session pointer and report
// saving or cancelling to it, and the session decides what is shown next.
void TravellersView::showPane() {
    using Content = TravellerPaneKey::Content;
    const TravellerPaneKey key = session_->paneKey();
    QWidget* content = nullptr;
    // The old detail view is about to be replaced. Only the detail case sets the pointer again, so
    // the universe slot never refreshes a view that has gone.
    detail_ = nullptr;
    TravellerListSession* session = session_.get();
    switch (key.content) {
        case Content::placeholder:
            content = new ContentUnavailableView(tr("No Traveller Selected"), "person.fill",
                                                 tr("Choose a Traveller, or create a new one."));
            break;
        case Content::detail:
            detail_ = new TravellerDetailView(context_, session_->binding(key.id),
                                              [session] { session->editSelectedTraveller(); });
            content = detail_;
            break;
        case Content::editor:
            // The Traveller may no longer exist. Then content stays null and an empty widget fills
            // the pane below.
            if (session_->traveller(key.id)) {
                content = makeTravellerEditorPane(
                    context_, key.id,
                    {[session](const Uuid& id) { session->travellerSaved(id); },
                     [session] { session->editingCancelled(); }});
            }
            break;
        case Content::newTraveller:
            content = makeNewTravellerPane(context_, {[session](const Uuid& id) { session->travellerSaved(id); }, {}});
            break;
        case Content::package:
            content = makeTravellerPackagePane(context_, {[session](const Uuid& id) { session->travellerSaved(id); },
                                                          [session] { session->packageCancelled(); }});
            break;
    }
    if (!content)
        content = new QWidget;
    pane_ = content;
    // A pane that scrolls by itself (the Traveller form) leaves the screen's scroll bar out.
    const bool scrollsItself = qobject_cast<QAbstractScrollArea*>(content) != nullptr;
    scroll_->setVerticalScrollBarPolicy(scrollsItself ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    replacePaneContent(scroll_, content);
}

}  // namespace orv
