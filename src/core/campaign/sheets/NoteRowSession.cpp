/*
 * Drives one row of a campaign's note list: its presentation, its draft and the test of its file
 * link. Two ids shared between rows decide the row's state, and a change to them arrives through
 * idsChanged, which loads the draft as editing starts and retests the link as the row opens or
 * closes. Reads look the note up afresh through note(), while writes go through a store edit or to
 * the new note held here. The link test may finish later, so its result is compared with the
 * current link before use.
 */
#include "core/campaign/sheets/NoteRowSession.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/TrimWhitespace.h"

#include <chrono>
#include <utility>

namespace orv {

// Both ids are stored before the signal goes out, so listeners see the new pair together; setting
// the same pair again signals nothing.
void SharedNoteIDs::set(std::optional<Uuid> expanded, std::optional<Uuid> editing) {
    if (expanded == expanded_ && editing == editing_)
        return;
    expanded_ = std::move(expanded);
    editing_ = std::move(editing);
    changed();
}

NoteRowSession::NoteRowSession(Services services, SharedNoteIDs& ids, Uuid campaignID, Uuid noteID,
                               NoteRowHost host)
    : services_(services), ids_(ids), campaignID_(campaignID), noteID_(noteID), host_(std::move(host)) {
    idsConnection_ = ids_.changed.connect([this] { idsChanged(); });
}

NoteRowSession::NoteRowSession(Services services, SharedNoteIDs& ids, Uuid campaignID, CampaignNote newNote,
                               NoteRowHost host)
    : NoteRowSession(services, ids, campaignID, newNote.id, std::move(host)) {
    pending_ = std::move(newNote);
}

NoteRowSession::~NoteRowSession() {
    // The timer's callback captures this row, so a timer still waiting must not outlive it.
    if (focusTimer_ && services_.scheduler)
        services_.scheduler->cancel(*focusTimer_);
}

// The pointer leads into the pending note or the store's campaign, so fetch it again after an edit
// rather than keeping it.
const CampaignNote* NoteRowSession::note() const {
    if (pending_)
        return &*pending_;
    const Campaign* campaign = services_.store ? services_.store->find(campaignID_) : nullptr;
    if (!campaign)
        return nullptr;
    const auto i = positionIn(campaign->notes);
    return i ? &campaign->notes[*i] : nullptr;
}

std::optional<std::size_t> NoteRowSession::positionIn(const CampaignNotes& notes) const {
    const auto i = notes.indexOf(noteID_, position_);
    if (i)
        position_ = *i;
    return i;
}

NotePresentation NoteRowSession::presentation() const {
    // Expansion is tested first: a note whose id is only in the edited slot still counts as
    // collapsed.
    if (ids_.expanded() != noteID_)
        return NotePresentation::collapsed;
    return ids_.editing() == noteID_ ? NotePresentation::editing : NotePresentation::expanded;
}

bool NoteRowSession::isToday(std::int64_t currentDay, std::int64_t currentYear) const {
    const CampaignNote* n = note();
    return n && n->date.day == currentDay && n->date.year == currentYear;
}

void NoteRowSession::shown() {
    // Recorded here so that the next id change does not take an edit already under way for a new
    // one and reload the draft over typed text.
    wasEditing_ = ids_.editing() == noteID_;
    if (wasEditing_)
        loadDraft();
    testLink();
    if (pending_ && services_.scheduler && !focusTimer_)
        focusTimer_ = services_.scheduler->schedule(std::chrono::milliseconds(100), [this] {
            // Cleared before the signal, since the timer is spent: the destructor then has nothing
            // to cancel, and a later shown() can schedule again.
            focusTimer_.reset();
            focusTitle();
        });
}

void NoteRowSession::noteChanged() {
    const bool expanded = ids_.expanded() == noteID_;
    const auto link = expanded ? watchedLink() : std::nullopt;
    // Before the first test an empty watched link means nothing, so tested_ keeps it from passing
    // as unchanged. A collapsed row watches no link, so a changed link there waits for the next
    // expansion.
    if (tested_ && link == watched_)
        return;
    testLink();
}

void NoteRowSession::idsChanged() {
    const bool editing = ids_.editing() == noteID_;
    // Only the step into editing loads the draft; reloading on other id changes would discard what
    // has been typed.
    if (editing && !wasEditing_)
        loadDraft();
    wasEditing_ = editing;
    // Every expansion and collapse tests the link again.
    const bool expanded = ids_.expanded() == noteID_;
    if (expanded != watchedExpanded_) {
        watchedExpanded_ = expanded;
        testLink();
    }
    changed();
}

void NoteRowSession::toggleExpansion() {
    if (ids_.editing() == noteID_)
        return;
    const bool expanded = ids_.expanded() == noteID_;
    // Clearing the edited id also ends an edit in another row, without committing its draft.
    ids_.set(expanded ? std::nullopt : std::optional<Uuid>(noteID_), std::nullopt);
}

void NoteRowSession::beginEditing() { ids_.set(noteID_, noteID_); }

void NoteRowSession::requestDelete() {
    const CampaignNote* n = note();
    if (n && !pending_ && host_.requestDelete)
        host_.requestDelete(*n);
}

void NoteRowSession::loadDraft() {
    const CampaignNote* n = note();
    if (!n)
        return;
    draft_.title = n->title;
    draft_.content = n->content;
    draft_.showOnCalendar = n->showOnCalendar;
    draft_.year = n->date.year;
    draft_.day = n->date.day;
    draft_.hour = n->date.hour;
    draft_.minute = n->date.minute;
    draft_.fileLink = n->fileLink;
}

bool NoteRowSession::canCommit() const { return !trimBlanksAndTabs(draft_.title).empty(); }

void NoteRowSession::commitDraft() {
    if (!canCommit())
        return;
    auto write = [this](CampaignNote& n) {
        n.title = trimBlanksAndTabs(draft_.title);
        n.content = draft_.content;
        n.showOnCalendar = draft_.showOnCalendar;
        UniverseDate date;  // a fresh id
        date.day = draft_.day;
        date.year = draft_.year;
        date.hour = draft_.hour;
        date.minute = draft_.minute;
        n.date = date;
        n.fileLink = draft_.fileLink;
    };
    if (pending_) {
        write(*pending_);
        if (host_.commitNew)
            host_.commitNew(*pending_);
    } else if (services_.store) {
        (void)services_.store->edit(campaignID_, [&](Campaign& campaign) {
            // The position is looked up inside the edit, and the changes are made on a copy that
            // then replaces the note; a note that has left the campaign is not written.
            if (const auto i = positionIn(campaign.notes)) {
                CampaignNote edited = campaign.notes[*i];
                write(edited);
                campaign.notes.set(*i, std::move(edited));
            }
        });
    }
    ids_.setEditing(std::nullopt);
}

void NoteRowSession::cancelDraft() {
    if (pending_) {
        if (host_.cancelNew)
            host_.cancelNew();
        return;
    }
    ids_.setEditing(std::nullopt);
}

bool NoteRowSession::dropFiles(const std::vector<std::filesystem::path>& files) {
    if (!services_.links)
        return false;
    for (const auto& file : files) {
        auto link = services_.links->makeNoteFileLink(file);
        // Files that give no link are passed over: a text file, then an image, then a PDF attaches
        // the image and leaves the PDF.
        if (!link)
            continue;
        if (ids_.editing() == noteID_) {
            draft_.fileLink = std::move(link);
            changed();
        } else {
            setNoteLink(std::move(link));
        }
        return true;
    }
    return false;
}

void NoteRowSession::importedFile(const std::filesystem::path& file) {
    if (!services_.links)
        return;
    if (auto link = services_.links->makeNoteFileLink(file)) {
        draft_.fileLink = std::move(link);
        changed();
    }
}

void NoteRowSession::setNoteLink(std::optional<NoteFileLink> link) {
    if (pending_) {
        pending_->fileLink = std::move(link);
        // No store edit happens for a pending note, so the row itself triggers the retest and the
        // signal.
        noteChanged();
        changed();
        return;
    }
    if (!services_.store)
        return;
    (void)services_.store->edit(campaignID_, [&](Campaign& campaign) {
        if (const auto i = positionIn(campaign.notes)) {
            CampaignNote edited = campaign.notes[*i];
            edited.fileLink = link;
            campaign.notes.set(*i, std::move(edited));
        }
    });
}

std::optional<NoteFileLink> NoteRowSession::watchedLink() const {
    const CampaignNote* n = note();
    return n ? n->fileLink : std::nullopt;
}

void NoteRowSession::testLink() {
    tested_ = true;
    watchedExpanded_ = ids_.expanded() == noteID_;
    watched_ = watchedExpanded_ ? watchedLink() : std::nullopt;
    // The task reads the note's current link, whatever is watched.
    const auto link = watchedLink();
    // Cancelled before the return below, so a removed link also drops its running test.
    linkTask_.cancel();
    if (!link || !services_.links)
        return;
    struct Tested {
        bool available = false;
        std::optional<NoteFileLink> refreshed;
    };
    const FileLinks* links = services_.links;
    auto apply = [this, link = *link](const Tested& tested) {
        // Only while the link is the one tested.
        if (watchedLink() != link)
            return;
        linkIsAvailable_ = tested.available;
        if (tested.refreshed)
            setNoteLink(tested.refreshed);
        changed();
    };
    // Works on copies of the links pointer and the link and never touches the row, because a task
    // runner may run it elsewhere.
    auto work = [links, link = *link](const CancelToken&) {
        Tested tested;
        tested.available = links->noteFileLinkIsAvailable(link);
        if (auto resolved = links->resolveNoteFileLink(link))
            tested.refreshed = std::move(resolved->refreshed);
        return tested;
    };
    // Without a runner the result is applied before testLink returns.
    if (!services_.tasks) {
        apply(work(CancelToken{}));
        return;
    }
    linkTask_ = services_.tasks->run(std::move(work), std::move(apply));
}

std::optional<std::filesystem::path> NoteRowSession::linkedFile() const {
    const CampaignNote* n = note();
    // Availability is asked afresh here rather than taken from linkIsAvailable_, which holds the
    // result of an earlier test.
    if (!n || !n->fileLink || !services_.links || !services_.links->noteFileLinkIsAvailable(*n->fileLink))
        return std::nullopt;
    auto resolved = services_.links->resolveNoteFileLink(*n->fileLink);
    if (!resolved)
        return std::nullopt;
    return resolved->path;
}

}  // namespace orv
