/*
 * Drives the rows of a campaign's notes: opening, editing, saving, dropping files and keeping file
 * links current. The Notes fixture stores two notes and opens a session on each over one shared
 * set of ids, which is how opening one row closes the other. Edits stay in a row's draft until
 * commitDraft() puts them into the store or, for a new note, hands them to the host. Writes and
 * link checks run in the background, so tests call world.settle() before they look at files or at
 * the result of a check.
 */
#include "core/campaign/sheets/NoteRowSession.h"

#include "SheetWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orv {
namespace {

using testing::SheetWorld;
namespace fs = std::filesystem;

// Tells content by the first bytes, as the platform's type database would.
class FakeFileLinks final : public FileLinks {
public:
    // A file that cannot be opened gives nullopt, which is different from a readable file of
    // another kind. The name's ending plays no part.
    std::optional<FileContent> contentOf(const fs::path& path) const override {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        char head[4] = {};
        // A file shorter than four bytes makes the read fail, but gcount() still tells how many
        // bytes came. The view is then shorter and matches neither signature.
        in.read(head, 4);
        const std::string_view bytes(head, static_cast<std::size_t>(in.gcount()));
        // The hex escape ends before the P, which is no hex digit, so the literal is exactly four
        // bytes long.
        if (bytes == "\x89PNG")
            return FileContent::image;
        if (bytes == "%PDF")
            return FileContent::pdf;
        return FileContent::other;
    }
};

// A campaign with two stored notes and a session on each, sharing the ids.
struct Notes {
    // Members are destroyed in reverse order. The world, the links and the ids stand before the
    // rows because the sessions are given them and must not outlive them.
    SheetWorld world{SheetWorld::Writes::inBackground};
    FakeFileLinks links;
    SharedNoteIDs ids;
    Uuid campaign;
    CampaignNote a, b;
    std::unique_ptr<NoteRowSession> rowA, rowB;
    std::vector<Uuid> deleteRequests;
    int saves = 0;
    ScopedConnection savesConnection;

