#include "ui/app/ControlView.h"

#include "core/app/AppInformation.h"
#include "core/app/Sidebar.h"
#include "core/app/WindowCatalog.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/DetailScreens.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/RollerView.h"
#include "ui/app/SelectedRecordScreen.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kDestinationRole = Qt::UserRole;      // index into rowDestinations_
constexpr int kCategoryRole = Qt::UserRole + 1;     // a faction group's category
constexpr int kSectionRole = Qt::UserRole + 2;      // the "FACTIONS" section
constexpr int kToolsRole = Qt::UserRole + 3;        // the "Tools" section, never collapsed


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
      title_(new QLabel),
      tree_(new QTreeWidget),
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
    title_->setFont(Theme::titleFont(14));
    title_->setContentsMargins(10, 6, 10, 6);
    title_->setTextFormat(Qt::PlainText);
    sidebarLayout->addWidget(title_);
    tree_->setHeaderHidden(true);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setIndentation(14);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setIconSize(QSize(16, 16));
    tree_->setPalette(sidebarPalette);
    sidebarLayout->addWidget(tree_, 1);
    sidebarLayout->addWidget(buildFooter());
    sidebar->setMinimumWidth(220);

    auto* detail = new QWidget;
    detailLayout_ = new QVBoxLayout(detail);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    splitter_->addWidget(sidebar);
    splitter_->addWidget(detail);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setCollapsible(1, false);
    splitter_->setSizes({240, 900});

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { itemClicked(item); });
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
            showSelection();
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
    });

    bindUniverse();
    rebuildSidebar();
    refreshDetail();
}

ControlView::~ControlView() = default;

QWidget* ControlView::buildFooter() {
    auto* footer = new QWidget;
    auto* layout = new QVBoxLayout(footer);
    layout->setSpacing(0);
    const QFont small = Theme::titleFont(10);

    universeButton_ = new QToolButton(footer);
    universeButton_->setObjectName(QStringLiteral("universeMenu"));
    universeButton_->setFont(small);
    universeButton_->setAutoRaise(true);
    universeButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    universeButton_->setIcon(Icons::icon("star.square.on.square.fill"));
    universeButton_->setPopupMode(QToolButton::InstantPopup);
    universeButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(universeButton_);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillUniverseMenu(menu); });
    universeButton_->setMenu(menu);
    layout->addWidget(universeButton_);
    layout->addSpacing(15);

    auto* divider = new QFrame(footer);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    auto* about = new QPushButton(footer);
    about->setObjectName(QStringLiteral("aboutButton"));
    about->setFlat(true);
    about->setCursor(Qt::PointingHandCursor);
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->setContentsMargins(0, 8, 0, 3);
    aboutLayout->setSpacing(3);
    auto* credit = new QLabel(tr("By %1").arg(toQString(AppInformation::makerName())), about);
    credit->setFont(Theme::titleFont(15));
    credit->setWordWrap(true);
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
    about->setMinimumHeight(credit->sizeHint().height() + version->sizeHint().height() + 14);
    for (auto* label : {credit, version}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(about, &QPushButton::clicked, this, [this] { context_.windows->open(windows::about); });
    layout->addWidget(about);
    return footer;
}

void ControlView::fillUniverseMenu(QMenu* menu) {
    menu->clear();
    for (const auto& row : menu_.universeRows()) {
        const Uuid id = row.header.id;
        if (row.isOpen) {
            QAction* open = menu->addAction(Icons::icon("checkmark"), plainMenuText(toQString(row.header.name)));
            connect(open, &QAction::triggered, this, [this, id] { menu_.switchTo(id); });
            continue;
        }
        QMenu* sub = menu->addMenu(plainMenuText(toQString(row.header.name)));
        connect(sub->addAction(plainMenuText(toQString(row.switchTitle))), &QAction::triggered, this, [this, id] { menu_.switchTo(id); });
        const auto header = row.header;
        connect(sub->addAction(plainMenuText(toQString(row.deleteTitle))), &QAction::triggered, this,
                [this, header] { menu_.deleteUniverse(header); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("New Universe…")), &QAction::triggered, this, [this] { menu_.newUniverse(); });
    connect(menu->addAction(tr("Rename…")), &QAction::triggered, this, [this] { menu_.renameUniverse(); });
    menu->addSeparator();
    connect(menu->addAction(tr("Backup Universe…")), &QAction::triggered, this, [this] { menu_.backupUniverse(); });
    connect(menu->addAction(tr("Restore Backup…")), &QAction::triggered, this, [this] { menu_.restoreBackup(); });
    menu->addSeparator();
    connect(menu->addAction(plainMenuText(toQString(menu_.deleteCurrentTitle()))), &QAction::triggered, this,
            [this] { menu_.deleteCurrentUniverse(); });
}

void ControlView::bindUniverse() {
    auto universe = context_.manager->current();
    universeConnection_ = universe->changed.connect([this](const UniverseChange& change) {
        if (change.containsAny({UniverseField::name, UniverseField::factions, UniverseField::data}))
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

void ControlView::rebuildSidebar() {
    const auto universe = context_.manager->current();
    const QString name = toQString(universe->name());
    title_->setText(name);
    universeButton_->setText(plainMenuText(name));

    rebuilding_ = true;
    tree_->clear();
    rowDestinations_.clear();
    auto addRow = [this](QTreeWidgetItem* parent, const std::string& label, const std::string& symbol,
                         const Destination& destination, const QColor& ink = QColor()) {
        auto* item = new QTreeWidgetItem(parent, {toQString(label)});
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
    for (const auto& row : toolRows(sidebarUsesTravellerTechLevels(*universe)))
        addRow(tools, row.label, row.symbol, row.destination);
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
    rebuilding_ = false;
    showSelection();
}

void ControlView::showSelection() {
    rebuilding_ = true;
    tree_->clearSelection();
    const auto& selection = model_.selection();
    if (selection) {
        for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
            const QVariant index = (*it)->data(0, kDestinationRole);
            if (index.isValid() && rowDestinations_[static_cast<std::size_t>(index.toInt())] == *selection) {
                (*it)->setSelected(true);
                tree_->setCurrentItem(*it);
                break;
            }
        }
    }
    rebuilding_ = false;
}

void ControlView::itemClicked(QTreeWidgetItem* item) {
    const QVariant index = item->data(0, kDestinationRole);
    if (index.isValid()) {
        model_.select(rowDestinations_[static_cast<std::size_t>(index.toInt())]);
        return;
    }
    // Group headers only expand and collapse their group; they never change the selection.
    const QString category = item->data(0, kCategoryRole).toString();
    if (!category.isEmpty()) {
        model_.toggleCategory(category.toStdString());
    } else if (item->data(0, kSectionRole).toBool()) {
        model_.setFactionsSectionExpanded(!model_.factionsSectionExpanded());
        item->setExpanded(model_.factionsSectionExpanded());
    }
    showSelection();
}

void ControlView::refreshDetail() {
    const std::string identity = model_.detailIdentity(context_.manager->current()->id());
    if (screen_ && identity == screenIdentity_) return;
    QWidget* fresh = context_.screens ? context_.screens->build(model_.selection()) : DetailScreens().build(model_.selection());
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
}

}  // namespace orv
