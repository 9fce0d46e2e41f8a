/*
 * Builds the controls that float over the map and ties them to the session, the universe and the
 * canvas. A change of the universe enters through universeChanged(), which either touches the
 * "Fit" button alone or runs refresh(); from there control passes to refreshCard(), then place(),
 * then stack(). A change of selection goes straight to refreshCard(). The session's two callbacks
 * point back at this object, so the session has to be alive when the overlays are destroyed.
 */
#include "ui/map/StarMapOverlays.h"

#include "core/map/scene/MapSearch.h"
#include "core/map/scene/StarMapSession.h"
#include "core/map/scene/TradeCodeFilterMenu.h"
#include "ui/app/Icons.h"
#include "ui/app/SignalBridge.h"
#include "ui/map/MapControlsPanel.h"
#include "ui/map/SelectionSound.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/SystemOverlayCard.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

namespace orv {

namespace {

constexpr int kPanelMargin = 8;
constexpr int kFitMargin = 8;
constexpr int kCardMargin = 16;
// The least height the card must get below the panel; with less, it covers the panel instead.
constexpr int kCardMinimumHeight = 160;

}  // namespace

// session_ is initialised before panel_, so the census callback can be used as soon as the panel
// has it.
StarMapOverlays::StarMapOverlays(const AppContext& context, StarMapSession& session, QWidget* area,
                                 StarMapCanvas* canvas)
    : QObject(area),
      beep([] { QApplication::beep(); }),
      selectionSound([] { playSelectionSound(); }),
      context_(context),
      session_(session),
      area_(area),
      canvas_(canvas),
      panel_(new MapControlsPanel(
          session.universe(),
          [this] {
              return TradeCodeCensus::of(session_.index(), session_.universe().mapFilterTradeClasses());
          },
          area)),
      fit_(new QToolButton(area)) {
    fit_->setObjectName(QStringLiteral("fitButton"));
    fit_->setText(tr("Fit"));
    fit_->setIcon(Icons::icon("arrow.up.left.and.down.right.magnifyingglass"));
    fit_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fit_->setToolTip(tr("Show every visible system"));
    fit_->setFocusPolicy(Qt::StrongFocus);
    fit_->setAutoFillBackground(true);
    connect(fit_, &QToolButton::clicked, this, [this] { canvas_->animateToFit(); });

    connect(panel_, &MapControlsPanel::searchSubmitted, this, &StarMapOverlays::search);
    connect(panel_, &MapControlsPanel::heightChanged, this, &StarMapOverlays::place);
    auto* find = new QShortcut(QKeySequence::Find, area);
    connect(find, &QShortcut::activated, this, [this] {
        panel_->searchField()->setFocus(Qt::ShortcutFocusReason);
        panel_->searchField()->selectAll();
    });

    session_.onSelectionChanged = [this] { refreshCard(); };
    session_.onSystemPicked = [this] {
        if (selectionSound)
            selectionSound();
    };
    connectSignal(this, session_.universe().changed,
                  [this](const UniverseChange& change) { universeChanged(change); });
    // Installed once the panel and the button exist: adding a child to the area runs place(),
    // which uses both.
    area_->installEventFilter(this);
    // Where the card covers the panel (a narrow map), the one that holds the keyboard comes on top.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { stack(); });
    refresh();
}

StarMapOverlays::~StarMapOverlays() {
    session_.onSelectionChanged = nullptr;
    session_.onSystemPicked = nullptr;
}

// Does nothing over an empty state. A miss beeps and leaves the view and the selection as they
// were.
void StarMapOverlays::search(const QString& query) {
    if (session_.emptyState())
        return;
    // searchMap() is given only the session and the text, so the session must know the canvas's
    // present size first.
    session_.setViewSize(canvas_->width(), canvas_->height());
    const auto hit = searchMap(session_, query.toStdString());
    if (!hit) {
        if (beep)
            beep();
        return;
    }
    canvas_->animateTo(hit->transform);
    // Set as soon as the move starts, not when it ends.
    session_.setSelectedCoordinate(hit->coordinates);
}

void StarMapOverlays::universeChanged(const UniverseChange& change) {
    // Pan and zoom change only the transform, many times a second: only "Fit" follows them.
    const auto fields = change.fields();
    // The shortcut holds only for a transform changed alone; one that comes with another field
    // needs the full refresh.
    if (fields.size() == 1 && fields.front() == UniverseField::mapTransform) {
        fit_->setEnabled(session_.universe().mapTransform().has_value());
        return;
    }
    refresh();
    // Checked only when the filter itself changed, so a filter that finds nothing does not beep
    // again at each later edit.
    if (change.contains(UniverseField::mapFilterTradeClasses)) {
        const auto& filter = session_.universe().mapFilterTradeClasses();
        if (tradeFilterFindsNothing(TradeCodeCensus::of(session_.index(), filter), filter) && beep)
            beep();
    }
}

// Placing comes last, because the lines before it can change the size of the panel and the card.
void StarMapOverlays::refresh() {
    const bool empty = session_.emptyState().has_value();
    fit_->setVisible(!empty);
    fit_->setEnabled(session_.universe().mapTransform().has_value());
    panel_->refresh();
    refreshCard();
    place();
}

// Ends in one of three ways: no visible selected system removes the card, the same coordinates
// update it in place, and other coordinates replace it.
void StarMapOverlays::refreshCard() {
    const HexData* hex = session_.emptyState() ? nullptr : session_.selectedVisibleSystem();
    if (!hex) {
        if (card_) {
            // The card's own close button can lead here, so the card must outlive the click being
            // delivered: hide it now, delete it later.
            card_->hide();
            card_->deleteLater();
            card_ = nullptr;
        }
        return;
    }
    const MapViewMode mode = session_.universe().mapViewMode();
    if (card_ && card_->coordinates() == hex->coordinates) {
        card_->setHex(*hex, mode);
        return;
    }
    // Another system: a fresh card, its worlds list closed.
    if (card_) {
        // card_ still points at the old card while the new one is constructed, and the new child's
        // ChildAdded event runs place(), so the old one must not be deleted yet.
        card_->hide();
        card_->deleteLater();
    }
    card_ = new SystemOverlayCard(
        context_, session_.universe(), *hex, mode, [this] { session_.setSelectedCoordinate(std::nullopt); },
        360, area_);
    connect(card_, &SystemOverlayCard::heightChanged, this, &StarMapOverlays::place);
    // A child made after its parent was shown stays hidden until it is shown explicitly.
    card_->show();
    // The size the card took in its constructor was signalled before heightChanged was connected,
    // so place it here.
    place();
}

// The panel and the button are placed first, since the card's position is worked out from their
// geometry.
void StarMapOverlays::place() {
    const QRect area = area_->rect();
    panel_->fitTo(std::max(area.height() - 2 * kPanelMargin, 0));
    panel_->move(kPanelMargin, kPanelMargin);
    fit_->adjustSize();
    fit_->move(area.width() - fit_->width() - kFitMargin, kFitMargin);
    if (card_) {
        // Below "Fit", within the area; in a narrow area also below the panel, unless that
        // leaves the card too little room, when it covers the panel instead.
        int top = kFitMargin + fit_->height() + kFitMargin;
        // In an area 800 wide, a card 360 wide starts at 800 − 360 − 16 = 424, so the two fit side
        // by side if the panel's right edge is at 416 or less.
        const bool sideBySide =
            area.width() - card_->width() - kCardMargin >= panel_->geometry().right() + kPanelMargin;
        const int belowPanel = panel_->geometry().bottom() + kPanelMargin;
        // In an area 600 high with belowPanel at 408, 600 − 408 − 16 = 176 is enough and the card
        // goes below; at 428 only 156 is left and it covers the panel.
        if (!sideBySide && area.height() - belowPanel - kCardMargin >= kCardMinimumHeight)
            top = std::max(top, belowPanel);
        // A changed size emits heightChanged, which enters place() again; the nested call emits
        // only if the size differs once more.
        card_->fitTo(std::max(area.height() - top - kCardMargin, 0));
        card_->move(area.width() - card_->width() - kCardMargin,
                    area.height() - card_->height() - kCardMargin);
    }
    stack();
}

// From bottom to top: panel, "Fit", card. When the keyboard focus is inside the panel, the panel
// goes on top of both.
void StarMapOverlays::stack() {
    QWidget* focused = QApplication::focusWidget();
    const bool panelFocused = focused && panel_->isAncestorOf(focused);
    if (!panelFocused)
        panel_->raise();
    fit_->raise();
    if (card_)
        card_->raise();
    if (panelFocused)
        panel_->raise();
}

bool StarMapOverlays::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_) {
        // A new empty state is a new child, drawn over the overlays until they are raised again.
        if (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)
            place();
    }
    // The event is only observed, so the area still handles it. On a resize its rect() already
    // holds the new size.
    return QObject::eventFilter(watched, event);
}

}  // namespace orv
