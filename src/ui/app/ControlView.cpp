#include "ui/app/ControlView.h"

#include "core/app/AppInformation.h"
#include "core/app/Sidebar.h"
#include "core/app/WindowCatalog.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/DetailScreens.h"
#include "ui/app/ElidedText.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/OpeningScreen.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/RollerView.h"
#include "ui/app/SelectedRecordScreen.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"
#include "ui/app/WindowRegistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOption>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kDestinationRole = Qt::UserRole;      // index into rowDestinations_
constexpr int kCategoryRole = Qt::UserRole + 1;     // a faction group's category
constexpr int kSectionRole = Qt::UserRole + 2;      // the "FACTIONS" section
constexpr int kToolsRole = Qt::UserRole + 3;        // the "Tools" section, never collapsed
constexpr int kSidebarMinimumWidth = 220;           // holds the rows' labels
constexpr int kDetailMinimumWidth = 480;            // a screen keeps room for its controls

// The sidebar list: the "Tools" section never collapses, so its row draws no arrow; an open
// faction group shows its open arrow even without factions (the view draws none for an item
// without children), so that it reads as open and the next click closes it.
class SidebarTree : public QTreeWidget {
protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override {
        if (index.data(kToolsRole).toBool()) return;
        QTreeWidget::drawBranches(painter, rect, index);
        if (index.data(kCategoryRole).toString().isEmpty() || !isExpanded(index) || model()->rowCount(index) > 0)
            return;
        QStyleOption option;
        option.initFrom(this);
        option.rect = QRect(rect.right() + 1 - indentation(), rect.top(), indentation(), rect.height());
        option.state |= QStyle::State_Item | QStyle::State_Children | QStyle::State_Open;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
    }
};

QColor toQColor(FactionColor entry) {
    const ColorComponents c = color(entry);
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue));
}

}  // namespace

ControlView::ControlView(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      menu_(*context.manager, *context.dialogs),
      tracker_(context.manager->current()->id()),
      splitter_(new QSplitter(this)),
      roller_(new RollerView(DiceRoll{3, 3})),
      title_(new ElidedText),
      tree_(new SidebarTree),
      universeButton_(nullptr),
      detailLayout_(nullptr) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    auto* sidebar = new QWidget;
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setAutoFillBackground(true);
    QPalette sidebarPalette = sidebar->palette();
    sidebarPalette.setColor(QPalette::Window, Theme::color(ThemeColor::sidebarBackground));
    sidebarPalette.setColor(QPalette::Base, Theme::color(ThemeColor::sidebarBackground));
    sidebar->setPalette(sidebarPalette);
    auto* sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    sidebarLayout->addWidget(roller_);
    title_->setObjectName(QStringLiteral("sidebarTitle"));
    title_->setFont(Theme::titleFont(14));
    title_->setContentsMargins(10, 6, 10, 6);
    sidebarLayout->addWidget(title_);
    tree_->setHeaderHidden(true);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setIndentation(14);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setIconSize(QSize(16, 16));
    tree_->setPalette(sidebarPalette);
    tree_->installEventFilter(this);
    showElidedItemsInToolTips(tree_);
    sidebarLayout->addWidget(tree_, 1);
    sidebarLayout->addWidget(buildFooter());
    sidebar->setMinimumWidth(kSidebarMinimumWidth);

    auto* detail = new QWidget;
    detailLayout_ = new QVBoxLayout(detail);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    detailLayout_->setSpacing(0);
    // However small the window, a screen that scrolls keeps a usable width beside the sidebar;
    // one that needs more still has its own minimum.
    detailLayout_->addSpacerItem(
        new QSpacerItem(kDetailMinimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    splitter_->addWidget(sidebar);
    splitter_->addWidget(detail);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // Neither column collapses: the sidebar keeps the width that holds its rows.
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    splitter_->setSizes({290, 900});  // wide enough for "Untitled Universe" in the title face

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { itemClicked(item); });
    // Moving the current row with the keyboard chooses it, as a click does.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (rebuilding_ || !current) return;
        if (const auto destination = destinationOf(current)) model_.select(*destination);
    });
    // Whatever the view does to its selection (moving onto a header row clears it), the chosen
    // destination's row stays marked.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!rebuilding_) markSelection();
    });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (rebuilding_) return;
        if (item->data(0, kSectionRole).toBool()) model_.setFactionsSectionExpanded(true);
        const QString category = item->data(0, kCategoryRole).toString();
        if (!category.isEmpty() && !model_.isExpanded(category.toStdString())) model_.toggleCategory(category.toStdString());
    });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, kToolsRole).toBool()) {
            item->setExpanded(true);
            return;
        }
        if (rebuilding_) return;
        if (item->data(0, kSectionRole).toBool()) model_.setFactionsSectionExpanded(false);
        const QString category = item->data(0, kCategoryRole).toString();
        if (!category.isEmpty() && model_.isExpanded(category.toStdString())) model_.toggleCategory(category.toStdString());
    });

    connectSignal(this, model_.changed, [this](ControlViewModel::Change change) {
        if (change == ControlViewModel::Change::selection) {
            showSelection(true);
            refreshDetail();
        } else if (change == ControlViewModel::Change::expandedCategories) {
            rebuildSidebar();
        } else if (change == ControlViewModel::Change::selectedRecord) {
            if (auto* screen = dynamic_cast<SelectedRecordScreen*>(screen_))
                screen->selectedRecordChanged();
        }
    });
    connectSignal(this, context_.manager->changed, [this](ManagerField field) {
        if (field == ManagerField::current) currentUniverseReplaced();
        if (field == ManagerField::opening) refreshDetail();
    });

    bindUniverse();
    rebuildSidebar();
    showSelection(true);
    refreshDetail();
}

