/*
 * Connects the roster section to the campaign screen's session. It supplies the section's sources
 * and actions, makes the player rows, and carries out the header's commands, posting their outcome
 * as a message through the session. The session holds which player is expanded; the rows only
 * mirror it, through showExpanded(). Commands fetch the campaign and universe again at each call
 * instead of keeping pointers to them.
 */
#include "ui/campaign/CampaignRosterView.h"

#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignAlerts.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/RosterActions.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CampaignPlayerRow.h"
#include "ui/campaign/CampaignRosterSection.h"
#include "ui/campaign/NewPlayerSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {

CampaignRosterView::CampaignRosterView(AppContext& context, CampaignScreenSession& session, QWidget* parent)
    : QWidget(parent), context_(&context), session_(&session) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    CampaignRosterSection::Sources sources;
    sources.body = [this] { return session_->availability(); };
    sources.universe = [this] { return session_->campaignUniverse(); };
    CampaignRosterSection::Actions actions;
    actions.paySalaries = [this] { paySalaries(); };
    actions.addTrainingWeek = [this] { addTrainingWeek(); };
    actions.resetMarkers = [this] { resetMarkers(); };
    actions.addPlayer = [this] { addPlayer(); };
    actions.makeRow = [this](const CampaignPlayer& entry, const CrewCoverage& coverage, QWidget* rowParent) {
        return makeRow(entry, coverage, rowParent);
    };
    // The section knows its rows only as QWidget, so the cast recovers the type that makeRow()
    // created.
    actions.updateRow = [](QWidget* row, const CrewCoverage& coverage) {
        if (auto* playerRow = qobject_cast<CampaignPlayerRow*>(row))
            playerRow->setCrewRoles(coverage);
    };
    // The section refreshes inside its own constructor, so these callbacks can run before section_
    // is assigned. They may rely on session_ and context_, which are already set, but not on
    // section_.
    section_ = new CampaignRosterSection(context, std::move(sources), std::move(actions), this);
    column->addWidget(section_);
    connectSignal(this, session.changed, [this](const CampaignScreenChange& change) {
        // The section is refreshed first, so if one change carries both kinds of field,
        // showExpanded() also reaches rows just made.
        if (change.containsAny({CampaignScreenField::universe, CampaignScreenField::campaign}))
            section_->refresh();
        if (change.contains(CampaignScreenField::roster))
            showExpanded();
    });
}

void CampaignRosterView::post(const std::string& text) {
    // The action object must live until the function ends, so that the post happens within it.
    auto action = session_->beginAction();
    session_->post(text);
}

void CampaignRosterView::paySalaries() {
    const Campaign* campaign = session_->selectedCampaign();
    VelmariUniverse* universe = session_->campaignUniverse();
    if (!campaign || !universe)
        return;
    // Planning comes before any payment: if it fails, its error is posted and nothing is paid.
    auto plan = planSalaryPayment(*campaign, *universe);
    if (!plan)
        return post(plan.error());
    UniverseManager& manager = session_->manager();
    const Uuid universeID = universe->id();
    // The result callback may come after this view is gone. It holds a weak pointer to alive_ and
    // tests it before touching the view through this.
    std::weak_ptr<char> alive = alive_;
    (void)orv::paySalaries(
        session_->campaigns(), manager.current(),
        [&manager, universeID] { return manager.current() && manager.current()->id() == universeID; }, std::move(*plan),
        [this, alive](const Result<std::string>& told) {
            if (alive.expired())
                return;
            post(told ? *told : told.error());
        });
}

void CampaignRosterView::addTrainingWeek() {
    const Campaign* campaign = session_->selectedCampaign();
    VelmariUniverse* universe = session_->campaignUniverse();
    if (!campaign || !universe)
        return;
    post(addTrainingWeekForAll(*campaign, *universe));
}

void CampaignRosterView::resetMarkers() {
    const Campaign* campaign = session_->selectedCampaign();
    if (!campaign)
        return;
    auto action = session_->beginAction();  // the markers and the message: one write
    // A message is posted only if the reset returns one.
    if (auto feedback = resetAccrualMarkers(session_->campaigns(), campaign->id))
        session_->post(*feedback);
}

void CampaignRosterView::addPlayer() {
    if (session_->selectedCampaign() && session_->campaignUniverse())
        (void)openNewPlayerSheet(*context_, window());
}

void CampaignRosterView::removePlayer(const CampaignPlayer& entry) {
    // A local copy of the expanded id goes to the confirmation and is written back only when that
    // returns true, so a declined removal leaves the session's value alone.
    std::optional<Uuid> expanded = session_->expandedPlayerID();
    if (confirmPlayerRemoval(*context_->dialogs, session_->campaigns(), entry, expanded))
        session_->setExpandedPlayerID(expanded);
}

// Returns null when no campaign is selected, and the section then skips the entry. The row starts
// with the coverage and open state of this moment; later updates come through updateRow and
// showExpanded().
QWidget* CampaignRosterView::makeRow(const CampaignPlayer& entry, const CrewCoverage& coverage, QWidget* parent) {
    const Campaign* campaign = session_->selectedCampaign();
    if (!campaign)
        return nullptr;
    auto* row = new CampaignPlayerRow(*context_, campaign->id, entry.travellerID, parent);
    row->setCrewRoles(coverage);
    row->setNameWidth(150);
    row->setShowInfo(session_->expandedPlayerID() == entry.travellerID);
    const Uuid traveller = entry.travellerID;
    row->onToggle = [this, traveller] {
        // At most one row is open.
        const bool open = session_->expandedPlayerID() == traveller;
        // With A open, a click on B stores B, which closes A; a second click on B stores nullopt
        // and closes every row.
        session_->setExpandedPlayerID(open ? std::nullopt : std::optional<Uuid>(traveller));
        showExpanded();
    };
    row->onRemove = [this, entry] {
        // After the click has returned: the row goes with its entry.
        QTimer::singleShot(0, this, [this, entry] { removePlayer(entry); });
    };
    rows_.push_back(row);
    return row;
}

void CampaignRosterView::showExpanded() {
    // The section deletes rows without telling this view. The QPointers turn null when that
    // happens, and the dead ones are cleared out here before the loop.
    std::erase_if(rows_, [](const QPointer<CampaignPlayerRow>& row) { return row.isNull(); });
    for (const QPointer<CampaignPlayerRow>& row : rows_)
        if (CampaignPlayerRow* r = row.data())
            r->setShowInfo(session_->expandedPlayerID() == r->session().travellerID());
}

}  // namespace orv
