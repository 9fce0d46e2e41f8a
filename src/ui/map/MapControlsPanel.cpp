/*
 * Builds all rows of the map's control panel once and from then on changes only their check marks,
 * texts and visibility. Clicks write straight to the universe; refresh() goes the other way,
 * reading the universe and a fresh census, asking MapControlsRows which rows to show, and ending
 * in fitTo(), which sizes the panel to them. Only the two open flags of the folding sections
 * belong to the panel itself. The handlers that write to the universe do not call refresh(), so it
 * has to be called again after a change.
 */
#include "ui/map/MapControlsPanel.h"

#include "core/map/scene/LabelCategoryMenu.h"
#include "core/map/scene/MapControlsRows.h"
#include "core/map/scene/TradeCodeFilterMenu.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/map/FactionFilterRow.h"
#include "ui/map/FilterMenuButton.h"
#include "ui/map/TradeCodeFilterRow.h"
#include "ui/systems/TextStyles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// The least width; fitTo() goes beyond it when the labels need more.
constexpr int kPanelWidth = 165;
constexpr int kPadding = 10;

// Makes a header without icon or accessible name; refreshHeaders() supplies both, since they
// depend on whether the section is open. The button is not checkable because the open state lives
// in the panel's flags.
QToolButton* sectionHeader(const QString& title, QWidget* parent) {
    auto* header = new QToolButton(parent);
    header->setText(title);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setAutoRaise(true);
    header->setFocusPolicy(Qt::StrongFocus);
    header->setCheckable(false);
    return header;
}

}  // namespace

