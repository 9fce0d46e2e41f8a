/*
 * Fills a scroll area with statistics, built anew at construction and whenever the statistics
 * announce a change. rebuild() lays out the universe's figures and one group per sector,
 * lazyGroup() delays a group's content until it is opened, and figuresWidget() turns one region's
 * figures into text rows with nested faction and race groups. A rebuild discards the old widgets,
 * so the open groups are remembered by path-like keys in expanded_ and reopen themselves. Clicked
 * rows open other windows through the context's registry.
 */
#include "ui/systems/InformationScreen.h"

#include "core/app/WindowCatalog.h"
#include "core/systems/StatisticsFigures.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/systems/TextStyles.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// The list's text style (a little above the body size).
QFont listFont() {
    // A default QFont is the application's font, so a 10 point body size gives 11.5 points here.
    QFont font;
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return font;
}

QLabel* plain(const QString& text, QWidget* parent, const QFont& font = listFont(), bool dimmed = false) {
    auto* label = new QLabel(text, parent);
    // Without this, Qt would guess the format and draw a name that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::WindowText);  // also inside the row buttons
    if (dimmed)
        textStyle::makeSecondary(label);
    return label;
}

// One faction or race row: a button when it leads somewhere, every second row tinted.
class PresenceRow : public QAbstractButton {
public:
    PresenceRow(bool tinted, bool clickable, QWidget* parent) : QAbstractButton(parent), tinted_(tinted) {
        setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
        // A row that leads nowhere stays enabled too: disabling it would draw its labels in the
        // greyed colors of the palette.
        setEnabled(true);
        setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        clickable_ = clickable;
        layout_ = new QHBoxLayout(this);
        layout_->setContentsMargins(6, 3, 6, 3);
        layout_->setSpacing(6);
    }
    QHBoxLayout* row() const { return layout_; }
    QSize sizeHint() const override { return layout_->sizeHint(); }

protected:
    // Draws only translucent layers; the labels are child widgets and paint themselves on top. A
    // tinted row under the mouse gets both layers.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (tinted_) {
            QColor tint = palette().color(QPalette::WindowText);
            tint.setAlphaF(0.05f);
            painter.fillRect(rect(), tint);
        }
        if (clickable_ && (underMouse() || hasFocus())) {
            QColor hover = palette().color(QPalette::Highlight);
            // Focus outweighs hover: a focused row is filled at 0.25 whether or not the mouse is
            // over it, a merely hovered one at 0.12.
            hover.setAlphaF(hasFocus() ? 0.25f : 0.12f);
            painter.fillRect(rect(), hover);
        }
    }
    // The base class raises clicked() on the release, so holding the release back keeps a row
    // without a destination from clicking.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (clickable_)
            QAbstractButton::mouseReleaseEvent(event);
    }
    // paintEvent() asks underMouse(), so entering and leaving must each request a repaint for the
    // highlight to follow the pointer.
    void enterEvent(QEnterEvent* event) override {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    bool tinted_;
    bool clickable_ = false;
    QHBoxLayout* layout_;
};

// The color mark of a faction row. Its 10 pixels equal the icon width in the race rows, so the
// names start at the same offset in both lists.
class Dot : public QWidget {
public:
    Dot(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) { setFixedSize(10, 10); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(rect());
    }

private:
    QColor color_;
};

// Appends the two figures behind the name. The name label is added with stretch 1 and takes the
// spare width, which pushes these to the right edge.
void addCounts(QHBoxLayout* row, QWidget* parent, const std::string& worlds, const std::string& population) {
    auto* count = plain(toQString(worlds), parent, listFont(), true);
    // plain() turns wrapping on; the count has to stay on one line when a long name squeezes the
    // row.
    count->setWordWrap(false);
    row->addWidget(count);
    auto* figure = plain(toQString(population), parent, listFont(), true);
    // The same width in each row lines the population figures up as a right-aligned column.
    figure->setFixedWidth(60);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(figure);
}

// Wraps the content in a margin and takes it over as a child. The box itself has no parent yet, so
// the caller must hand it on to a layout or a section.
QWidget* indented(QWidget* content, int left = 18) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(left, 2, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(content);
    return box;
}

}  // namespace

