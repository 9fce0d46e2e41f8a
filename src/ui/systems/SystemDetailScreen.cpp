/*
 * Shows one system in full: a header with back and edit, and a scrolling body of notes, main
 * world, tags, factions, rutters, star summary and world list. The header and the scroll area live
 * as long as the screen, while the body is built anew by rebuild() and swapped in whole. Changes
 * of the universe lead to rebuild(), which computes the detail afresh and stops if it equals the
 * one on show. State that must outlive a body, such as the open world list and the scroll
 * position, is kept outside it.
 */
#include "ui/systems/SystemDetailScreen.h"

#include "core/systems/EditRoute.h"
#include "core/systems/SystemDetail.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/systems/Chip.h"
#include "ui/app/FlowLayout.h"
#include "ui/systems/NavigationHeader.h"
#include "ui/systems/StarSystemView.h"
#include "ui/systems/SystemWorldsView.h"
#include "ui/systems/TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orv {

namespace {

QLabel* label(const QString& text, const QFont& font, QWidget* parent, const QColor& color = QColor()) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The default QColor is invalid and means the inherited text colour; the palette is touched
    // just for a real colour.
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    return l;
}

// Derived from the widget's own text colour rather than a fixed grey, so it suits the palette in
// force when the body is built.
QColor secondary(const QWidget* widget) {
    return textStyle::secondary(widget->palette().color(QPalette::WindowText));
}

