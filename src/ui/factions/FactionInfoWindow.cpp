/*
 * Keeps the page of one faction in step with the universe. The constructor stacks a scroll area
 * holding the panel on top of a placeholder; refresh() looks the faction up by id, then either
 * rebuilds the panel or turns to the placeholder, and sets the title. Change notices lead back to
 * refresh(), and no pointer to the faction is kept between calls.
 */
#include "ui/factions/FactionInfoWindow.h"

#include "core/factions/editing/FactionSummary.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/factions/FactionInfoPanel.h"
#include "ui/systems/WikiLookup.h"

#include <QScrollArea>
#include <QStackedLayout>

namespace orv {

FactionInfoWindow::FactionInfoWindow(AppContext& context, const Uuid* factionID, QWidget* parent)
    : QWidget(parent), context_(context) {
    // The id is copied, so the caller's pointer need only be valid during construction.
    if (factionID)
        factionID_ = *factionID;
    stack_ = new QStackedLayout(this);
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    panel_ = new FactionInfoPanel;
    auto* padded = new QWidget;
    auto* paddedLayout = new QVBoxLayout(padded);
    paddedLayout->setContentsMargins(16, 16, 16, 16);
    paddedLayout->addWidget(panel_);
    paddedLayout->addStretch(1);
    scroll_->setWidget(padded);
    // Lets the padded page fill the viewport; the stretch under the panel takes up the spare
    // height.
    scroll_->setWidgetResizable(true);
    placeholder_ = new ContentUnavailableView(tr("No Faction"), "questionmark.circle", QString());
    stack_->addWidget(scroll_);
    stack_->addWidget(placeholder_);

    connect(panel_, &FactionInfoPanel::wikiLookupRequested, this, [this] {
        // Looked up again at the click, since the faction may have been renamed or removed by
        // then.
        const Faction* faction =
            factionID_ ? context_.manager->current()->find<Faction>(*factionID_) : nullptr;
        if (faction)
            lookUpInWiki(context_, faction->name);
    });
    // The faction itself, and the systems named at its hexes.
    connectSignal(this, context_.manager->current()->changed, [this](const UniverseChange& change) {
        // A change that touches only other factions does not rebuild the page.
        const bool faction = factionID_ && change.records(UniverseField::factions).touches(*factionID_);
        if (faction || change.containsAny({UniverseField::data, UniverseField::sectors,
                                           UniverseField::locationShowsSectorCode}))
            refresh();
    });
    refresh();
}

bool FactionInfoWindow::showsFaction() const {
    return stack_->currentWidget() == scroll_;
}

void FactionInfoWindow::refresh() {
    const VelmariUniverse& universe = *context_.manager->current();
    const Faction* faction = factionID_ ? universe.find<Faction>(*factionID_) : nullptr;
    if (faction) {
        panel_->show(FactionSummary::of(universe, *faction));
        stack_->setCurrentWidget(scroll_);
    } else {
        // The panel keeps its last page behind the placeholder, so showsFaction() goes by the
        // stack and not by the panel's contents.
        stack_->setCurrentWidget(placeholder_);
    }
    title_ = toQString(FactionSummary::windowTitle(faction));
    applyTitle();
}

void FactionInfoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The title is set again here because the widget may have been placed in its window only after
    // refresh() ran.
    applyTitle();
}

void FactionInfoWindow::applyTitle() {
    // window() returns the widget itself when nothing encloses it; then no title is set.
    if (window() != this)
        window()->setWindowTitle(title_);
}

}  // namespace orv
