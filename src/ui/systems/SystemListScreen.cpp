/*
 * Shows the saved systems as a searchable, sortable and filterable list, and announces the one the
 * user opens through hexOpened. Controls write only to the session; when its changed signal comes
 * back, refresh brings the search field, rows, toolbar and visible page in line with it. The model
 * and the delegate read from that same session, so a row number means the same system to all of
 * them until the session's rows change. Code that acts on a row checks the number against the
 * model first.
 */
#include "ui/systems/SystemListScreen.h"

#include "core/app/WindowCatalog.h"
#include "core/model/HexData.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/systems/SystemListDelegate.h"
#include "ui/systems/SystemListModel.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/WikiLookup.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// InstantPopup opens the menu on a plain press, as the button has no action of its own.
QToolButton* menuButton(const QString& text, std::string_view symbol, QMenu* menu, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(Icons::icon(symbol));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    return button;
}

// Down from the search field moves into the list; Enter opens the current row.
class SearchKeys : public QObject {
public:
    SearchKeys(QListView* list, QObject* parent) : QObject(parent), list_(list) {}

protected:
    // Watches the search field. The keys are taken over only while the list page is showing and
    // has rows; otherwise they go on to the field.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && list_->isVisible() &&
                list_->model()->rowCount() > 0) {
                list_->setFocus();
                // A current row from an earlier visit is kept; without one, the first row is
                // chosen so that Enter has something to open.
                if (!list_->currentIndex().isValid())
                    list_->setCurrentIndex(list_->model()->index(0, 0));
                // Returning true stops the field from handling the key as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView* list_;
};

}  // namespace

// Makes a cache for this screen alone. The universe is passed on by copy, not moved, because the
// same argument list also dereferences it and the order of evaluation is not fixed.
SystemListScreen::SystemListScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                                   QWidget* parent)
    : SystemListScreen(context, universe, std::make_shared<SystemListCache>(*universe), parent) {}