// search_ and clear_ are created as children of content_, so content_ must be declared before them
// in the class. The calls at the end touch nearly every widget, so new rows have to be built
// before them.
MapControlsPanel::MapControlsPanel(VelmariUniverse& universe, std::function<TradeCodeCensus()> census,
                                   QWidget* parent)
    : QFrame(parent),
      universe_(universe),
      census_(std::move(census)),
      scroll_(new QScrollArea(this)),
      content_(new QWidget),
      search_(new QLineEdit(content_)),
      clear_(new QToolButton(content_)) {
    setObjectName(QStringLiteral("mapControls"));
    setFont(textStyle::callout());
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    scroll_->setFrameShape(QFrame::NoFrame);
    // No sideways scrolling is needed, as fitTo() makes the panel as wide as the content's
    // minimum.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    frame->addWidget(scroll_);

    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    rows->setSpacing(8);

    // 1. Search.
    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(6);
    auto* glass = new QLabel(content_);
    glass->setPixmap(
        Icons::icon("magnifyingglass", palette().color(QPalette::PlaceholderText)).pixmap(14, 14));
    searchRow->addWidget(glass);
    search_->setPlaceholderText(tr("Search systems"));
    search_->setFrame(false);
    search_->setAccessibleName(tr("Search systems"));
    search_->setMinimumWidth(40);
    searchRow->addWidget(search_, 1);
    clear_->setIcon(Icons::icon("xmark.circle.fill", palette().color(QPalette::PlaceholderText)));
    clear_->setAutoRaise(true);
    clear_->setToolTip(tr("Clear the search"));
    clear_->setAccessibleName(clear_->toolTip());
    // Hidden by hand, since the field starts empty and textChanged comes only with a change.
    clear_->setVisible(false);
    searchRow->addWidget(clear_);
    rows->addLayout(searchRow);
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { clear_->setVisible(!text.isEmpty()); });
    // Typing alone searches nothing; Return submits the text as it stands, even when it is empty.
    connect(search_, &QLineEdit::returnPressed, this, [this] { Q_EMIT searchSubmitted(search_->text()); });
    connect(clear_, &QToolButton::clicked, this, [this] {
        // Emptying the field hides this button through textChanged, so the focus is moved to the
        // field. No search is submitted.
        search_->clear();
        search_->setFocus();
    });

    // 2. View mode, as a segmented control.
    auto* modes = new QHBoxLayout;
    modes->setSpacing(0);
    auto* group = new QButtonGroup(this);
    // Clicking the mode already shown leaves its button checked, so there is no state without a
    // mode.
    group->setExclusive(true);
    for (MapViewMode mode : kMapViewModes) {
        auto* button = new QPushButton(toQString(mapViewModeTitle(mode)), content_);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        group->addButton(button);
        modes->addWidget(button, 1);
        modes_[mode] = button;
        // Uses clicked rather than toggled: toggled would also come from the button being released
        // and would set the old mode.
        connect(button, &QPushButton::clicked, this, [this, mode] { universe_.setMapViewMode(mode); });
    }
    rows->addLayout(modes);

    // 3. The Map Controls section.
    mainHeader_ = sectionHeader(tr("Map Controls"), content_);
    connect(mainHeader_, &QToolButton::clicked, this, [this] { setMainOpen(!mainOpen_); });
    rows->addWidget(mainHeader_);
    mainSection_ = new QWidget(content_);
    auto* main = new QVBoxLayout(mainSection_);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(8);
    // Switches added with an empty title get their text from MapControlsRows in refresh().
    addSwitch(MapSwitch::rutters, {}, main);
    addSwitch(MapSwitch::routeDistances, tr("Distances"), main, 16);
    addSwitch(MapSwitch::nebulae, tr("Nebulae"), main);
    addSwitch(MapSwitch::regions, tr("Regions"), main);
    addSwitch(MapSwitch::labels, tr("Labels"), main);
    categories_ = new FilterMenuButton("tag.fill", mainSection_);
    categories_->setFill([this](QMenu& menu) {
        connect(menu.addAction(tr("All categories")), &QAction::triggered, this,
                [this] { showAllLabelCategories(universe_); });
        menu.addSection(tr("Categories"));
        // The loop binds to a data member of the temporary, which keeps the temporary alive until
        // the loop ends; an accessor returning a reference would not give that before C++23.
        for (const auto& toggle : LabelCategoryMenu::of(universe_).toggles) {
            QAction* action = menu.addAction(plainMenuText(toQString(toggle.title)));
            action->setCheckable(true);
            // Checked before connecting, so that filling the menu does not write the categories
            // back.
            action->setChecked(toggle.shown);
            connect(action, &QAction::toggled, this, [this, category = toggle.category](bool on) {
                setLabelCategoryShown(universe_, category, on);
            });
        }
    });
    main->addWidget(categories_);
    gridCode_ = new QCheckBox(tr("Grid code in locations"), mainSection_);
    gridCode_->setToolTip(QString::fromUtf8(kGridCodeHelp));
    connect(gridCode_, &QCheckBox::toggled, this,
            [this](bool on) { universe_.setLocationShowsSectorCode(on); });
    main->addWidget(gridCode_);
    addSwitch(MapSwitch::surveyedData, tr("Surveyed data"), main);
    tradeCodes_ = new TradeCodeFilterRow(universe_, census_, mainSection_);
    main->addWidget(tradeCodes_);

    // Referee view: the Awareness section, then the faction filter.
    awarenessGroup_ = new QWidget(mainSection_);
    auto* awareness = new QVBoxLayout(awarenessGroup_);
    awareness->setContentsMargins(0, 0, 0, 0);
    awareness->setSpacing(8);
    awarenessHeader_ = sectionHeader(tr("Awareness"), awarenessGroup_);
    connect(awarenessHeader_, &QToolButton::clicked, this, [this] { setAwarenessOpen(!awarenessOpen_); });
    awareness->addWidget(awarenessHeader_);
    // Holds only the three switches. The divider and the faction filter below are added to the
    // group instead, so folding Awareness leaves them in view.
    awarenessSection_ = new QWidget(awarenessGroup_);
    auto* groups = new QVBoxLayout(awarenessSection_);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(8);
    addSwitch(MapSwitch::velmaris, {}, groups);
    addSwitch(MapSwitch::sathar, {}, groups);
    addSwitch(MapSwitch::other, {}, groups);
    awareness->addWidget(awarenessSection_);
    factionDivider_ = new QFrame(awarenessGroup_);
    factionDivider_->setFrameShape(QFrame::HLine);
    factionDivider_->setFrameShadow(QFrame::Plain);
    factionDivider_->setForegroundRole(QPalette::Mid);
    awareness->addWidget(factionDivider_);
    factions_ = new FactionFilterRow(universe_, awarenessGroup_);
    awareness->addWidget(factions_);
    main->addWidget(awarenessGroup_);
    rows->addWidget(mainSection_);
    rows->addStretch(1);
    // content_ was made without a parent; from here the scroll area owns it. Its layout is already
    // in place, as setWidget() expects.
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(false);  // the scroll area turns it on; the panel's colour shows through

    // Headers come before refresh() here and in the open setters, because refresh() measures the
    // panel and the icons count towards its size.
    refreshHeaders();
    refresh();
}

