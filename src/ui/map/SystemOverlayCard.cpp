/*
 * Shows one system in a card of fixed base width: a header with titles and buttons, above a
 * scrolling body. The constructor makes the lasting widgets once and leaves the content to
 * setHex(), which fills the header, has fillMainWorldSection() rebuild the top of the body, and
 * ends in fitTo(). That method measures the content and sets the card's size within the height
 * last allowed by the owner. It also runs when the worlds list opens or closes, and heightChanged
 * tells the owner to place the card again.
 */
#include "ui/map/SystemOverlayCard.h"

#include "core/app/WindowCatalog.h"
#include "core/map/scene/SystemCardContent.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/systems/Chip.h"
#include "ui/systems/ChipButton.h"
#include "ui/systems/StarSystemView.h"
#include "ui/systems/SystemWorldsView.h"
#include "ui/systems/TextStyles.h"
#include "ui/systems/WikiLookup.h"

#include <QClipboard>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// The card grows with its content up to this height and then scrolls, even where the area has more
// room.
constexpr int kMaxHeight = 570;
// Between the card's edge and its content: the summary boxes (width − 32, plus their own insets
// of 5 on each side) fill the content's width.
constexpr int kPadding = 11;

QLabel* text(QWidget* parent, const QFont& font, const QString& value, bool selectable = false) {
    auto* label = new QLabel(value, parent);
    label->setFont(font);
    // Names and notes are data: without this, QLabel would guess the format and could read angle
    // brackets as markup.
    label->setTextFormat(Qt::PlainText);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The colour is read when the label is made. Captions belong to the main world section, so each
// rebuild reads it afresh.
QLabel* caption(QWidget* parent, const QString& value) {
    QLabel* label = text(parent, textStyle::mono(textStyle::caption()), value);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::smallTitle));
    label->setPalette(palette);
    return label;
}

// The button shows only an icon, so the help text also serves as its accessible name.
QToolButton* headerButton(QWidget* parent, std::string_view symbol, int size, const QString& help) {
    auto* button = new QToolButton(parent);
    button->setIcon(Icons::icon(symbol, parent->palette().color(QPalette::PlaceholderText)));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

}  // namespace

SystemOverlayCard::SystemOverlayCard(const AppContext& context, const VelmariUniverse& universe,
                                     const HexData& hex, MapViewMode mode, std::function<void()> onClose,
                                     int width, QWidget* parent)
    : QFrame(parent),
      context_(context),
      universe_(universe),
      hex_(hex),
      mode_(mode),
      onClose_(std::move(onClose)),
      width_(width) {
    setObjectName(QStringLiteral("systemCard"));
    setFixedWidth(width);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 84));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 0);
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(5);
    title_ = text(this, textStyle::title(1.25), {}, true);
    title_->setWordWrap(true);
    location_ = text(this, textStyle::mono(textStyle::caption()), {}, true);
    titles->addWidget(title_);
    titles->addWidget(location_);
    header->addLayout(titles, 1);
    travel_ = headerButton(this, "timer", 16, QString::fromUtf8(kCardTravelHelp));
    // Gets its help in setHex(), which hides the button for a system without any.
    wiki_ = headerButton(this, "book", 16, {});
    worldInfo_ = headerButton(this, "questionmark.circle.fill", 22, tr("World Info"));
    copy_ = headerButton(this, "doc.on.doc", 16, QString::fromUtf8(kCardCopyHelp));
    close_ = headerButton(this, "xmark.circle.fill", 22, tr("Close"));
    worldInfo_->setToolTip({});  // these two carry no hover help, only their names
    close_->setToolTip({});
    for (QToolButton* button : {travel_, wiki_, worldInfo_, copy_, close_})
        header->addWidget(button, 0, Qt::AlignTop);
    layout->addLayout(header);

    // These handlers read hex_ at the time of the click, so they follow setHex() without being
    // connected again.
    connect(travel_, &QToolButton::clicked, this, [this] {
        if (context_.windows)
            context_.windows->open(windows::systemTravel, hex_.coordinates);
    });
    connect(wiki_, &QToolButton::clicked, this, [this] { lookUpInWiki(context_, hex_.starSystem.name); });
    connect(worldInfo_, &QToolButton::clicked, this, [this] {
        if (context_.windows)
            context_.windows->open(windows::worldInfo, WorldInfoTarget{hex_.coordinates, std::nullopt});
    });
    connect(copy_, &QToolButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(toQString(mainWorldCopyText(universe_, hex_))); });
    // The card does not close itself: the owner's callback decides what happens to it.
    connect(close_, &QToolButton::clicked, this, [this] {
        if (onClose_)
            onClose_();
    });

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->viewport()->setAutoFillBackground(false);
    // Made without a parent, because setWidget() below hands it to the scroll area, which then
    // owns it.
    body_ = new QWidget;
    body_->setAutoFillBackground(false);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(8);
    const int boxWidth = width - 32;
    summary_ = new StarSystemView(hex_.starSystem, false, boxWidth, body_);
    worlds_ = new SystemWorldsView(false, hex_.starSystem, boxWidth, 900, true, body_);
    auto* divider = new QFrame(body_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Dark);
    // The main world section is inserted above this line later, at index 0.
    bodyLayout_->addWidget(divider);
    bodyLayout_->addWidget(summary_);
    bodyLayout_->addWidget(worlds_);
    bodyLayout_->addStretch(1);
    // For a width of 360 this is 360 − 22 = 338, which equals a summary box of 328 plus its insets
    // of 5 on each side.
    body_->setFixedWidth(width - 2 * kPadding);
    scroll_->setWidget(body_);
    body_->setAutoFillBackground(false);  // the scroll area turns it on; the card's colour shows through
    // The body keeps the size that fitTo() gives it. If the scroll area resized it, its height
    // would no longer tell how much room the content wants.
    scroll_->setWidgetResizable(false);
    layout->addWidget(scroll_, 1);
    // Opening or closing the list changes the body's height, so fit again within the last height
    // allowed.
    connect(worlds_, &SystemWorldsView::showOtherWorldsChanged, this, [this] { fitTo(maxHeight_); });

    // Has to come last: it uses the labels, buttons and views made above.
    setHex(hex_, mode_);
}