// Takes a cache the caller may share. The session is built from universe_ and the model and
// delegate from session_, so these members must be declared in that order; the parameter is
// already moved from by then.
SystemListScreen::SystemListScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                                   std::shared_ptr<SystemListCache> cache, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(std::move(universe)),
      session_(*universe_, std::move(cache)),
      model_(new SystemListModel(session_, this)),
      delegate_(new SystemListDelegate(session_, this)),
      search_(new QLineEdit(this)),
      toolbar_(new QWidget(this)),
      sortMenu_(new QMenu(tr("Sort"), this)),
      subsectorMenu_(new QMenu(tr("Subsector"), this)),
      content_(new QStackedWidget(this)),
      noSystems_(new ContentUnavailableView(tr("No Systems Saved"), "tray",
                                            tr("Generate a system and click Save to add it here."), this)),
      noResults_(new ContentUnavailableView(tr("No Results"), "magnifyingglass",
                                            tr("Check the spelling or try a new search."), this)),
      list_(new QListView(this)) {
    setObjectName(QStringLiteral("systemList"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 8, 12, 8);
    auto* title = new QLabel(tr("Systems"), header);
    title->setFont(textStyle::title(1.3));
    headerLayout->addWidget(title);
    headerLayout->addSpacing(12);
    search_->setPlaceholderText(tr("Search systems"));
    search_->setClearButtonEnabled(true);
    search_->setObjectName(QStringLiteral("systemSearch"));
    search_->setMinimumWidth(120);
    search_->setMaximumWidth(320);
    headerLayout->addWidget(search_, 1);
    headerLayout->addStretch(0);

    auto* tools = new QHBoxLayout(toolbar_);
    tools->setContentsMargins(0, 0, 0, 0);
    auto* uwp = new QPushButton(tr("UWP Reference"), toolbar_);
    uwp->setObjectName(QStringLiteral("uwpReference"));
    // Does nothing in a context without a window registry.
    connect(uwp, &QPushButton::clicked, this, [this] {
        if (context_.windows)
            context_.windows->open(windows::uwpReference);
    });
    tools->addWidget(uwp);
    auto* dice = new QToolButton(toolbar_);
    dice->setObjectName(QStringLiteral("randomSystem"));
    dice->setIcon(Icons::icon("dice.fill"));
    dice->setToolTip(tr("Random System"));
    dice->setAccessibleName(tr("Random System"));
    connect(dice, &QToolButton::clicked, this, [this] { session_.pickRandomSystem(); });
    tools->addWidget(dice);

    // Sort: one exclusive choice per order, marked.
    sortMenu_->addSection(tr("Sort By"));
    auto* sortGroup = new QActionGroup(sortMenu_);
    // The group is exclusive, so choosing one order unchecks the last. The order is captured by
    // value because the handler runs long after the loop.
    for (SystemSort sort : kAllSystemSorts) {
        QAction* action = sortMenu_->addAction(toQString(toString(sort)));
        action->setCheckable(true);
        action->setChecked(sort == session_.sortOrder());
        sortGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, sort] { session_.setSortOrder(sort); });
    }
    tools->addWidget(menuButton(tr("Sort"), "arrow.up.arrow.down", sortMenu_, toolbar_));
    // The menu is filled again each time it opens, so it offers the subsectors and the filter the
    // session has at that moment. The call below fills it once before the first opening.
    connect(subsectorMenu_, &QMenu::aboutToShow, this, &SystemListScreen::fillSubsectorMenu);
    fillSubsectorMenu();
    tools->addWidget(
        menuButton(tr("Subsector"), "line.3.horizontal.decrease.circle", subsectorMenu_, toolbar_));
    headerLayout->addWidget(toolbar_);
    layout->addWidget(header);

    list_->setObjectName(QStringLiteral("systemRows"));
    list_->setModel(model_);
    list_->setItemDelegate(delegate_);
    // Rows differ in height with their notes, tags and rutters, so the view must ask the delegate
    // for each size.
    list_->setUniformItemSizes(false);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setFrameShape(QFrame::NoFrame);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { openRow(index.row()); });
    // Also reached by Enter on the current row, which is how a search finished from the keyboard
    // opens its result.
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    connect(list_, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        // The point is in viewport coordinates, as indexAt and mapToGlobal expect here. Empty
        // space below the rows gives an invalid index and no menu.
        const QModelIndex index = list_->indexAt(at);
        if (index.isValid())
            showRowMenu(index.row(), list_->viewport()->mapToGlobal(at));
    });
    // The context menu from the keyboard, for the current row.
    auto* menuKey =
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), list_, nullptr, nullptr, Qt::WidgetShortcut);
    // There is no pointer position to use, so the menu opens at the centre of the current row.
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QModelIndex index = list_->currentIndex();
        if (index.isValid())
            showRowMenu(index.row(), list_->viewport()->mapToGlobal(list_->visualRect(index).center()));
    });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        search_->setFocus();
        // With the old text selected, typing replaces it.
        search_->selectAll();
    });
    // installEventFilter does not take ownership; the parent given here keeps the filter alive as
    // long as the screen.
    search_->installEventFilter(new SearchKeys(list_, this));

    content_->addWidget(noSystems_);
    content_->addWidget(noResults_);
    content_->addWidget(list_);
    layout->addWidget(content_, 1);

    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.setSearchText(text.toStdString()); });
    // A change of rows may also alter the toolbar, the page and the search text, so it takes the
    // full refresh. For other changes a model reset is enough.
    connectSignal(this, session_.changed, [this](SystemListSession::Change change) {
        if (change == SystemListSession::Change::rows) {
            refresh();
        } else {
            model_->reload();  // heights may differ
        }
    });
    // Nothing has been announced yet, so the first page and toolbar state are set by hand.
    refresh();
}

SystemListScreen::~SystemListScreen() = default;

