#pragma once
// What one note's row does, apart from drawing. The screen's two shared ids (the expanded note,
// the edited note) give the row its presentation; edits are made on a draft that reaches the
// note only by commit. A stored note is looked up by id in its campaign at every use; a new note
// is held by the row until the screen takes it. Every change to a stored note goes through the
// store, which writes the campaign list.

#include "core/campaign/CampaignNote.h"
#include "core/campaign/CampaignNotes.h"
#include "core/campaign/FileLinks.h"
#include "core/util/Scheduler.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Gamemastering;

// The two ids every row of the notes list shares: at most one note expanded, one edited.
class SharedNoteIDs {
public:
    const std::optional<Uuid>& expanded() const { return expanded_; }
    const std::optional<Uuid>& editing() const { return editing_; }
    void set(std::optional<Uuid> expanded, std::optional<Uuid> editing);
    void setExpanded(std::optional<Uuid> id) { set(std::move(id), editing_); }
    void setEditing(std::optional<Uuid> id) { set(expanded_, std::move(id)); }

    Signal<> changed;

private:
    std::optional<Uuid> expanded_;
    std::optional<Uuid> editing_;
};

enum class NotePresentation { collapsed, expanded, editing };

struct NoteDraft {
    std::string title;
    std::string content;
    bool showOnCalendar = false;
    std::int64_t year = 1105;
    std::int64_t day = 1;
    std::int64_t hour = 12;
    std::int64_t minute = 0;
    std::optional<NoteFileLink> fileLink;
};

// What the screen does with a new note, and with a request to delete one.
struct NoteRowHost {
    std::function<void(const CampaignNote&)> requestDelete;  // stored notes only
    std::function<void(const CampaignNote&)> commitNew;
    std::function<void()> cancelNew;
};

class NoteRowSession {
public:
    struct Services {
        Gamemastering* store = nullptr;
        const FileLinks* links = nullptr;
        TaskRunner* tasks = nullptr;  // the availability test runs there
        Scheduler* scheduler = nullptr;
    };
    // A stored note of campaign `campaignID`.
    NoteRowSession(Services services, SharedNoteIDs& ids, Uuid campaignID, Uuid noteID, NoteRowHost host);
    // A new note, held here until the screen takes it.
    NoteRowSession(Services services, SharedNoteIDs& ids, Uuid campaignID, CampaignNote newNote, NoteRowHost host);
    ~NoteRowSession();
    NoteRowSession(const NoteRowSession&) = delete;
    NoteRowSession& operator=(const NoteRowSession&) = delete;

    // The note as it is now; none when it has left its campaign.
    const CampaignNote* note() const;
    const Uuid& noteID() const { return noteID_; }
    bool isNew() const { return pending_.has_value(); }
    NotePresentation presentation() const;
    bool isToday(std::int64_t currentDay, std::int64_t currentYear) const;

    // The row came on screen: the draft is loaded when the note is already edited, the link is
    // tested, and a new note's title asks for the focus after 0.1 s.
    void shown();
    // The note or its campaign changed: the link is tested again when the one watched changed.
    void noteChanged();

    // A click on the header: only when not edited, expansion toggles and any edit ends.
    void toggleExpansion();
    // "Edit" from the header's menu, or a click on the expanded panel.
    void beginEditing();
    void requestDelete();

    NoteDraft& draft() { return draft_; }
    const NoteDraft& draft() const { return draft_; }
    // The trimmed title is not empty.
    bool canCommit() const;
    void commitDraft();
    void cancelDraft();

    // Local files dropped on the row, in drag order: the first image or PDF is attached (to the
    // draft while edited, else to the note at once). False when none is one.
    bool dropFiles(const std::vector<std::filesystem::path>& files);
    // A file chosen in the file panel; one that is no image or PDF is ignored.
    void importedFile(const std::filesystem::path& file);
    void removeDraftFile() { draft_.fileLink.reset(); }

    bool linkIsAvailable() const { return linkIsAvailable_; }
    // Where the note's link leads, only while it is available; for opening or showing it.
    std::optional<std::filesystem::path> linkedFile() const;

    // Told when anything shown changed (presentation, draft loaded, availability).
    Signal<> changed;
    // Told when a new note's title should take the keyboard focus.
    Signal<> focusTitle;

private:
    void idsChanged();
    void loadDraft();
    void setNoteLink(std::optional<NoteFileLink> link);
    void testLink();
    std::optional<NoteFileLink> watchedLink() const;
    // The note's position in `notes`, looked for from where it was last found.
    std::optional<std::size_t> positionIn(const CampaignNotes& notes) const;

    Services services_;
    SharedNoteIDs& ids_;
    Uuid campaignID_;
    Uuid noteID_;
    mutable std::size_t position_ = 0;  // where the note was last found in its log
    NoteRowHost host_;
    std::optional<CampaignNote> pending_;
    NoteDraft draft_;
    bool wasEditing_ = false;
    bool linkIsAvailable_ = true;
    bool tested_ = false;
    bool watchedExpanded_ = false;
    std::optional<NoteFileLink> watched_;
    TaskHandle linkTask_;
    std::optional<std::uint64_t> focusTimer_;
    ScopedConnection idsConnection_;
};

}  // namespace orv