// Updates the card in place, for a changed system or view mode. The fit comes last because it
// measures what the lines before it show, hide and fill.
void SystemOverlayCard::setHex(const HexData& hex, MapViewMode mode) {
    hex_ = hex;
    mode_ = mode;
    const SystemCardContent card = SystemCardContent::of(universe_, hex_, mode_);
    title_->setText(toQString(card.title));
    location_->setText(toQString(card.location));
    travel_->setVisible(card.travelTimes);
    wiki_->setVisible(card.wikiHelp.has_value());
    if (card.wikiHelp) {
        wiki_->setToolTip(toQString(*card.wikiHelp));
        wiki_->setAccessibleName(wiki_->toolTip());
    }
    worldInfo_->setVisible(card.mainWorldButtons);
    copy_->setVisible(card.mainWorldButtons);
    fillMainWorldSection(card);
    summary_->setStarSystem(hex_.starSystem);
    worlds_->setStarSystem(hex_.starSystem);
    fitTo(maxHeight_);
}

// Builds the section anew each time instead of updating its labels, since which parts it has
// depends on the system.
void SystemOverlayCard::fillMainWorldSection(const SystemCardContent& card) {
    if (mainWorld_) {
        // Deletion waits for the event loop, so the old section is taken out of the layout and
        // hidden now; otherwise it would still be seen and measured.
        bodyLayout_->removeWidget(mainWorld_);
        mainWorld_->hide();
        mainWorld_->deleteLater();
    }
    // These pointers belong to the old section and would dangle once it is deleted.
    factionButtons_.clear();
    mainWorld_ = new QWidget(body_);
    auto* section = new QVBoxLayout(mainWorld_);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(5);
    const QFont body = font();
    const QFont mono = textStyle::mono(body);
    // Appends at the point of the call, so the order of the statements below is the order on the
    // card.
    auto wrapped = [&](const std::string& value) {
        QLabel* label = text(mainWorld_, body, toQString(value), true);
        label->setWordWrap(true);
        section->addWidget(label);
    };
    if (card.hexNotes)
        wrapped(*card.hexNotes);
    if (card.mainWorldCaption) {
        section->addWidget(caption(mainWorld_, tr("Main World")));
        section->addWidget(text(mainWorld_, textStyle::bold(mono), toQString(card.mainWorldName), true));
    }
    // The profile and the column header under it are present for each system; the other parts
    // appear only when the content has them.
    section->addWidget(text(mainWorld_, mono, toQString(card.profile), true));
    QLabel* columns =
        text(mainWorld_, textStyle::mono(textStyle::caption()), QString::fromUtf8(kCardColumnHeader));
    columns->setForegroundRole(QPalette::PlaceholderText);
    section->addWidget(columns);
    if (card.worldNotes)
        wrapped(*card.worldNotes);
    if (!card.tags.empty()) {
        section->addWidget(caption(mainWorld_, tr("World Tags")));
        auto* row = new QWidget(mainWorld_);
        auto* flow = new FlowLayout(row, 4);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const std::string& tag : card.tags)
            flow->addWidget(worldTagChip(toQString(tag), row));
        section->addWidget(row);
    }
    if (!card.factions.empty()) {
        section->addWidget(caption(mainWorld_, tr("Factions")));
        auto* row = new QWidget(mainWorld_);
        auto* flow = new FlowLayout(row, 4);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const FactionBadge& badge : card.factions) {
            ChipButton* button = factionBadgeButton(badge, row);
            // The id is copied into the slot, because the badge belongs to content that is gone by
            // the time of a click.
            connect(button, &ChipButton::clicked, this, [this, id = badge.id] {
                if (context_.windows)
                    context_.windows->open(windows::factionSummary, id);
            });
            flow->addWidget(button);
            // Kept for the Tab order below and for shownTexts().
            factionButtons_.push_back(button);
        }
        section->addWidget(row);
    }
    bodyLayout_->insertWidget(0, mainWorld_);
    // A widget made inside a card already shown stays hidden until the layout's queued show,
    // after the fit has measured the card without it: show it before the fit.
    mainWorld_->show();
    // Made after the rest of the card, the section would join the end of the Tab chain; it is
    // the first thing in the body.
    QWidget* previous = scroll_;
    // Each button is put after the one before it: with two factions the chain runs scroll area,
    // first badge, second badge. With none, the order stays as it was.
    for (ChipButton* button : factionButtons_) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

