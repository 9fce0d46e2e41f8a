/*
 * Joins the notes section to the panel's rules, the campaign store and the application's commands.
 * The section asks makeRow() for rows, and each row reports back through its host callbacks, which
 * delete, commit or cancel a note. Store changes go to the panel first; a new selection or a load
 * then resets it, and the New Note command is published or withdrawn to match. The ids, panel and
 * section share one lifetime, with the section built last and deleted first.
 */
#include "ui/campaign/CampaignNotesView.h"

#include "core/app/FocusedActions.h"
#include "core/app/ShellCommands.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignAlerts.h"
#include "ui/app/AppContext.h"
#include "ui/app/SignalBridge.h"
#include "ui/campaign/CampaignNoteRow.h"
#include "ui/campaign/CampaignNotesSection.h"
#include "ui/campaign/LazyRowList.h"

#include <QTimer>
#include <QVBoxLayout>

namespace orv {

// panel_ is built from ids_, which works because the header declares ids_ before it; the two must
// keep that order.
CampaignNotesView::CampaignNotesView(AppContext& context, WallClock now, QWidget* parent)
    : QWidget(parent), context_(&context), now_(std::move(now)), panel_(ids_) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    CampaignNotesSection::Actions actions;
    actions.addNote = [this] { addNote(); };
    actions.reorder = [this] { reorder(); };
    actions.endSession = [this] { endSession(); };
    actions.makeRow = [this](const Uuid& id, bool isNew, QWidget* rowParent) { return makeRow(id, isNew, rowParent); };
    section_ = new CampaignNotesSection(context, panel_, ids_, std::move(actions), this);
    column->addWidget(section_);

    connectSignal(this, context.gamemastering->changed, [this](const CampaignChange& change) {
        // The panel sees the change before campaignShown() resets it, so the reset has the last
        // word when another campaign is selected.
        panel_.campaignChanged(change);
        if (change.selection || change.loaded)
            campaignShown();  // a pending note and the open rows belong to the campaign shown before
        if (change.selection || change.loaded || !change.campaigns.empty())
            publishCommand();
    });
    publishCommand();
}

CampaignNotesView::~CampaignNotesView() {
    // The published command captures this view, so it must be withdrawn before the view is gone.
    if (context_->focus)
        context_->focus->withdrawAll(this);
    delete section_;  // the rows hold the shared ids and the panel: they go first
}

void CampaignNotesView::publishCommand() {
    if (!context_->focus)
        return;
    if (context_->gamemastering->selectedCampaign())
        context_->focus->publish(commands::newNote, this, [this] { addNote(); });
    else
        context_->focus->withdraw(commands::newNote, this);
}

void CampaignNotesView::setCurrentDate(std::int64_t day, std::int64_t year) {
    day_ = day;
    year_ = year;
    // The list makes rows lazily, so an id may have no widget; the cast then gives null and the
    // row is skipped. It gets the stored day and year in makeRow() when it is built.
    for (const Uuid& id : section_->list()->rows())
        if (auto* row = qobject_cast<CampaignNoteRow*>(section_->list()->rowWidget(id)))
            row->setCurrentDate(day, year);
}

void CampaignNotesView::campaignShown() { panel_.reset(); }

QWidget* CampaignNotesView::makeRow(const Uuid& id, bool isNew, QWidget* parent) {
    const Campaign* campaign = context_->gamemastering->selectedCampaign();
    if (!campaign)
        return nullptr;
    // The rows are the view's children and go before it (see the destructor), so `this` holds.
    NoteRowHost host;
    host.requestDelete = [this](const CampaignNote& note) {
        // Asked after the row's click has returned: the row may go with the note.
        QTimer::singleShot(0, this, [this, asked = note] {
            (void)confirmNoteDeletion(*context_->dialogs, *context_->gamemastering, asked, ids_);
        });
    };
    host.commitNew = [this](const CampaignNote& note) {
        (void)panel_.commitPendingNote(*context_->gamemastering, note);
        // The row that held the new note gives way to the stored note's row.
        section_->list()->remakeRow(note.id);
    };
    host.cancelNew = [this] { panel_.cancelPendingNote(); };
    CampaignNoteRow* row = nullptr;
    // Falls back to a stored note's row if the pending note is already gone, so the optional is
    // not read while empty.
    if (isNew && panel_.pendingNote())
        row = new CampaignNoteRow(*context_, ids_, campaign->id, *panel_.pendingNote(), std::move(host), parent);
    else
        row = new CampaignNoteRow(*context_, ids_, campaign->id, id, std::move(host), parent);
    row->setCurrentDate(day_, year_);
    row->setNoteNumberWidth(40);
    return row;
}

void CampaignNotesView::addNote() {
    if (panel_.addNote(context_->gamemastering->selectedCampaign()))
        section_->refresh();
}

void CampaignNotesView::reorder() {
    if (const Campaign* campaign = context_->gamemastering->selectedCampaign())
        (void)renumberNotes(*context_->gamemastering, campaign->id);
}

void CampaignNotesView::endSession() {
    // The qualifier is needed: inside the class the plain name finds this member function and
    // hides the free one.
    if (const Campaign* campaign = context_->gamemastering->selectedCampaign())
        (void)orv::endSession(*context_->gamemastering, campaign->id, now_);
}

}  // namespace orv