// Adds a check box that writes one map switch and files it in switches_, where refresh() finds it.
// The layout must already sit on a widget, which becomes the box's parent. Each switch may be
// added only once: a second box would replace the first in switches_, and the first would no
// longer follow the universe.
QCheckBox* MapControlsPanel::addSwitch(MapSwitch which, const QString& title, QVBoxLayout* layout,
                                       int indent) {
    auto* box = new QCheckBox(title, layout->parentWidget());
    connect(box, &QCheckBox::toggled, this, [this, which](bool on) { universe_.setMapSwitch(which, on); });
    // The margin needs a row layout of its own. When the box is hidden that row counts as empty,
    // so it leaves no gap.
    if (indent > 0) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(indent, 0, 0, 0);
        row->addWidget(box);
        layout->addLayout(row);
    } else {
        layout->addWidget(box);
    }
    switches_[which] = box;
    return box;
}

// Throws if `mode` is not among kMapViewModes, since only those got a button.
QPushButton* MapControlsPanel::viewModeButton(MapViewMode mode) const {
    return modes_.at(mode);
}

// Folding is only a change of visibility, so refresh() does the work and resizes the panel at
// once.
void MapControlsPanel::setMainOpen(bool open) {
    mainOpen_ = open;
    refreshHeaders();
    refresh();
}

void MapControlsPanel::setAwarenessOpen(bool open) {
    awarenessOpen_ = open;
    refreshHeaders();
    refresh();
}

void MapControlsPanel::refreshHeaders() {
    const QColor dim = palette().color(QPalette::PlaceholderText);
    mainHeader_->setIcon(Icons::icon(mainOpen_ ? "chevron.up" : "chevron.down", dim));
    awarenessHeader_->setIcon(Icons::icon(awarenessOpen_ ? "chevron.up" : "chevron.down", dim));
    // The spoken name tells what a click will do, so it changes along with the arrow.
    mainHeader_->setAccessibleName(mainOpen_ ? tr("Hide the map controls") : tr("Show the map controls"));
    awarenessHeader_->setAccessibleName(awarenessOpen_ ? tr("Hide the awareness switches")
                                                       : tr("Show the awareness switches"));
}