// Sizes the card to its content, up to the smaller of `maxHeight` and kMaxHeight. The limit is
// remembered, so that later changes of content can fit again without the owner.
void SystemOverlayCard::fitTo(int maxHeight) {
    maxHeight_ = maxHeight;
    // Sections just rebuilt, a list just opened: measure now, not after the layouts' next turn.
    // (A layout caches its items' size hints until they report a change themselves.)
    for (QWidget* widget : body_->findChildren<QWidget*>())
        if (widget->layout())
            widget->updateGeometry();
    body_->layout()->invalidate();
    // The body's width is fixed, so this settles its height, which is used below.
    body_->adjustSize();
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    // Wrapped texts (a long title, long notes) are as tall as the fixed width makes them.
    QLayoutItem* headerRow = layout()->itemAt(0);
    // Taken from width_, not the present width, which may include room for a scroll bar from the
    // last fit.
    const int inner = width_ - m.left() - m.right();
    const int header =
        headerRow->hasHeightForWidth() ? headerRow->heightForWidth(inner) : headerRow->sizeHint().height();
    const int wanted = m.top() + m.bottom() + header + layout()->spacing() + body_->height();
    // With margins of 11, a header of 50, spacing of 8 and a body of 600, the card wants 22 + 50 +
    // 8 + 600 = 680. A limit of 500 makes it 500 high and adds the scroll bar's width; a body of
    // 200 gives 280 and no bar. The header and margins, here 72, are kept even when the limit is
    // 0, so the card can be taller than allowed.
    const int height = std::max(std::min({wanted, kMaxHeight, maxHeight}), header + m.top() + m.bottom());
    // Content that scrolls gets a scroll bar beside it rather than under its right edge.
    const int width = width_ + (wanted > height ? scroll_->verticalScrollBar()->sizeHint().width() : 0);
    // Emitting only on a real change keeps the owner's placing, which calls fitTo() itself, from
    // going round without end. The size is set first, so listeners read the new one.
    if (size() != QSize(width, height)) {
        setFixedSize(width, height);
        Q_EMIT heightChanged();
    }
}

QString SystemOverlayCard::title() const {
    return title_->text();
}

// Texts come grouped by kind, not in reading order. Visibility is asked relative to the card, so
// the result does not depend on the card itself being shown, and an old section awaiting deletion
// is left out because it is hidden.
QStringList SystemOverlayCard::shownTexts() const {
    QStringList texts;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->isVisibleTo(this) && !label->text().isEmpty())
            texts << label->text();
    for (const Chip* chip : findChildren<Chip*>())
        if (chip->isVisibleTo(this))
            texts << chip->text();
    for (const ChipButton* chip : factionButtons_)
        texts << chip->text();
    return texts;
}

// Paints the rounded background that shows through the unfilled scroll area and body. The corners
// stay unpainted, so the drop shadow follows the rounded shape.
void SystemOverlayCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(path, Theme::color(ThemeColor::emerald));
}

}  // namespace orv