void ControlView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keyboard starts in the sidebar: the arrow keys move through the tools at once.
    if (!startFocused_) tree_->setFocus();
    startFocused_ = true;
}

ControlView::~ControlView() = default;

QWidget* ControlView::buildFooter() {
    auto* footer = new QWidget;
    auto* layout = new QVBoxLayout(footer);
    layout->setSpacing(0);
    const QFont small = Theme::titleFont(10);

    // The universe menu: symbol, the open universe's name (elided, never over the arrow), arrow.
    universeButton_ = new LayoutButton(footer);
    universeButton_->setObjectName(QStringLiteral("universeMenu"));
    auto* buttonLayout = new QHBoxLayout(universeButton_);
    buttonLayout->setContentsMargins(6, 4, 6, 4);
    buttonLayout->setSpacing(6);
    auto* symbol = new QLabel(universeButton_);
    symbol->setPixmap(Icons::icon("star.square.on.square.fill").pixmap(16, 16));
    buttonLayout->addWidget(symbol);
    universeName_ = new ElidedText(universeButton_);
    universeName_->setObjectName(QStringLiteral("universeName"));
    universeName_->setFont(small);
    universeName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    buttonLayout->addWidget(universeName_, 1);
    auto* chevron = new QLabel(universeButton_);
    chevron->setPixmap(Icons::icon("chevron.up.chevron.down").pixmap(12, 12));
    buttonLayout->addWidget(chevron);
    auto* menu = new QMenu(universeButton_);
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillUniverseMenu(menu); });
    universeButton_->setMenu(menu);
    layout->addWidget(universeButton_);
    layout->addSpacing(15);

    auto* divider = new QFrame(footer);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    // The About button: the credit wraps at word boundaries, the button grows with it.
    auto* about = aboutButton_ = new LayoutButton(footer);
    about->setObjectName(QStringLiteral("aboutButton"));
    about->setCursor(Qt::PointingHandCursor);
    about->setAccessibleName(tr("About Orvandel"));
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->setContentsMargins(4, 8, 4, 3);
    aboutLayout->setSpacing(3);
    auto* credit = new WrappingText(about);
    credit->setObjectName(QStringLiteral("credit"));
    credit->setText(tr("By %1").arg(toQString(AppInformation::makerName())));
    credit->setFont(Theme::titleFont(15));
    aboutLayout->addWidget(credit);
    auto* version = new QLabel(about);
    version->setFont(small);
    QColor smallTitle = Theme::color(ThemeColor::smallTitle);
    QColor faded = smallTitle;
    faded.setAlphaF(0.5f);
    version->setText(QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">&nbsp;%4</span>")
                         .arg(faded.name(QColor::HexArgb), tr("Version"), smallTitle.name(),
                              toQString(AppInformation::versionLineText()).toHtmlEscaped()));
    aboutLayout->addWidget(version);
    aboutLayout->addStretch(1);  // the room kept for a narrower sidebar stays below the lines
    connect(about, &QPushButton::clicked, this, [this] { context_.windows->open(windows::about); });
    layout->addWidget(about);
    // The window's smallest height counts the credit as tall as the narrowest sidebar wraps it, so
    // the footer never runs over the tool rows.
    const QMargins margins = layout->contentsMargins();
    about->setMinimumHeight(about->heightForWidth(kSidebarMinimumWidth - margins.left() - margins.right()));
    return footer;
}

