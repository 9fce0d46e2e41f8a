#include "CampaignRowsHost.h"

#include "core/campaign/Gamemastering.h"
#include "core/util/DialogService.h"
#include "ui/app/AppContext.h"
#include "ui/campaign/CampaignNoteRow.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

CampaignRowsHost::CampaignRowsHost(AppContext& context, const Uuid& campaignID, QWidget* parent)
    : QWidget(parent), context_(context), campaignID_(campaignID), addNote_(new QPushButton("Add Note")),
      notes_(new QVBoxLayout) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(addNote_);
    notes_->setSpacing(2);
    column->addLayout(notes_);
    column->addStretch(1);
    QObject::connect(addNote_, &QPushButton::clicked, this, [this] { addNote(); });
    storeChanged_ = context_.gamemastering->changed.connect([this](const CampaignChange& change) {
        const CampaignEdits* edits = change.editsOf(campaignID_);
        if (edits && (edits->notes.wholeList || !edits->notes.inserted.empty() || !edits->notes.removed.empty()))
            rebuildNotes();
    });
    rebuildNotes();
}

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
    ids.set(note.id, note.id);
    rebuildNotes();
}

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
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->number < b->number; });
    NoteRowHost stored;
    stored.requestDelete = [this](const CampaignNote& note) {
        deleteRequests.push_back(note);
        Confirmation confirm;
        confirm.title = "Delete Note";
        confirm.message = "Delete this note?";
        confirm.confirmTitle = "Delete";
        confirm.destructive = true;
        if (context_.dialogs->confirm(confirm)) {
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