    Notes() {
        campaign = world.campaign("ABC");
        a.title = "Arrival";
        a.number = 1;
        b.title = "Departure";
        b.number = 2;
        (void)world.store->edit(campaign, [&](Campaign& c) {
            c.notes.push_back(a);
            c.notes.push_back(b);
        });
        world.settle();
        // Connected after the set-up has settled, so the count starts at zero without the write
        // that stored the two notes.
        savesConnection = world.store->saved.connect([this](const CampaignSaveOutcome&) { ++saves; });
        rowA = row(a.id);
        rowB = row(b.id);
    }
    NoteRowSession::Services services() {
        return {world.store.get(), &links, world.tasks.get(), &world.scheduler};
    }
    // Builds a session the way the screen would, shows it and waits, so that a link check started
    // by the first show is done before the test goes on.
    std::unique_ptr<NoteRowSession> row(const Uuid& id) {
        NoteRowHost host;
        // The request is only recorded and the note stays, since removing it is the host's
        // business.
        host.requestDelete = [this](const CampaignNote& n) { deleteRequests.push_back(n.id); };
        auto session = std::make_unique<NoteRowSession>(services(), ids, campaign, id, host);
        session->shown();
        world.settle();
        return session;
    }
    // Looks the note up anew at each call, so a test sees the store's present state and not the
    // copies a and b. An unknown id throws and fails the test.
    const CampaignNote& stored(const Uuid& id) const {
        for (const CampaignNote& n : world.campaignOf(campaign).notes)
            if (n.id == id)
                return n;
        throw std::runtime_error("no note");
    }
    fs::path file(const std::string& name, const std::string& content) {
        const fs::path path = world.root / name;
        testing::TempFolder::write(path, content);
        return path;
    }
};

// The fake looks at the first four bytes only, so these need not be complete files.
const std::string kPng = "\x89PNG\r\n\x1a\n";
const std::string kPdf = "%PDF-1.4\n";

TEST(NoteRowSession, TransitionsOverTwoRowsSharingTheIds) {
    Notes n;
    using P = NotePresentation;
    struct Step {
        const char* what;
        std::function<void(Notes&)> act;
        P a, b;
    };
    // The steps build on each other: each starts from the state the one before it left. A header
    // click does nothing to the row being edited, while the other row's header ends that edit and
    // leaves the first row collapsed. Cancel and Save both return to expanded.
    const std::vector<Step> steps = {
        {"A's header", [](Notes& x) { x.rowA->toggleExpansion(); }, P::expanded, P::collapsed},
        {"A's panel", [](Notes& x) { x.rowA->beginEditing(); }, P::editing, P::collapsed},
        {"A's header while edited", [](Notes& x) { x.rowA->toggleExpansion(); }, P::editing, P::collapsed},
        {"B's header ends A's edit", [](Notes& x) { x.rowB->toggleExpansion(); }, P::collapsed, P::expanded},
        {"B's header again", [](Notes& x) { x.rowB->toggleExpansion(); }, P::collapsed, P::collapsed},
        {"Edit on collapsed A", [](Notes& x) { x.rowA->beginEditing(); }, P::editing, P::collapsed},
        {"Cancel", [](Notes& x) { x.rowA->cancelDraft(); }, P::expanded, P::collapsed},
        {"Edit, Save", [](Notes& x) { x.rowA->beginEditing(); x.rowA->commitDraft(); }, P::expanded, P::collapsed},
        {"Delete asks only", [](Notes& x) { x.rowB->requestDelete(); }, P::expanded, P::collapsed},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(n);
        EXPECT_EQ(n.rowA->presentation(), s.a);
        EXPECT_EQ(n.rowB->presentation(), s.b);
    }
    // B asked once, through the host, and neither row changed its state for it.
    EXPECT_EQ(n.deleteRequests, std::vector<Uuid>{n.b.id});
}

TEST(NoteRowSession, DraftReachesTheNoteOnlyBySave) {
    Notes n;
    n.rowA->beginEditing();
    EXPECT_EQ(n.rowA->draft().title, "Arrival");
    // A title of blanks only cannot be saved.
    n.rowA->draft().title = " \t ";
    EXPECT_FALSE(n.rowA->canCommit());
    n.rowA->draft().title = "\u2003 Landfall\t";
    n.rowA->draft().day = 400;  // stored as the fields hold it
    n.rowA->draft().content = "  ";
    // Another note's header loses the draft without a question.
    n.rowB->toggleExpansion();
    n.rowA->beginEditing();
    // The draft was dropped when B opened, so editing starts again from the stored note.
    EXPECT_EQ(n.rowA->draft().title, "Arrival");
    n.rowA->draft().title = "\u2003 Landfall\t";
    n.rowA->draft().day = 400;
    n.rowA->commitDraft();
    n.world.settle();
    // The outer blanks, among them the em space, are trimmed on saving, while the day goes in
    // unchecked.
    EXPECT_EQ(n.stored(n.a.id).title, "Landfall");
    EXPECT_EQ(n.stored(n.a.id).date.day, 400);
    EXPECT_EQ(n.stored(n.a.id).number, 1);
    EXPECT_EQ(n.world.campaignsOnDisk().at(0).notes[0].title, "Landfall");
    EXPECT_EQ(n.rowA->presentation(), NotePresentation::expanded);
}

TEST(NoteRowSession, DropsTakeTheFirstImageOrPdf) {
    Notes n;
    const fs::path text = n.file("notes.txt", "just text");
    const fs::path pdf = n.file("deck.pdf", kPdf);
    const fs::path png = n.file("map.png", kPng);
    // Collapsed: attached and saved at once, replacing the file.
    EXPECT_FALSE(n.rowA->dropFiles({text}));
    EXPECT_TRUE(n.rowA->dropFiles({png}));
    EXPECT_TRUE(n.rowA->dropFiles({text, pdf}));
    n.world.settle();
    ASSERT_TRUE(n.stored(n.a.id).fileLink);
    EXPECT_EQ(n.stored(n.a.id).fileLink->fileName, "deck.pdf");
    ASSERT_TRUE(n.world.campaignsOnDisk().at(0).notes[0].fileLink);
    // Editing: the draft only; Cancel leaves the old link.
    n.rowA->beginEditing();
    EXPECT_TRUE(n.rowA->dropFiles({png}));
    // While a row is edited the drop changes its draft alone, so the stored link is still the PDF
    // after Cancel.
    EXPECT_EQ(n.rowA->draft().fileLink->fileName, "map.png");
    n.rowA->cancelDraft();
    EXPECT_EQ(n.stored(n.a.id).fileLink->fileName, "deck.pdf");
}

TEST(NoteRowSession, RemoveThenCancelKeepsTheFileThenSaveRemovesIt) {
    Notes n;
    ASSERT_TRUE(n.rowA->dropFiles({n.file("map.png", kPng)}));
    n.rowA->beginEditing();
    n.rowA->removeDraftFile();
    n.rowA->cancelDraft();
    // Nothing has settled since the drop, yet the link is there: the notes in memory change at
    // once and the file follows later.
    EXPECT_TRUE(n.stored(n.a.id).fileLink);
    n.rowA->beginEditing();
    EXPECT_TRUE(n.rowA->draft().fileLink);
    n.rowA->removeDraftFile();
    n.rowA->commitDraft();
    EXPECT_FALSE(n.stored(n.a.id).fileLink);
}

TEST(NoteRowSession, AStaleLinkIsRefreshedAndSavedOnceOnFirstShow) {
    Notes n;
    const fs::path png = n.file("map.png", kPng);
    ASSERT_TRUE(n.rowA->dropFiles({png}));
    n.world.settle();
    // The content stays in place under a new name, so the stored link is stale but can still be
    // followed.
    fs::rename(png, n.world.root / "renamed map.png");
    // The old session goes first, so that the next one meets the stale link on its first show.
    n.rowA.reset();
    const int savesBefore = n.saves;
    n.rowA = n.row(n.a.id);  // collapsed, shown
    n.rowA->noteChanged();   // the store told of the refreshed link
    n.world.settle();
    // Exactly one save: the first show refreshes the link, and the notice that follows must not
    // start another refresh.
    EXPECT_EQ(n.saves, savesBefore + 1);
    EXPECT_EQ(n.stored(n.a.id).fileLink->fileName, "renamed map.png");
    EXPECT_TRUE(n.rowA->linkIsAvailable());
    EXPECT_EQ(n.rowA->linkedFile(), n.world.root / "renamed map.png");
    // Gone: unavailable, nothing to open.
    fs::remove(n.world.root / "renamed map.png");
    // Opening the row checks the link again, which is how the missing file is noticed.
    n.rowA->toggleExpansion();
    n.world.settle();
    EXPECT_FALSE(n.rowA->linkIsAvailable());
    EXPECT_EQ(n.rowA->linkedFile(), std::nullopt);
}

TEST(NoteRowSession, AResultForAnOlderLinkIsNotApplied) {
    Notes n;
    const fs::path png = n.file("map.png", kPng);
    ASSERT_TRUE(n.rowA->dropFiles({png}));
    n.world.settle();
    n.rowA->toggleExpansion();  // tests the link on the worker
    // With the file gone, the check under way would report the link as unavailable.
    fs::remove(png);
    // The link changes before the test lands; the late answer belongs to the old link.
    (void)n.world.store->edit(n.campaign, [&](Campaign& c) {
        CampaignNote edited = c.notes[0];
        edited.fileLink.reset();
        c.notes.set(0, edited);
    });
    n.world.settle();
    // Still true, because the answer for the old link was thrown away and not applied to a note
    // that no longer has that link.
    EXPECT_TRUE(n.rowA->linkIsAvailable());
}

TEST(NoteRowSession, ANewNoteIsHandedToTheScreen) {
    Notes n;
    CampaignNote fresh;
    fresh.number = 3;
    std::optional<CampaignNote> committed;
    int cancels = 0;
    NoteRowHost host;
    host.requestDelete = [&](const CampaignNote&) { ADD_FAILURE() << "a new note asks no delete"; };
    host.commitNew = [&](const CampaignNote& note) { committed = note; };
    host.cancelNew = [&] { ++cancels; };
    // Both shared ids name the new note, which is why the row opens in editing without a call to
    // beginEditing().
    n.ids.set(fresh.id, fresh.id);
    // The note itself is passed instead of an id, as the store does not hold it yet.
    NoteRowSession row(n.services(), n.ids, n.campaign, fresh, host);
    int focused = 0;
    ScopedConnection focus = row.focusTitle.connect([&] { ++focused; });
    row.shown();
    EXPECT_EQ(row.presentation(), NotePresentation::editing);
    // The title is focused 100 ms after the row is shown: nothing at 99, and one signal when the
    // last millisecond passes.
    n.world.scheduler.advance(std::chrono::milliseconds(99));
    EXPECT_EQ(focused, 0);
    n.world.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(focused, 1);
    row.requestDelete();
    row.cancelDraft();
    // For a new note Cancel goes to the host, and the earlier delete request reached nobody.
    EXPECT_EQ(cancels, 1);
    row.draft().title = "Found a wreck";
    const int savesBefore = n.saves;
    row.commitDraft();
    n.world.settle();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->title, "Found a wreck");
    EXPECT_EQ(n.saves, savesBefore);  // the screen saves it
    // The store still holds the two notes from the set-up; the commit went to the host alone.
    EXPECT_EQ(n.world.campaignOf(n.campaign).notes.size(), 2u);
}

}  // namespace
}  // namespace orv