// statistics_ is built from *universe_, so a current universe must exist and universe_ must stay
// declared before statistics_. The shared pointer keeps that universe alive as long as the screen,
// which does not switch to another one later.
InformationScreen::InformationScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(context.manager->current()),
      statistics_(*universe_),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("information"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The body follows the width of the viewport, so long labels wrap instead of running out to
    // the side.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_);
    connectSignal(this, statistics_.changed, [this] { rebuild(); });
    rebuild();
}

// Searches the live widgets, so a nested group is found only once its parent's content has been
// built. When several groups share a title, the first one found is returned. The pointer is good
// only until the next rebuild().
CollapsibleSection* InformationScreen::group(const QString& title) const {
    for (CollapsibleSection* section : scroll_->findChildren<CollapsibleSection*>())
        if (section->header()->text() == title)
            return section;
    return nullptr;
}

// Creates the section with its header alone. Expanding it records the key and runs `build` if
// there is no content yet; collapsing it erases only its own key, so nested groups keep theirs.
CollapsibleSection* InformationScreen::lazyGroup(const QString& title, const std::string& key, QFont font,
                                                 std::function<QWidget*()> build, QWidget* parent) {
    auto* section = new CollapsibleSection(title, parent);
    section->header()->setFont(font);
    connect(section, &CollapsibleSection::expandedChanged, this,
            [this, section, key, build = std::move(build)](bool expanded) {
                if (expanded) {
                    expanded_.insert(key);
                    // Reopening a group shows the widgets it already has; fresh figures come with
                    // the next rebuild().
                    if (!section->content())
                        section->setContent(indented(build()));
                } else {
                    expanded_.erase(key);
                }
            });
    // This must follow the connect above, because the handler is what builds the content. With
    // "sector/0,0" and "sector/0,0/A" remembered, opening the sector builds its subsector groups,
    // and group A then finds its own key here and opens as well.
    if (expanded_.contains(key))
        section->setExpanded(true);
    return section;
}

// `level` is the key of the enclosing region and prefixes the nested keys, so the factions of two
// regions open and close independently. The returned box has no parent yet.
QWidget* InformationScreen::figuresWidget(const RegionFigures& figures, const std::string& level) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        // Only the last row can be the trade codes: with five rows and the flag set, the row at
        // index 4 is dimmed.
        const bool trade = figures.lastRowIsTradeCodes && i + 1 == figures.rows.size();
        layout->addWidget(plain(toQString(figures.rows[i]), box, listFont(), trade));
    }
    if (!figures.factions.empty()) {
        // The builder runs when the group is opened, perhaps long after the figures passed in are
        // gone, so it captures its own copy.
        const auto rows = figures.factions;
        layout->addWidget(lazyGroup(
            toQString(figures.factionsTitle), level + "/factions", listFont(),
            [this, rows] {
                auto* list = new QWidget;
                auto* v = new QVBoxLayout(list);
                v->setContentsMargins(0, 0, 0, 0);
                v->setSpacing(0);
                for (const FactionPresenceRow& f : rows) {
                    auto* row = new PresenceRow(f.tinted, true, list);
                    // The button has no text of its own, as the name sits in a child label, so
                    // assistive tools need it set here.
                    row->setAccessibleName(toQString(f.name));
                    row->row()->addWidget(new Dot(Theme::factionColor(f.color), row));
                    row->row()->addWidget(plain(toQString(f.name), row), 1);
                    addCounts(row->row(), row, f.worlds, f.population);
                    // A click comes after this loop has ended, so the slot keeps a copy instead of
                    // the loop's reference.
                    const Faction faction = f.faction;
                    connect(row, &QAbstractButton::clicked, this, [this, faction] {
                        // The registry is optional; without one a click does nothing.
                        if (context_.windows)
                            context_.windows->open(windows::factionSummary, faction.id);
                    });
                    v->addWidget(row);
                }
                return list;
            },
            box));
    }
    if (!figures.races.empty()) {
        const auto rows = figures.races;
        layout->addWidget(lazyGroup(
            toQString(figures.racesTitle), level + "/races", listFont(),
            [this, rows] {
                auto* list = new QWidget;
                auto* v = new QVBoxLayout(list);
                v->setContentsMargins(0, 0, 0, 0);
                v->setSpacing(0);
                for (const RacePresenceRow& r : rows) {
                    // A race without a target gets a row with no focus, no hand cursor and no
                    // click handler.
                    auto* row = new PresenceRow(r.tinted, r.target.has_value(), list);
                    row->setAccessibleName(toQString(r.name));
                    auto* icon = new QLabel(row);
                    icon->setPixmap(Icons::icon("person.2.fill").pixmap(10, 10));
                    icon->setFixedWidth(10);
                    row->row()->addWidget(icon);
                    row->row()->addWidget(plain(toQString(r.name), row), 1);
                    addCounts(row->row(), row, r.worlds, r.population);
                    if (r.target) {
                        const WorldInfoTarget target = *r.target;
                        connect(row, &QAbstractButton::clicked, this, [this, target] {
                            if (context_.windows)
                                context_.windows->open(windows::worldInfo, target);
                        });
                    }
                    v->addWidget(row);
                }
                return list;
            },
            box));
    }
    return box;
}