void ControlView::fillUniverseMenu(QMenu* menu) {
    menu->clear();
    // However long a name, the menu stays within a third of the screen: rows elide in the middle
    // and carry the whole name as their tool tip.
    const int rowWidth = menuWidthCap(this) - 80;  // the checkmark, the submenu arrow and margins
    auto addRow = [&](QMenu* into, const std::string& text, const QIcon& icon = QIcon()) {
        const QString whole = displayedText(text);
        QAction* action = into->addAction(icon, menuRowText(whole, into->font(), rowWidth));
        if (plainMenuText(whole) != action->text()) action->setToolTip(whole);
        return action;
    };
    for (const auto& row : menu_.universeRows()) {
        const Uuid id = row.header.id;
        if (row.isOpen) {
            QAction* open = addRow(menu, row.header.name, Icons::icon("checkmark"));
            connect(open, &QAction::triggered, this, [this, id] { menu_.switchTo(id); });
            continue;
        }
        QMenu* sub = new QMenu(menu);
        sub->setToolTipsVisible(true);
        QAction* entry = menu->addMenu(sub);
        entry->setText(menuRowText(displayedText(row.header.name), menu->font(), rowWidth));
        if (plainMenuText(displayedText(row.header.name)) != entry->text()) entry->setToolTip(displayedText(row.header.name));
        connect(addRow(sub, row.switchTitle), &QAction::triggered, this, [this, id] { menu_.switchTo(id); });
        const auto header = row.header;
        connect(addRow(sub, row.deleteTitle), &QAction::triggered, this, [this, header] { menu_.deleteUniverse(header); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("New Universe…")), &QAction::triggered, this, [this] { menu_.newUniverse(); });
    connect(menu->addAction(tr("Rename…")), &QAction::triggered, this, [this] { menu_.renameUniverse(); });
    menu->addSeparator();
    connect(menu->addAction(tr("Backup Universe…")), &QAction::triggered, this, [this] { menu_.backupUniverse(); });
    connect(menu->addAction(tr("Restore Backup…")), &QAction::triggered, this, [this] { menu_.restoreBackup(); });
    menu->addSeparator();
    connect(addRow(menu, menu_.deleteCurrentTitle()), &QAction::triggered, this, [this] { menu_.deleteCurrentUniverse(); });
}

void ControlView::bindUniverse() {
    auto universe = context_.manager->current();
    universeConnection_ = universe->changed.connect([this](const UniverseChange& change) {
        // Of the systems the sidebar shows only whether the Traveller tools are there: an edit of a
        // system that leaves that alone leaves the list as it is.
        if (change.containsAny({UniverseField::name, UniverseField::factions}) ||
            (change.containsAny({UniverseField::data}) &&
             sidebarUsesTravellerTechLevels(*context_.manager->current()) != showsTravellerTools_))
            rebuildSidebar();
        model_.universeChanged(change);
    });
}

void ControlView::currentUniverseReplaced() {
    bindUniverse();
    if (tracker_.update(context_.manager->current()->id())) model_.clearFactionSelection();
    rebuildSidebar();
    // A screen never outlives the universe object it was built on, even when the new object
    // has the same id (a restore over the open universe).
    screenIdentity_.clear();
    refreshDetail();
}

std::optional<Destination> ControlView::destinationOf(const QTreeWidgetItem* item) const {
    const QVariant index = item->data(0, kDestinationRole);
    if (!index.isValid()) return std::nullopt;
    return rowDestinations_[static_cast<std::size_t>(index.toInt())];
}

ControlView::RowKey ControlView::keyOf(const QTreeWidgetItem* item) const {
    RowKey key;
    if (!item) return key;
    key.destination = destinationOf(item);
    key.category = item->data(0, kCategoryRole).toString();
    key.section = item->data(0, kSectionRole).toBool() ? 2 : item->data(0, kToolsRole).toBool() ? 1 : 0;
    return key;
}

QTreeWidgetItem* ControlView::itemOf(const RowKey& key) const {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const RowKey other = keyOf(*it);
        if (other.destination == key.destination && other.category == key.category && other.section == key.section)
            return *it;
    }
    return nullptr;
}

