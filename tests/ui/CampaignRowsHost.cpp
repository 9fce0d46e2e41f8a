/*
 * Stacks the Add Note button, the notes and the player roster in one column and keeps them matched
 * to a campaign in the store. Rows do not edit the lists themselves: they call back, the callback
 * edits the store, and the store's change signal rebuilds whichever list has gained or lost
 * entries. What must survive a rebuild, such as the open slot, the note ids and the pending note,
 * is therefore kept in the host and not in the rows.
 */
#include "CampaignRowsHost.h"

#include "core/campaign/Gamemastering.h"
#include "core/util/DialogService.h"
#include "ui/app/AppContext.h"
#include "ui/campaign/CampaignNoteRow.h"
#include "ui/campaign/CampaignPlayerRow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

CampaignRowsHost::CampaignRowsHost(AppContext& context, const Uuid& campaignID, QWidget* parent)
    : QWidget(parent), context_(context), campaignID_(campaignID), addNote_(new QPushButton("Add Note")),
      notes_(new QVBoxLayout), roster_(new QVBoxLayout) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(addNote_);
    notes_->setSpacing(2);
    column->addLayout(notes_);
    roster_->setSpacing(8);
    column->addLayout(roster_);
    column->addStretch(1);
    QObject::connect(addNote_, &QPushButton::clicked, this, [this] { addNote(); });
    // An edit within a note or slot leaves the rows standing, so an open editor or a row pointer
    // survives a payment. The connection is the last member declared and so is cut first on
    // destruction.
    storeChanged_ = context_.gamemastering->changed.connect([this](const CampaignChange& change) {
        const CampaignEdits* edits = change.editsOf(campaignID_);
        if (edits && (edits->notes.wholeList || !edits->notes.inserted.empty() || !edits->notes.removed.empty()))
            rebuildNotes();
        // Compares the ids in order, so a reordered roster is rebuilt as well.
        if (rosterIDs() != shownRoster_)
            rebuildRoster();
    });
    rebuildNotes();
    rebuildRoster();
}

// A campaign that is not in the store gives an empty roster.
std::vector<Uuid> CampaignRowsHost::rosterIDs() const {
    std::vector<Uuid> roster;
    if (const Campaign* campaign = context_.gamemastering->find(campaignID_))
        for (const CampaignPlayer& p : campaign->players)
            roster.push_back(p.travellerID);
    return roster;
}

CampaignPlayerRow* CampaignRowsHost::playerRow(const Uuid& travellerID) const {
    for (CampaignPlayerRow* row : playerRows_)
        if (row->session().travellerID() == travellerID)
            return row;
    return nullptr;
}

// Rows are hidden at once but deleted later, because the rebuild may have been started by a row's
// own onRemove, which is still running. Anything set on a row from outside is lost unless the host
// sets it again here.
void CampaignRowsHost::rebuildRoster() {
    for (CampaignPlayerRow* row : playerRows_) {
        row->hide();
        row->deleteLater();
    }
    playerRows_.clear();
    shownRoster_ = rosterIDs();
    for (const Uuid& id : shownRoster_) {
        auto* row = new CampaignPlayerRow(context_, campaignID_, id, this);
        row->setNameWidth(150);
        row->setCrewRoles(crewRoles);
        row->setShowInfo(openSlot == id);
        row->onToggle = [this, id] {
            // A click on the open slot closes it, and a click on another moves the opening there.
            // With nothing open, no row's id matches and all of them close.
            openSlot = openSlot == id ? std::nullopt : std::optional<Uuid>(id);
            for (CampaignPlayerRow* r : playerRows_)
                r->setShowInfo(openSlot == r->session().travellerID());
        };
        row->onRemove = [this, id] {
            Confirmation confirm;
            confirm.title = "Remove Player";
            confirm.message = "Remove this player from the roster? The Traveller stays in the universe.";
            confirm.confirmTitle = "Remove";
            confirm.destructive = true;
            if (!context_.dialogs->confirm(confirm))
                return;
            (void)context_.gamemastering->edit(campaignID_, [id](Campaign& c) {
                // Matches by Traveller, so it would take out every slot that refers to the same
                // one.
                std::erase_if(c.players, [&](const CampaignPlayer& p) { return p.travellerID == id; });
            });
        };
        roster_->addWidget(row);
        playerRows_.push_back(row);
    }
}