// Builds a complete new body beside the old one and swaps it in at the end.
void InformationScreen::rebuild() {
    // Read before the swap, since replacing the body changes the range of the scroll bar.
    const int scrolled = scroll_->verticalScrollBar()->value();
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(4);

    auto* header =
        plain(toQString(universeSectionTitle(statistics_.universeName())), body, textStyle::title(1.4));
    header->setObjectName(QStringLiteral("universeTitle"));
    layout->addWidget(header);
    // The whole universe's figures walk every system: a worker counts them, the rest waits.
    if (const RegionStats* stats =
            context_.tasks ? statistics_.universeStatsIn(*context_.tasks) : &statistics_.universeStats()) {
        layout->addWidget(indented(figuresWidget(regionFigures(*stats), "universe"), 0));
    } else {
        // Reached only with a task runner, while its count is not ready; the direct call yields an
        // address, which is not null. The placeholder stays until a later rebuild() finds the
        // figures.
        auto* counting = plain(tr("Counting\u2026"), body, listFont());
        counting->setObjectName(QStringLiteral("counting"));
        layout->addWidget(indented(counting, 0));
    }

    for (const SectorInfo& sector : statistics_.sectors()) {
        const std::int64_t sx = sector.sectorX;
        const std::int64_t sy = sector.sectorY;
        // Made from the coordinates and not the title, so a renamed sector stays open. Sector -1,
        // 2 gives "sector/-1,2", its subsector C "sector/-1,2/C", and the factions there
        // "sector/-1,2/C/factions".
        const std::string key = "sector/" + std::to_string(sx) + "," + std::to_string(sy);
        layout->addWidget(lazyGroup(
            toQString(sectorGroupTitle(sector)), key, textStyle::bold(listFont()),
            [this, sx, sy, key] {
                auto* content = new QWidget;
                auto* v = new QVBoxLayout(content);
                v->setContentsMargins(0, 0, 0, 0);
                v->addWidget(figuresWidget(regionFigures(statistics_.sectorStats(sx, sy)), key));
                for (const std::string& letter : statistics_.subsectorLetters(sx, sy)) {
                    const std::string subKey = key + "/" + letter;
                    // Opening a sector creates the subsector headers without asking for their
                    // figures; each subsectorStats() call waits until that group opens, at once if
                    // its key is remembered.
                    v->addWidget(lazyGroup(
                        toQString(statistics_.subsectorName(sx, sy, letter)), subKey, listFont(),
                        [this, sx, sy, letter, subKey] {
                            return figuresWidget(regionFigures(statistics_.subsectorStats(sx, sy, letter)),
                                                 subKey);
                        },
                        content));
                }
                return content;
            },
            body));
    }
    // Takes up the spare height, so a short list stays at the top.
    layout->addStretch(1);
    // The scroll area owns the new body and deletes the previous one, so pointers to earlier
    // groups and rows are dead from here on.
    scroll_->setWidget(body);
    // setValue() clamps to the bar's range, so a position beyond the end of a shorter body lands
    // at its end.
    scroll_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace orv