void ControlView::rebuildSidebar() {
    const auto universe = context_.manager->current();
    title_->setText(universe->name());
    universeName_->setText(universe->name());
    universeButton_->setText(plainMenuText(displayedText(universe->name())));

    // The keyboard's place in the list and the list's scroll position survive the rebuild (a
    // group opened or closed, a faction renamed): the rows the user was looking at stay in place.
    const RowKey current = keyOf(tree_->currentItem());
    const int scrolled = tree_->verticalScrollBar()->value();
    rebuilding_ = true;
    tree_->clear();
    rowDestinations_.clear();
    auto addRow = [this](QTreeWidgetItem* parent, const std::string& label, const std::string& symbol,
                         const Destination& destination, const QColor& ink = QColor()) {
        auto* item = new QTreeWidgetItem(parent, {displayedText(label)});
        item->setIcon(0, Icons::icon(symbol, ink));
        item->setData(0, kDestinationRole, static_cast<int>(rowDestinations_.size()));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        rowDestinations_.push_back(destination);
        return item;
    };
    auto header = [this](const QString& text) {
        auto* item = new QTreeWidgetItem(tree_, {text});
        item->setFlags(Qt::ItemIsEnabled);
        QFont f = item->font(0);
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 0.85);
        item->setFont(0, f);
        item->setForeground(0, Theme::color(ThemeColor::smallTitle));
        return item;
    };

    QTreeWidgetItem* tools = header(tr("Tools"));
    showsTravellerTools_ = sidebarUsesTravellerTechLevels(*universe);
    const auto toolList = toolRows(showsTravellerTools_);
    for (const auto& row : toolList) addRow(tools, row.label, row.symbol, row.destination);
    tools->setData(0, kToolsRole, true);
    tools->setExpanded(true);

    QTreeWidgetItem* factions = header(tr("FACTIONS"));
    factions->setData(0, kSectionRole, true);
    for (const auto& group : factionGroups(universe->factions(), model_.expandedCategories())) {
        auto* item = new QTreeWidgetItem(factions, {toQString(group.title)});
        item->setIcon(0, Icons::icon(group.symbol));
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(0, kCategoryRole, toQString(group.category));
        QFont f = item->font(0);
        f.setBold(group.hasFactions);
        item->setFont(0, f);
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        for (const auto& row : group.rows) addRow(item, row.label, row.symbol, row.destination, toQColor(row.color));
        item->setExpanded(group.expanded);
    }
    for (const auto& row : factionFooterRows()) addRow(factions, row.label, row.symbol, row.destination);
    factions->setExpanded(model_.factionsSectionExpanded());
    if (QTreeWidgetItem* again = itemOf(current)) tree_->setCurrentItem(again, 0, QItemSelectionModel::NoUpdate);
    // Lay the rows out now, so that the scroll bar has its new range before it takes the old value.
    tree_->doItemsLayout();
    tree_->verticalScrollBar()->setValue(scrolled);
    rebuilding_ = false;
    markSelection();
    holdToolRows(toolList.size() + 2);
}

