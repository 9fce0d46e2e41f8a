/*
 * Shows a system's bodies as a fixed-width box, with counts and a disclosure button in a header
 * line above a scrolled list of rows. The constructor builds the parts that stay, and
 * setStarSystem then fills the two counts and replaces the list's content as a whole. open_ is the
 * one record of the disclosure: a click goes through setShowOtherWorlds, and refreshDisclosure
 * carries the flag to the button and the list. Neither path touches the other, so a new system
 * leaves the list open or closed as it was.
 */
#include "ui/systems/SystemWorldsView.h"

#include "core/systems/SystemWorldsSummary.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/app/ShownTexts.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace orv {

namespace {

// Plain text keeps a name containing < or & from being taken for markup, which QLabel would
// otherwise try to detect.
QLabel* make(QWidget* parent, const QFont& font, const QString& text, bool dimmed = false) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    if (dimmed)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Sized in pixels because the row's height is a fixed 17 pixels; a point size would grow with the
// screen's resolution and be cut off.
QFont rowFont() {
    QFont font;
    font.setPixelSize(12);
    return font;
}

QWidget* worldRow(const SystemWorldRow& row, QWidget* parent) {
    // 17 points a row and one for its divider: the 18 a row the list's height counts.
    auto* widget = new QWidget(parent);
    widget->setFixedHeight(17);
    auto* layout = new QHBoxLayout(widget);
    // The indent moves the whole row, orbit column included: the right-aligned orbit ends at 34
    // for a planet and at 50 for a satellite.
    layout->setContentsMargins(row.satellite ? 16 : 0, 0, 0, 0);
    layout->setSpacing(6);
    const QFont font = rowFont();
    auto* orbit = make(widget, textStyle::mono(font), toQString(row.orbit), row.satellite);
    orbit->setFixedWidth(34);
    orbit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(orbit);
    if (row.mainWorld) {
        auto* mark = new QLabel(widget);
        mark->setPixmap(Icons::icon("smallcircle.fill.circle").pixmap(9, 9));
        mark->setToolTip(QObject::tr("Main world"));
        layout->addWidget(mark);
    }
    QFont nameFont = font;
    nameFont.setBold(row.boldName);
    auto* name = make(widget, nameFont, toQString(row.name));
    name->setMinimumWidth(20);
    // Ignored keeps the text's length out of the row's width, so a long name is cut short instead
    // of pushing the population and profile out of the box. The tool tip still gives it in full.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name->setToolTip(toQString(row.name));
    layout->addWidget(name, 1);
    // An absent population adds neither icon nor number, and the name's stretch takes up the room.
    if (row.population) {
        QFont footnote = font;
        footnote.setPixelSize(11);
        auto* icon = new QLabel(widget);
        icon->setPixmap(
            Icons::icon("figure.stand", widget->palette().color(QPalette::PlaceholderText)).pixmap(11, 11));
        layout->addWidget(icon);
        layout->addWidget(make(widget, footnote, toQString(*row.population), true));
    }
    layout->addSpacing(4);
    QFont subheadline = font;
    subheadline.setPixelSize(13);
    layout->addWidget(make(widget, textStyle::mono(subheadline), toQString(row.profile), true));
    return widget;
}

}  // namespace

// The box is viewWidth + 10 wide and its side margins take 5 each, so a viewWidth of 300 gives a
// box of 310 and a list of 300.
SystemWorldsView::SystemWorldsView(bool showOtherWorlds, const StarSystem& system, int viewWidth,
                                   int maxHeight, bool compact, QWidget* parent)
    : QWidget(parent),
      viewWidth_(viewWidth),
      maxHeight_(maxHeight),
      compact_(compact),
      open_(showOtherWorlds),
      disclosure_(new QToolButton(this)),
      bodies_(make(this, font(), {}, true)),
      population_(make(this, font(), {}, true)),
      list_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("systemWorlds"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->setSpacing(2);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    disclosure_->setAutoRaise(true);
    disclosure_->setObjectName(QStringLiteral("worldsDisclosure"));
    connect(disclosure_, &QToolButton::clicked, this, [this] { setShowOtherWorlds(!open_); });
    header->addWidget(disclosure_);
    header->addWidget(make(this, textStyle::bold(font()), tr("Worlds:")));
    header->addWidget(bodies_);
    header->addWidget(population_);
    header->addStretch(1);
    layout->addLayout(header);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->viewport()->setAutoFillBackground(false);
    layout->addWidget(list_);
    setFixedWidth(viewWidth + 10);
    setStarSystem(system);
    // Called directly because open_ already holds the starting state: setShowOtherWorlds would
    // return at once, and building the box should not emit a change.
    refreshDisclosure();
}

void SystemWorldsView::setStarSystem(const StarSystem& system) {
    const SystemWorldsSummary summary = systemWorldsSummary(system, compact_);
    bodies_->setText(toQString(summary.bodies));
    population_->setText(toQString(summary.population));
    // Has no parent until setWidget below, which hands it to the scroll area and deletes the
    // content shown before, so no pointer to an old row may be kept.
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const SystemWorldsSection& section : summary.sections) {
        if (section.header) {
            // The gap sets a companion's header apart from the rows above it; a section without a
            // header gets neither.
            if (section.companion)
                rows->addSpacing(4);
            QFont caption = textStyle::caption();
            caption.setBold(true);
            auto* header = make(content, caption, toQString(*section.header), true);
            header->setFixedHeight(18);
            rows->addWidget(header);
        }
        for (const SystemWorldRow& row : section.rows) {
            rows->addWidget(worldRow(row, content));
            auto* divider = new QFrame(content);
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setForegroundRole(QPalette::Mid);
            divider->setFixedHeight(1);
            rows->addWidget(divider);
        }
    }
    rows->addStretch(1);
    // 10 narrower than the list, which leaves room at the right for the vertical scroll bar. The
    // horizontal bar is off, so anything wider could not be reached.
    content->setFixedWidth(viewWidth_ - 10);
    list_->setWidget(content);
    // The companions' headers stand 4 points lower than the rows' measure counts: a list that
    // fits gets the height it needs instead of a scroll bar.
    const int fits = std::min(maxHeight_, content->sizeHint().height());
    // Four rows and a companion's header need 5 × 18 + 4 = 94. With a maximum of 200 and a measure
    // of 90, fits is 94 and wins; content of 260 gives a fits of 200, and the list scrolls.
    list_->setFixedHeight(std::max(static_cast<int>(std::lround(summary.listHeight(maxHeight_))), fits));
}

// An unchanged value emits nothing, so a listener may set the same state back without a loop. The
// signal comes last, when the button and the list already agree with open_.
void SystemWorldsView::setShowOtherWorlds(bool open) {
    if (open == open_)
        return;
    open_ = open;
    refreshDisclosure();
    Q_EMIT showOtherWorldsChanged(open_);
}

void SystemWorldsView::refreshDisclosure() {
    // The icon shows the present state, while the tool tip names what a click will do. The button
    // has no text, so the tool tip also serves as its accessible name.
    disclosure_->setIcon(Icons::icon(open_ ? "chevron.down.circle" : "chevron.forward.circle"));
    disclosure_->setToolTip(open_ ? tr("Hide the worlds") : tr("Show the worlds"));
    disclosure_->setAccessibleName(disclosure_->toolTip());
    list_->setVisible(open_);
}

QStringList SystemWorldsView::shownTexts() const {
    return shownLabelTexts(this);
}

void SystemWorldsView::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, ThemeColor::parameterBackground);
}

}  // namespace orv