QLabel* sectionLabel(const QString& text, QWidget* parent) {
    auto* l =
        label(text, textStyle::mono(textStyle::caption()), parent, Theme::color(ThemeColor::smallTitle));
    // Undoes the mouse selection that label() turns on, as section titles are not content to copy.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

SystemDetailScreen::SystemDetailScreen(AppContext& context, std::shared_ptr<VelmariUniverse> universe,
                                       HexData initialHex, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(std::move(universe)),
      initialHex_(std::move(initialHex)),
      header_(new NavigationHeader(tr("Systems"), this)),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("systemDetail"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit_ = header_->addAction(tr("Edit"));
    edit_->setObjectName(QStringLiteral("edit"));
    // The route carries the id of the hex the screen was opened with, which rebuild() never
    // replaces.
    connect(edit_, &QPushButton::clicked, this, [this] { Q_EMIT editRequested(EditRoute{initialHex_.id}); });
    connect(header_, &NavigationHeader::backRequested, this, &SystemDetailScreen::backRequested);
    layout->addWidget(header_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Neither the viewport nor the body paints a background, so the sidebar colour filled in on
    // the screen shows through.
    scroll_->viewport()->setAutoFillBackground(false);
    layout->addWidget(scroll_, 1);

    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        // Any hex may rename a rutter's other end or change the scale of the location label.
        if (change.containsAny({UniverseField::data, UniverseField::factions, UniverseField::rutters,
                                UniverseField::sectors, UniverseField::locationShowsSectorCode}))
            rebuild();
    });
    rebuild();
}

QString SystemDetailScreen::title() const {
    return header_->title();
}

void SystemDetailScreen::rebuild() {
    SystemDetail detail = systemDetail(*universe_, initialHex_);
    // Most changes of the universe are to other systems: a body built from the same texts and
    // record is kept rather than made again.
    if (shownDetail_ == detail)
        return;
    header_->setTitle(toQString(detail.systemName));
    // Read before the swap and put back at the end, so an edit does not throw the reader to the
    // top. A value beyond the new range is clamped by the scroll bar.
    const int scrolled = scroll_->verticalScrollBar()->value();

    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(16, 12, 16, 12);
    auto* column = new QWidget(body);
    // The column has a fixed width and the stretch beside it takes the rest, so a wider window
    // adds space on the right instead of widening the text.
    column->setFixedWidth(kViewWidth);
    outer->addWidget(column, 0, Qt::AlignTop);
    outer->addStretch(1);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto* headerRow = new QHBoxLayout;
    auto* name = label(toQString(detail.systemName), textStyle::title(1.4), column);
    name->setObjectName(QStringLiteral("systemName"));
    headerRow->addWidget(name, 1);
    auto* location = label(toQString(detail.location), textStyle::mono(font()), column, secondary(this));
    // label() turns wrapping on; the location must stay on one line, and the name, which has the
    // stretch, wraps in the remaining width.
    location->setWordWrap(false);
    headerRow->addWidget(location, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->addLayout(headerRow);

    auto* section = new QVBoxLayout;
    section->setSpacing(5);
    // Optional parts are added with their section title or not at all, so an empty list leaves
    // neither a lone heading nor extra spacing.
    if (!detail.notes.empty())
        section->addWidget(label(toQString(detail.notes), font(), column));
    section->addWidget(sectionLabel(tr("Main World"), column));
    section->addWidget(
        label(toQString(detail.mainWorldName), textStyle::bold(textStyle::mono(font())), column));
    section->addWidget(label(toQString(detail.profileLine), textStyle::mono(font()), column));
    section->addWidget(
        label(toQString(kProfileLegend), textStyle::mono(textStyle::caption()), column, secondary(this)));
    if (!detail.mainWorldNotes.empty())
        section->addWidget(label(toQString(detail.mainWorldNotes), font(), column));
    if (!detail.tagNames.empty()) {
        section->addWidget(sectionLabel(tr("World Tags"), column));
        auto* tags = new QWidget(column);
        auto* flow = new FlowLayout(tags);
        for (const auto& tag : detail.tagNames)
            flow->addWidget(worldTagChip(toQString(tag), tags));
        section->addWidget(tags);
    }
    if (!detail.factions.empty()) {
        section->addWidget(sectionLabel(tr("Factions"), column));
        auto* badges = new QWidget(column);
        auto* flow = new FlowLayout(badges);
        for (const auto& badge : detail.factions)
            flow->addWidget(factionBadgeChip(badge, badges));
        section->addWidget(badges);
    }
    if (!detail.rutters.empty()) {
        section->addWidget(sectionLabel(toQString(detail.rutterTitle), column));
        auto* badges = new QWidget(column);
        auto* flow = new FlowLayout(badges);
        for (const auto& destination : detail.rutters)
            flow->addWidget(rutterBadgeChip(destination, badges));
        section->addWidget(badges);
    }
    stack->addLayout(section);

    auto* divider = new QFrame(column);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stack->addWidget(divider);

    // StarSystemView adds 10 to the width it is given, so passing kViewWidth - 10 makes the box
    // exactly as wide as the column.
    starSystem_ = new StarSystemView(detail.hex.starSystem, false, kViewWidth - 10, column);
    stack->addWidget(starSystem_);
    worlds_ = new SystemWorldsView(worldsOpen_, detail.hex.starSystem, kViewWidth - 10, 900, false, column);
    // The world list is recreated with each body, so its open state is stored in worldsOpen_ and
    // handed to the next one. The connection ends when the list is deleted along with its body.
    connect(worlds_, &SystemWorldsView::showOtherWorldsChanged, this,
            [this](bool open) { worldsOpen_ = open; });
    stack->addWidget(worlds_);
    stack->addStretch(1);

    // starSystem_ and worlds_ already point into the new body here, so they are not left pointing
    // at the widgets deleted by this call.
    scroll_->setWidget(body);  // deletes the previous body
    body_ = body;
    // Stored last, since the move empties detail and the code above still reads from it.
    shownDetail_ = std::move(detail);
    scroll_->verticalScrollBar()->setValue(scrolled);
}

QStringList SystemDetailScreen::shownTexts() const {
    QStringList texts;
    if (!body_)
        return texts;
    // Collects texts in the order of the widget tree, parents before their children, which need
    // not be the order on screen. Hidden labels count too: a system without a star description
    // adds an empty string.
    for (const QWidget* child : body_->findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(child))
            texts << l->text();
        else if (const auto* chip = qobject_cast<const Chip*>(child))
            texts << chip->text();
    }
    return texts;
}

const HexData& SystemDetailScreen::shownHex() const {
    // Looked up on each call, so the answer comes from the universe as it is now and not from the
    // body last built.
    return currentHex(*universe_, initialHex_);
}

}  // namespace orv