// Brings every row in line with the universe. It may be called at any time, since it writes
// nothing back, and it needs all the switches it names to exist: at() throws for one that was
// never added.
void MapControlsPanel::refresh() {
    // Taken once and passed on, so that the choice of rows and the trade code row work from the
    // same counts.
    const TradeCodeCensus census = census_();
    const MapControlsRows rows = MapControlsRows::of(universe_, census);
    for (const auto& [mode, button] : modes_) {
        const QSignalBlocker block(button);
        // Qt refuses to uncheck the current button of an exclusive group; checking another one
        // releases it. The order of the loop therefore does not matter.
        button->setChecked(universe_.mapViewMode() == mode);
    }
    for (const auto& [which, box] : switches_) {
        // Without the blocker setChecked() would emit toggled, and the handler would write to the
        // universe in the middle of reading it.
        const QSignalBlocker block(box);
        box->setChecked(universe_.mapSwitch(which));
    }
    {
        const QSignalBlocker block(gridCode_);
        gridCode_->setChecked(universe_.locationShowsSectorCode());
    }
    switches_.at(MapSwitch::rutters)->setText(toQString(rows.ruttersTitle));
    switches_.at(MapSwitch::velmaris)->setText(toQString(rows.velmarisTitle));
    switches_.at(MapSwitch::sathar)->setText(toQString(rows.satharTitle));
    switches_.at(MapSwitch::other)->setText(toQString(rows.otherTitle));

    // Hiding the section hides all rows inside it, whatever their own flags. Those are still set
    // below, so the right rows appear when it opens again.
    mainSection_->setVisible(mainOpen_);
    switches_.at(MapSwitch::routeDistances)->setVisible(rows.distances);
    categories_->setVisible(rows.labelCategories);
    // Hidden filter rows are not brought up to date; this is enough because the refresh that shows
    // one also fills it. The same holds for the trade codes and the factions.
    if (rows.labelCategories)
        categories_->setSummary(toQString(LabelCategoryMenu::of(universe_).label));
    gridCode_->setVisible(rows.gridCode);
    tradeCodes_->setVisible(rows.tradeCodes);
    if (rows.tradeCodes)
        tradeCodes_->refresh(census);
    awarenessGroup_->setVisible(rows.awareness);
    awarenessSection_->setVisible(awarenessOpen_);
    factionDivider_->setVisible(rows.factionFilter);
    factions_->setVisible(rows.factionFilter);
    if (rows.factionFilter)
        factions_->refresh();
    // Comes last, as the size depends on all texts and rows set above. The height limit is the one
    // last given to fitTo().
    fitTo(maxHeight_);
}

// Sizes the panel to its rows, up to `maxHeight`, beyond which the content scrolls. Rows wanting
// 420 under a limit of 300 give a height of 300; rows wanting 200 give 200. The floor of 40 wins
// over a smaller limit, so 20 still gives 40. When the content scrolls, 14 pixels are added for
// the scroll bar: a minimum width of 160 gives 174 then, and 165 otherwise.
void MapControlsPanel::fitTo(int maxHeight) {
    maxHeight_ = maxHeight;
    // Rows just shown or hidden: measure now, not after the layouts' next turn.
    // (A layout caches its items' size hints until they report a change themselves.)
    for (QWidget* widget : content_->findChildren<QWidget*>())
        if (widget->layout())
            widget->updateGeometry();
    // Drops the sizes the outer layout has cached, so that the hint read below counts the rows as
    // they are now.
    content_->layout()->invalidate();
    content_->adjustSize();
    const QSize wanted = content_->sizeHint();
    // As wide as the toggles' labels need when the user's font makes them wider than usual.
    const int width =
        std::max(kPanelWidth, content_->minimumSizeHint().width() + (wanted.height() > maxHeight ? 14 : 0));
    const int height = std::max(std::min(wanted.height(), maxHeight), 40);
    // Also true when only the width differs, so heightChanged may come with the same height. A
    // receiver that calls fitTo() again with the same limit ends here, as the size then matches.
    if (size() != QSize(width, height)) {
        setFixedSize(width, height);
        Q_EMIT heightChanged();
    }
}

// Paints only the rounded background, without the base class's frame. The corners outside the path
// stay unpainted, and the colour is seen behind the rows because the viewport and content_ do not
// fill their own backgrounds.
void MapControlsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, Theme::color(ThemeColor::sidebarBackground));
}

}  // namespace orv