// Does nothing while a new note is still pending, so there is at most one. Numbers go on from the
// highest and gaps stay: after 1 and 4 comes 5, and the first note gets 1.
void CampaignRowsHost::addNote() {
    const Campaign* campaign = context_.gamemastering->find(campaignID_);
    if (!campaign || pending)
        return;
    CampaignNote note;
    std::int64_t highest = 0;
    for (const CampaignNote& n : campaign->notes)
        highest = std::max(highest, n.number);
    note.number = highest + 1;
    note.date = campaign->date;
    pending = note;
    // Set before the rebuild, so the new row finds itself named in the shared ids when it is
    // built.
    ids.set(note.id, note.id);
    rebuildNotes();
}

// Searches the stored notes; the pending one is reached through pendingRow().
CampaignNoteRow* CampaignRowsHost::noteRow(const Uuid& noteID) const {
    for (CampaignNoteRow* row : noteRows_)
        if (row->session().noteID() == noteID)
            return row;
    return nullptr;
}

void CampaignRowsHost::rebuildNotes() {
    // The rows go later: one of them may be in the slot that asked for this.
    for (CampaignNoteRow* row : noteRows_) {
        row->hide();
        row->deleteLater();
    }
    noteRows_.clear();
    if (pendingRow_) {
        pendingRow_->hide();
        pendingRow_->deleteLater();
        pendingRow_ = nullptr;
    }
    const Campaign* campaign = context_.gamemastering->find(campaignID_);
    if (!campaign)
        return;
    std::vector<const CampaignNote*> sorted;
    for (const CampaignNote& n : campaign->notes)
        sorted.push_back(&n);
    // Stable, so notes that share a number keep their order in the campaign.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->number < b->number; });
    NoteRowHost stored;
    stored.requestDelete = [this](const CampaignNote& note) {
        // Recorded before the question is asked, so refused requests are listed too.
        deleteRequests.push_back(note);
        Confirmation confirm;
        confirm.title = "Delete Note";
        confirm.message = "Delete this note?";
        confirm.confirmTitle = "Delete";
        confirm.destructive = true;
        if (context_.dialogs->confirm(confirm)) {
            // The id is copied because the note handed in might be the very one that the edit
            // erases.
            const Uuid id = note.id;
            (void)context_.gamemastering->edit(campaignID_, [id](Campaign& c) {
                c.notes.eraseIf([&](const CampaignNote& n) { return n.id == id; });
            });
        }
    };
    for (const CampaignNote* note : sorted) {
        auto* row = new CampaignNoteRow(context_, ids, campaignID_, note->id, stored, this);
        row->setCurrentDate(currentDay, currentYear);
        notes_->addWidget(row);
        noteRows_.push_back(row);
    }
    if (pending) {
        NoteRowHost host;
        host.commitNew = [this](const CampaignNote& note) {
            CampaignNote added = note;
            // Cleared before the edit, so that the rebuild it sets off does not draw the pending
            // row beside the stored note. If the edit fails, the rebuild below takes the row away.
            pending.reset();
            if (!context_.gamemastering->edit(campaignID_, [&](Campaign& c) { c.notes.push_back(added); }))
                rebuildNotes();
        };
        host.cancelNew = [this] {
            pending.reset();
            ids.set(std::nullopt, std::nullopt);
            rebuildNotes();
        };
        pendingRow_ = new CampaignNoteRow(context_, ids, campaignID_, *pending, host, this);
        pendingRow_->setCurrentDate(currentDay, currentYear);
        notes_->addWidget(pendingRow_);
    }
}

}  // namespace orv