void ControlView::holdToolRows(std::size_t rows) {
    // At the window's smallest the tool rows (and the two section headers) still show without
    // scrolling, as far as the screen leaves room beside the roller, title, footer and menus.
    const int rowHeight = qMax(tree_->sizeHintForRow(0), fontMetrics().height() + 4);
    int wanted = static_cast<int>(rows) * rowHeight + 4;
    if (const QScreen* screen = this->screen()) wanted = qMin(wanted, screen->availableGeometry().height() - 340);
    tree_->setMinimumHeight(qMax(wanted, rowHeight * 4));
}

QTreeWidgetItem* ControlView::selectedItem() const {
    const auto& selection = model_.selection();
    if (!selection) return nullptr;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (destinationOf(*it) == *selection) return *it;
    return nullptr;
}

void ControlView::markSelection() {
    const bool wasRebuilding = rebuilding_;
    rebuilding_ = true;
    QTreeWidgetItem* selected = selectedItem();
    for (QTreeWidgetItem* item : tree_->selectedItems())
        if (item != selected) item->setSelected(false);
    if (selected) selected->setSelected(true);
    rebuilding_ = wasRebuilding;
}

void ControlView::showSelection(bool moveCurrent) {
    markSelection();
    QTreeWidgetItem* selected = selectedItem();
    if (!moveCurrent || !selected || tree_->currentItem() == selected) return;
    rebuilding_ = true;
    tree_->setCurrentItem(selected, 0, QItemSelectionModel::NoUpdate);
    rebuilding_ = false;
}

void ControlView::toggleGroup(QTreeWidgetItem* item) {
    // Group headers only expand and collapse their group; they never change the selection.
    const QString category = item->data(0, kCategoryRole).toString();
    if (!category.isEmpty()) {
        model_.toggleCategory(category.toStdString());
    } else if (item->data(0, kSectionRole).toBool()) {
        model_.setFactionsSectionExpanded(!model_.factionsSectionExpanded());
        item->setExpanded(model_.factionsSectionExpanded());
    }
    markSelection();
}

void ControlView::itemClicked(QTreeWidgetItem* item) {
    if (const auto destination = destinationOf(item)) {
        model_.select(*destination);
        return;
    }
    toggleGroup(item);
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QTreeWidgetItem* item = tree_->currentItem();
        if (activates && key->modifiers() == Qt::NoModifier && item) {
            itemClicked(item);  // Enter and Space do what a click does
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ControlView::refreshDetail() {
    // While a universe is read the tools wait: the detail area says which one, and the sidebar
    // takes no choice until it is open.
    const auto& opening = context_.manager->opening();
    tree_->setEnabled(!opening);
    universeButton_->setEnabled(!opening);
    const std::string identity = opening ? "opening:" + opening->id.toString()
                                         : model_.detailIdentity(context_.manager->current()->id());
    if (screen_ && identity == screenIdentity_) return;
    QWidget* fresh = opening ? new OpeningScreen(opening->name)
                     : context_.screens ? context_.screens->build(model_.selection())
                                        : DetailScreens().build(model_.selection());
    if (screen_) {
        detailLayout_->replaceWidget(screen_, fresh);
        // Later, not now: the replaced screen may be the one whose button opened another universe.
        screen_->hide();
        screen_->deleteLater();
    } else {
        detailLayout_->addWidget(fresh);
    }
    screen_ = fresh;
    screenIdentity_ = identity;
    keepFooterLastInTabChain();
}

void ControlView::keepFooterLastInTabChain() {
    // The chain is a ring through the window: the widget before the window is the last one.
    QWidget* window = this->window();
    QWidget* last = window->previousInFocusChain();
    while (last != window &&
           (last == universeButton_ || last == aboutButton_ || last->focusPolicy() == Qt::NoFocus))
        last = last->previousInFocusChain();
    if (last == window)
        return;
    // setTabOrder leaves the chain alone when the pair is in order already.
    QWidget::setTabOrder(last, universeButton_);
    QWidget::setTabOrder(universeButton_, aboutButton_);
}

}  // namespace orv