// Brings the widgets in line with the session. It runs once at construction and again after each
// change of rows, and may be called when nothing differs.
void SystemListScreen::refresh() {
    const QString typed = toQString(session_.searchText());
    // setText emits textChanged, which writes back to the session. The comparison ends that circle
    // after one round, and it also leaves the cursor where it is while the user types.
    if (search_->text() != typed)
        search_->setText(typed);  // the random pick writes the search text
    // Rows are reset before the page is chosen, so the list is up to date when it becomes visible.
    model_->reload();
    toolbar_->setVisible(session_.showsToolbar());
    switch (session_.content()) {
        case SystemListSession::Content::noSystems:
            content_->setCurrentWidget(noSystems_);
            break;
        case SystemListSession::Content::noResults:
            // The text as typed, not trimmed; the subsector filter alone may leave nothing.
            noResults_->setTitle(typed.isEmpty() ? tr("No Results")
                                                 : tr("No Results for \u201c%1\u201d").arg(typed));
            content_->setCurrentWidget(noResults_);
            break;
        case SystemListSession::Content::list:
            content_->setCurrentWidget(list_);
            break;
    }
}

// Names the visible page; anything other than the two empty pages counts as the list.
QString SystemListScreen::contentName() const {
    if (content_->currentWidget() == noSystems_)
        return QStringLiteral("noSystems");
    return content_->currentWidget() == noResults_ ? QStringLiteral("noResults") : QStringLiteral("list");
}

QString SystemListScreen::noResultsTitle() const {
    return noResults_->title();
}

// Rebuilds the menu from the session's options, with the current filter checked.
void SystemListScreen::fillSubsectorMenu() {
    subsectorMenu_->clear();
    subsectorMenu_->addSection(tr("Subsector"));
    auto* group = new QActionGroup(subsectorMenu_);
    const auto add = [&](const QString& label, std::optional<SubsectorKey> key) {
        QAction* action = subsectorMenu_->addAction(label);
        action->setCheckable(true);
        // Both sides are optionals, so the nullopt of "All Subsectors" matches only when no filter
        // is set.
        action->setChecked(key == session_.subsectorFilter());
        group->addAction(action);
        // The key is captured by value, since the handler runs after this function and its locals
        // are gone.
        connect(action, &QAction::triggered, this, [this, key] { session_.setSubsectorFilter(key); });
    };
    add(tr("All Subsectors"), std::nullopt);
    for (const SubsectorKey& key : session_.subsectorOptions())
        add(toQString(key.label()), key);
}

// A row outside the model is ignored, so callers need not check.
void SystemListScreen::openRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    Q_EMIT hexOpened(session_.hexAt(static_cast<std::size_t>(row)));
}

void SystemListScreen::showRowMenu(int row, const QPoint& globalPosition) {
    if (row < 0 || row >= model_->rowCount())
        return;
    // The id is copied before the menu opens. exec runs an event loop in which the rows may
    // change, and the delete must still hit the system the menu was opened for.
    const Uuid id = session_.hexAt(static_cast<std::size_t>(row)).id;
    QMenu menu(this);
    // The wiki entry is offered only when the session has a term for this row.
    if (session_.wikiTerm(static_cast<std::size_t>(row))) {
        QAction* wiki = menu.addAction(Icons::icon("book"), tr("Look Up in Traveller Wiki"));
        connect(wiki, &QAction::triggered, this, [this, row] { lookUpInWiki(row); });
    }
    QAction* remove = menu.addAction(Icons::icon("trash"), tr("Delete System"));
    connect(remove, &QAction::triggered, this, [this, id] { session_.deleteSystem(id); });
    // Blocks until the menu closes, so the menu can live on the stack, and its handlers run while
    // it still exists.
    menu.exec(globalPosition);
}

void SystemListScreen::lookUpInWiki(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    // The term is asked for again because this can be called without the menu; a row without one
    // does nothing. The orv:: is needed, as the member of the same name hides the free function.
    if (const auto term = session_.wikiTerm(static_cast<std::size_t>(row)))
        orv::lookUpInWiki(context_, *term);
}

// Turns the row into the id that the session deletes by; a row outside the model is ignored.
void SystemListScreen::deleteRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    session_.deleteSystem(session_.hexAt(static_cast<std::size_t>(row)).id);
}

}  // namespace orv
