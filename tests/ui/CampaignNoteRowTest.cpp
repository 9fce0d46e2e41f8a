// The note row in the running application, hosted as the campaign screen hosts it: the shared
// ids across rows, drops of real files, the editor's buttons and Escape, the stale link, the new
// note's flow and the file manager call.

#include "CampaignRowsHost.h"

#include "core/campaign/FileLinks.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "support/TempFolder.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MarkdownText.h"
#include "ui/campaign/BoundedNumberField.h"
#include "ui/campaign/CampaignNoteRow.h"
#include "ui/campaign/FileManagerReveal.h"
#include "ui/campaign/NoteDateFields.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Runs the real application on a temporary folder with one campaign, dated day 40 of 1105, and
// hosts its note rows in a window. A test adds notes, calls showHost(), drives the rows with
// mouse, key and drop events, and then compares what a row shows with what the campaign stores.
// The two can differ on purpose, since an edit lives in a draft until Save. The counter of list
// writes shows whether a step saved and how often, and settle() comes before such checks. Desktop
// calls are recorded instead of carried out.
struct NoteRowTest : testing::AppTestBase {
    NoteRowTest() : AppTestBase("orv-note-rows") {}

    Uuid campaign;
    std::unique_ptr<CampaignRowsHost> host;
    // Counts signals, whatever their outcome. addNote() edits the campaign too, so tests compare
    // with a value taken just before the step they check, not with zero.
    int listWrites = 0;
    ScopedConnection savedConnection;
    // Filled by the recorders that watchDesktop() installs.
    std::vector<fs::path> opened, revealed;

    // The order matters: the universe is on disk and named in the settings before startApp(), and
    // the campaign that refers to it goes in afterwards.
    void SetUp() override {
        const Uuid universe = Uuid::random();
        {
            UniverseStorage storage(root / "docs", scheduler, log);
            auto u = VelmariUniverse::make();
            u->setId(universe);
            u->setName("Home");
            ASSERT_TRUE(storage.save(*u));
        }
        settings.setString("lastUniverseID", universe.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());
        Campaign c;
        c.name = "Rim Run";
        c.code = "RIMR";
        c.universeID = universe;
        c.date.year = 1105;
        c.date.day = 40;
        // Taken here because the campaign is moved into insert() below.
        campaign = c.id;
        {
            // The edit scope spans both the insertion and the selection, and it closes before
            // settle() runs.
            auto scope = app->gamemastering().beginEdit();
            ASSERT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode("RIMR");
        }
        settle();
        // Connected only after settle(), so that the writes caused by the setup are not counted.
        savedConnection = app->gamemastering().saved.connect([this](const CampaignSaveOutcome&) { ++listWrites; });
    }
    void TearDown() override {
        // The host was built on the application's context, so its widgets go before the base class
        // tears down. Left to the destructor, they would outlive TearDown().
        host.reset();
        AppTestBase::TearDown();
    }

    // Stores a note through the normal edit path and returns its id. The number is the caller's
    // choice. The date is day 12, unlike the campaign's day 40, so a test can tell which of the
    // two dates a field shows.
    Uuid addNote(std::int64_t number, const std::string& title, const std::string& content = {},
                 std::optional<NoteFileLink> link = {}) {
        CampaignNote n;
        n.number = number;
        n.title = title;
        n.content = content;
        n.fileLink = std::move(link);
        n.date.year = 1105;
        n.date.day = 12;
        const Uuid id = n.id;
        (void)app->gamemastering().edit(campaign, [&](Campaign& c) { c.notes.push_back(n); });
        settle();
        return id;
    }
    // Call it once the notes are stored, and inside ASSERT_NO_FATAL_FAILURE, because a failed
    // ASSERT here leaves only this helper. Only rows that exist at this point get the recorders; a
    // row made later needs its own watchDesktop() call.
    void showHost() {
        host = std::make_unique<CampaignRowsHost>(app->context(), campaign);
        host->resize(900, 700);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        settle();
        for (CampaignNoteRow* row : host->noteRows())
            watchDesktop(row);
    }
    // Replaces both desktop actions of one row, opening first and revealing second, so that no
    // outside program starts during a test.
    void watchDesktop(CampaignNoteRow* row) {
        row->setDesktop({[this](const fs::path& f) { opened.push_back(f); },
                         [this](const fs::path& f) { revealed.push_back(f); }});
    }
    // Returns a reference into the campaign's own list, so use it at once and do not keep it
    // across an edit that may move the notes. An unknown id throws, which fails the test.
    const CampaignNote& stored(const Uuid& id) {
        for (const CampaignNote& n : app->gamemastering().find(campaign)->notes)
            if (n.id == id)
                return n;
        throw std::runtime_error("no such note");
    }
    // Writes a real, decodable 4 by 4 picture, not just a file with the right ending.
    fs::path png(const std::string& name) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const fs::path path = root / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        return path;
    }
    // The text starts with the PDF signature, so the file is recognisable by content as well as by
    // name.
    fs::path pdf(const std::string& name) {
        const fs::path path = root / name;
        TempFolder::write(path, "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
        return path;
    }
    // Neither an image nor a PDF: the kind of local file a row has to refuse.
    fs::path text(const std::string& name) {
        const fs::path path = root / name;
        TempFolder::write(path, "just words\n");
        return path;
    }
    NoteFileLink linkTo(const fs::path& file) { return *app->context().fileLinks->makeNoteFileLink(file); }

    // Drops these addresses on the row as a drag from another program would; whether it took them.
    static bool drop(CampaignNoteRow* row, const QList<QUrl>& urls) {
        // Both events point at this local object. That works because sendEvent() returns only
        // after the row has handled the event.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &enter);
        // Read between the two events, since the mark must be gone after the drop whether or not
        // the row took the files. The result is true only if the row was marked on entry and also
        // accepted the drop.
        const bool targeted = row->isDropTargeted();
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &dropped);
        EXPECT_FALSE(row->isDropTargeted());
        return targeted && dropped.isAccepted();
    }
    static QUrl url(const fs::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }
    static NotePresentation shown(CampaignNoteRow* row) { return row->session().presentation(); }
    static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(NoteRowTest, TwoRowsShareTheExpandedAndEditedNote) {
    const Uuid a = addNote(1, "Arrival", "Docked at *Regina*.");
    const Uuid b = addNote(2, "Departure");
    ASSERT_NO_FATAL_FAILURE(showHost());
    CampaignNoteRow* rowA = host->noteRow(a);
    CampaignNoteRow* rowB = host->noteRow(b);
    ASSERT_TRUE(rowA && rowB);
    // The note has no time of its own, so midnight is shown, and day 12 is padded to three digits:
    // 012.
    EXPECT_EQ(rowA->dateLabel()->text().toStdString(), "00:00-012-1105");
    EXPECT_TRUE(rowA->disclosure()->isVisible());
    EXPECT_FALSE(rowB->disclosure()->isVisible());  // no content, no file

    QTest::mouseClick(rowA->header(), Qt::LeftButton);
    EXPECT_EQ(shown(rowA), NotePresentation::expanded);
    EXPECT_TRUE(rowA->contentLabel()->isVisible());
    EXPECT_TRUE(rowA->titleLabel()->font().bold());
    // The rows share one expanded id, so opening B closes A without a click on A.
    QTest::mouseClick(rowB->header(), Qt::LeftButton);
    EXPECT_EQ(shown(rowA), NotePresentation::collapsed);
    EXPECT_EQ(shown(rowB), NotePresentation::expanded);
    EXPECT_TRUE(rowB->noContentLabel()->isVisible());

    // A click on the panel edits; the draft is the note.
    QTest::mouseClick(rowB->expandedPanel(), Qt::LeftButton);
    ASSERT_EQ(shown(rowB), NotePresentation::editing);
    EXPECT_EQ(rowB->titleField()->text(), "Departure");
    EXPECT_EQ(rowB->dateFields()->dayField()->lineEdit()->text(), "012");
    QTest::mouseClick(rowB->header(), Qt::LeftButton);  // the edited note's header does nothing
    EXPECT_EQ(shown(rowB), NotePresentation::editing);
    rowB->titleField()->setFocus();
    // Typed into the draft only. The stored title is checked further down and is still
    // "Departure".
    QTest::keyClicks(rowB->titleField(), " lost");
    // Another header ends the edit without saving.
    const int writes = listWrites;
    QTest::mouseClick(rowA->header(), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown(rowB), NotePresentation::collapsed);
    EXPECT_EQ(shown(rowA), NotePresentation::expanded);
    EXPECT_EQ(stored(b).title, "Departure");
    EXPECT_EQ(listWrites, writes);

    // "Edit" from the header's menu, by keyboard; then Escape cancels.
    rowA->header()->setFocus();
    // Shift+F10 is the usual keyboard way to a context menu. One Down then reaches the first
    // entry, so the test relies on "Edit" being at the top.
    QTest::keyClick(rowA->header(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(rowA->headerMenu()->isVisible());
    QTest::keyClick(rowA->headerMenu(), Qt::Key_Down);
    QTest::keyClick(rowA->headerMenu(), Qt::Key_Return);
    ASSERT_EQ(shown(rowA), NotePresentation::editing);
    rowA->titleField()->setFocus();
    QTest::keyClicks(rowA->titleField(), " changed");
    QTest::keyClick(rowA->titleField(), Qt::Key_Escape);
    // Escape goes back to the expanded note, not to the collapsed row.
    EXPECT_EQ(shown(rowA), NotePresentation::expanded);
    EXPECT_EQ(stored(a).title, "Arrival");

    // Edit again: the draft is loaded afresh; Save writes the trimmed title, once.
    rowA->session().beginEditing();
    // " changed" from the cancelled edit must not turn up in the new draft.
    EXPECT_EQ(rowA->titleField()->text(), "Arrival");
    rowA->titleField()->setFocus();
    rowA->titleField()->selectAll();
    // Replaces the selected title with blanks alone. Trimmed, that is empty, so Save must be off.
    QTest::keyClicks(rowA->titleField(), " \t ");
    EXPECT_FALSE(rowA->saveButton()->isEnabled());
    // Added after the blanks, so the name has blanks before and after it; the stored title is
    // plain "Landfall".
    QTest::keyClicks(rowA->titleField(), "Landfall\t ");
    ASSERT_TRUE(rowA->saveButton()->isEnabled());
    QTest::mouseClick(rowA->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown(rowA), NotePresentation::expanded);
    EXPECT_EQ(stored(a).title, "Landfall");
    EXPECT_EQ(rowA->titleLabel()->text(), "Landfall");
    // The starting value dates from before B's abandoned edit and A's Escape, so the single write
    // also shows that neither of them saved.
    EXPECT_EQ(listWrites, writes + 1);

    // "Delete" asks the host, which asks before it deletes.
    dialogs.confirmWith(false);
    rowB->session().requestDelete();
    // The request reached the host, but the scripted answer was no, so both notes remain.
    ASSERT_EQ(host->deleteRequests.size(), 1u);
    EXPECT_EQ(host->deleteRequests[0].id, b);
    EXPECT_EQ(app->gamemastering().find(campaign)->notes.size(), 2u);
}

TEST_F(NoteRowTest, DropsTakeTheFirstLocalImageOrPdf) {
    const fs::path words = text("words.txt");
    const fs::path map = pdf("map.pdf");
    const fs::path old = png("old.png");
    // The note starts with a file, so a refused drop can be seen to keep it and an accepted one to
    // replace it.
    const Uuid id = addNote(1, "Arrival", {}, linkTo(old));
    ASSERT_NO_FATAL_FAILURE(showHost());
    CampaignNoteRow* row = host->noteRow(id);

    // Refused: a text file alone, and a web address (never fetched), with nothing written.
    int writes = listWrites;
    EXPECT_FALSE(drop(row, {url(words)}));
    // The address ends in .pdf, yet it is not a local file, so the ending alone is not enough.
    EXPECT_FALSE(drop(row, {QUrl("http://127.0.0.1:9/map.pdf")}));
    settle();
    EXPECT_EQ(stored(id).fileLink->fileName, "old.png");
    EXPECT_EQ(listWrites, writes);

    // On a collapsed row: the PDF replaces the file at once and the list is written.
    EXPECT_TRUE(drop(row, {QUrl("https://127.0.0.1:9/x.png"), url(words), url(map)}));
    settle();
    EXPECT_EQ(shown(row), NotePresentation::collapsed);
    // The web picture came first and the text file second. Both were passed over and the third
    // address was taken, so one usable file among others is enough.
    EXPECT_EQ(stored(id).fileLink->fileName, "map.pdf");
    EXPECT_EQ(listWrites, writes + 1);

    // While edited: the draft alone, and Cancel leaves the note's file.
    row->session().beginEditing();
    // Taken again because the accepted drop above has already added one write.
    writes = listWrites;
    EXPECT_TRUE(drop(row, {url(old)}));
    EXPECT_EQ(row->draftFileLabel()->text(), "old.png");
    EXPECT_TRUE(row->changeFileButton()->isVisible());
    QTest::mouseClick(row->cancelButton(), Qt::LeftButton);
    settle();
    // The draft showed old.png, but Cancel threw the draft away.
    EXPECT_EQ(stored(id).fileLink->fileName, "map.pdf");
    EXPECT_EQ(listWrites, writes);
}

TEST_F(NoteRowTest, RemoveThenCancelKeepsTheFileAndSaveRemovesIt) {
    const Uuid id = addNote(1, "Arrival", {}, linkTo(png("deck.png")));
    ASSERT_NO_FATAL_FAILURE(showHost());
    CampaignNoteRow* row = host->noteRow(id);
    // Cancel has to come first: it leaves the link in place, so the second pass still has a file
    // to remove. After Save there would be none.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Cancel");
        row->session().beginEditing();
        ASSERT_TRUE(row->removeFileButton()->isVisible());
        QTest::mouseClick(row->removeFileButton(), Qt::LeftButton);
        // Removing changes the draft at once: the button to add a file takes the place of the
        // file's name. The note itself changes only on Save.
        EXPECT_TRUE(row->addFileButton()->isVisible());
        EXPECT_FALSE(row->draftFileLabel()->isVisible());
        QTest::mouseClick(save ? row->saveButton() : row->cancelButton(), Qt::LeftButton);
        settle();
        EXPECT_EQ(stored(id).fileLink.has_value(), !save);
    }
}

TEST_F(NoteRowTest, AStaleLinkIsRefreshedAndSavedOnceWhenTheRowFirstShows) {
    const fs::path before = pdf("chart.pdf");
    const Uuid id = addNote(1, "Charts", {}, linkTo(before));
    // Renamed after the link was stored and before a row exists. The stored name is now out of
    // date, while the file itself is the same one in the same folder.
    fs::rename(before, root / "chart-renamed.pdf");
    // Read after addNote() and before showHost(), so the difference holds only what showing the
    // row wrote.
    const int writes = listWrites;
    ASSERT_NO_FATAL_FAILURE(showHost());
    settle();
    EXPECT_EQ(stored(id).fileLink->fileName, "chart-renamed.pdf");
    EXPECT_EQ(listWrites, writes + 1);
    CampaignNoteRow* row = host->noteRow(id);
    ASSERT_NE(row, nullptr);
    // Expanding the row must not write again, as the link is already up to date.
    QTest::mouseClick(row->header(), Qt::LeftButton);
    settle();
    EXPECT_EQ(listWrites, writes + 1);  // once
    EXPECT_EQ(row->fileButton()->text(), "chart-renamed.pdf");
    EXPECT_TRUE(row->fileButton()->isEnabled());
    EXPECT_FALSE(row->fileNotFoundLabel()->isVisible());
}

TEST_F(NoteRowTest, ANewNoteWithAPictureAndAPdf) {
    // Number 4 on the only note tells two ways of counting apart: the new note must be 5, where
    // the number of notes plus one would give 2.
    addNote(4, "Earlier");
    ASSERT_NO_FATAL_FAILURE(showHost());
    const fs::path picture = png("portrait.png");
    const fs::path papers = pdf("papers.pdf");

    QTest::mouseClick(host->addNoteButton(), Qt::LeftButton);
    CampaignNoteRow* row = host->pendingRow();
    ASSERT_NE(row, nullptr);
    // This row was created after showHost(), so it has no recorders yet.
    watchDesktop(row);
    QApplication::processEvents();
    EXPECT_EQ(shown(row), NotePresentation::editing);
    EXPECT_EQ(row->numberLabel()->text(), "5");
    EXPECT_FALSE(row->deleteButton()->isVisible());
    // Day 40 padded to three digits, not day 12 of the earlier note.
    EXPECT_EQ(row->dateFields()->dayField()->lineEdit()->text(), "040");  // the campaign's date
    // The title takes the keyboard 0.1 s after the row shows.
    EXPECT_NE(focused(), row->titleField());
    // The test moves the scheduler's time by hand: at 99 ms the title must still be without focus,
    // and one more millisecond reaches the 100.
    scheduler.advance(std::chrono::milliseconds(99));
    EXPECT_NE(focused(), row->titleField());
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(focused(), row->titleField());
    QTest::keyClicks(focused(), "Papers, please");
    row->contentEditor()->setFocus();
    QTest::keyClicks(row->contentEditor(), "The **customs** officer.");

    dialogs.choosePath(picture);
    QTest::mouseClick(row->addFileButton(), Qt::LeftButton);
    EXPECT_EQ(row->draftFileLabel()->text(), "portrait.png");
    // A note holds one file, so the dropped PDF takes the place of the chosen picture in the
    // draft.
    EXPECT_TRUE(drop(row, {url(papers)}));
    EXPECT_EQ(row->draftFileLabel()->text(), "papers.pdf");
    // The header's Delete does nothing for a note not yet added.
    row->session().requestDelete();
    EXPECT_TRUE(host->deleteRequests.empty());

    const int writes = listWrites;
    QTest::mouseClick(row->saveButton(), Qt::LeftButton);
    settle();
    // The pending row is gone from here on, so the test looks the note up again by its id and no
    // longer uses the old pointer.
    EXPECT_EQ(host->pendingRow(), nullptr);
    EXPECT_EQ(listWrites, writes + 1);  // the host's append, once
    const Campaign* c = app->gamemastering().find(campaign);
    ASSERT_EQ(c->notes.size(), 2u);
    const CampaignNote& added = c->notes.back();
    EXPECT_EQ(added.number, 5);
    EXPECT_EQ(added.title, "Papers, please");
    EXPECT_EQ(added.content, "The **customs** officer.");
    ASSERT_TRUE(added.fileLink);
    EXPECT_EQ(added.fileLink->fileName, "papers.pdf");

    // Its stored row stays expanded; the file button opens and shows the file.
    CampaignNoteRow* storedRow = host->noteRow(added.id);
    ASSERT_NE(storedRow, nullptr);
    // The recorders set on the pending row do not carry over to the stored one.
    watchDesktop(storedRow);
    QApplication::processEvents();
    settle();
    EXPECT_EQ(shown(storedRow), NotePresentation::expanded);
    EXPECT_TRUE(storedRow->paperclip()->isVisible());
    ASSERT_TRUE(storedRow->fileButton()->isEnabled());
    QTest::mouseClick(storedRow->fileButton(), Qt::LeftButton);
    // Triggered directly, without opening the menu. The next line confirms that entry 1 is the one
    // meant.
    storedRow->fileMenu()->actions().at(1)->trigger();
    EXPECT_EQ(storedRow->fileMenu()->actions().at(1)->text(), "Show in File Manager");
    ASSERT_EQ(opened.size(), 1u);
    // Compared in canonical form, because the same file can be spelled differently, for instance
    // through a symbolic link to the temporary folder.
    EXPECT_EQ(fs::canonical(opened[0]), fs::canonical(papers));
    ASSERT_EQ(revealed.size(), 1u);

    // The file gone: shown as not found on the next expansion, and nothing opens.
    fs::remove(papers);
    // The first click collapses the row and the second expands it again, which is when the missing
    // file is noticed.
    QTest::mouseClick(storedRow->header(), Qt::LeftButton);
    QTest::mouseClick(storedRow->header(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(storedRow->fileButton()->isEnabled());
    EXPECT_TRUE(storedRow->fileNotFoundLabel()->isVisible());
    // A disabled button cannot be clicked, so both actions are called directly. They must do
    // nothing, and each list stays at one entry.
    storedRow->openLinkedFile();
    storedRow->revealLinkedFile();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(revealed.size(), 1u);
}

TEST_F(NoteRowTest, CancellingANewNoteDropsIt) {
    ASSERT_NO_FATAL_FAILURE(showHost());
    host->addNote();
    CampaignNoteRow* row = host->pendingRow();
    ASSERT_NE(row, nullptr);
    QApplication::processEvents();
    // Lets the delayed focus reach the title; the keys below go to whichever widget has the focus.
    scheduler.advance(std::chrono::milliseconds(100));
    QTest::keyClicks(focused(), "Never mind");
    QTest::keyClick(focused(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(host->pendingRow(), nullptr);
    // The shared expanded id is cleared as well, so it does not go on naming a note that was never
    // stored.
    EXPECT_FALSE(host->ids.expanded().has_value());
    EXPECT_TRUE(app->gamemastering().find(campaign)->notes.empty());
}

TEST_F(NoteRowTest, KeyboardAloneAndALongTitleInASmallWindow) {
    // The 200 letters without a space make a stretch that cannot be wrapped between words.
    const std::string longTitle = "Customs at Regina Highport, and the long argument about the " + std::string(200, 'z');
    const Uuid id = addNote(1, longTitle, "Papers checked.");
    ASSERT_NO_FATAL_FAILURE(showHost());
    host->resize(360, 500);
    QApplication::processEvents();
    CampaignNoteRow* row = host->noteRow(id);
    EXPECT_TRUE(row->titleLabel()->isElided());
    // Only the drawing is shortened; the label still returns the whole title.
    EXPECT_EQ(row->titleLabel()->text().toStdString(), longTitle);
    EXPECT_LE(row->header()->width(), host->width());
    EXPECT_TRUE(row->dateLabel()->isVisible());

    // Looks up the focused widget again at each step, and gives up after 40 so that a broken focus
    // chain fails the test instead of looping for ever.
    auto tabTo = [](QWidget* target) {
        for (int i = 0; i < 40 && focused() != target; ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        return focused() == target;
    };
    host->addNoteButton()->setFocus();
    ASSERT_TRUE(tabTo(row->header()));
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_EQ(shown(row), NotePresentation::expanded);
    // The expanded panel is a stop in the Tab order itself, and Return on it starts the edit, as a
    // click does.
    ASSERT_TRUE(tabTo(row->expandedPanel()));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(shown(row), NotePresentation::editing);
    EXPECT_LE(row->editorPanel()->width(), host->width());
    ASSERT_TRUE(tabTo(row->contentEditor()));
    // Moves the cursor to the end of the text, since " Twice." is expected after the existing
    // words and is inserted wherever the cursor stands.
    QTest::keyClick(focused(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(focused(), " Twice.");
    ASSERT_TRUE(tabTo(row->saveButton()));
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    EXPECT_EQ(shown(row), NotePresentation::expanded);
    EXPECT_EQ(stored(id).content, "Papers checked. Twice.");
    // Saving a change to the content must not store the shortened form of the title.
    EXPECT_EQ(stored(id).title, longTitle);
}

// A file manager on a bus of the test's own: ShowItems is asked with the file's address, and the
// folder is opened instead when nothing answers.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Addresses received so far. The test waits for this list to fill.
    QStringList shown;
public Q_SLOTS:
    // Must stay scriptable, because the object is registered with scriptable slots only. The
    // second argument is part of the D-Bus method's signature and is not used here.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&) { shown += uris; }
};

// Goes through three states in turn: no connection, a bus where nobody owns the file manager's
// name, and a bus where the fake one answers. The first two must open the folder, the third must
// not.
TEST(FileManagerReveal, AsksTheFileManagerOrOpensTheFolder) {
    TempFolder folder("orv-reveal");
    // The space in the name makes the test cover the conversion from a path to a file address.
    const QString file = QString::fromStdString((folder / "deck plan.pdf").string());
    QStringList folders;
    auto openFolder = [&folders](const QString& f) { folders += f; };

    // No connection was opened under this name, so the object is not connected. The folder must
    // then open before the call returns, as the next line checks without waiting.
    revealInFileManager(file, QDBusConnection(QStringLiteral("not connected")), openFolder);
    EXPECT_EQ(folders, QStringList{QString::fromStdString(folder.path().string())});

    QProcess daemon;
    // A private bus keeps the desktop's real file manager out of the test. Without forking, the
    // daemon stays this process's child and can be killed at the end; it prints its address for
    // the test to read.
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    // A machine without the daemon skips the rest instead of failing; the unconnected case has
    // been checked by then.
    if (!daemon.waitForStarted() || !daemon.waitForReadyRead(5000))
        GTEST_SKIP() << "no dbus-daemon";
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        // The connection objects live in this block so that they are gone before
        // disconnectFromBus() is called on their names below.
        QDBusConnection bus = QDBusConnection::connectToBus(address, "orv-reveal-test");
        ASSERT_TRUE(bus.isConnected());
        // Nobody serves the name yet: the folder opens.
        folders.clear();
        revealInFileManager(file, bus, openFolder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !folders.isEmpty(); }, 5000));

        // A second connection, so the caller and the fake manager are separate clients of the bus.
        QDBusConnection service = QDBusConnection::connectToBus(address, "orv-reveal-service");
        FakeFileManager manager;
        // The object is registered before the name, so whoever finds the name also finds an object
        // that answers.
        ASSERT_TRUE(service.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));
        // Emptied so that the last check proves the fallback did not run this time.
        folders.clear();
        revealInFileManager(file, bus, openFolder);
        // The fake manager lives in this thread, so waiting has to keep the event loop running for
        // its slot to be called.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.shown.isEmpty(); }, 5000));
        EXPECT_EQ(manager.shown, QStringList{QUrl::fromLocalFile(file).toString()});
        EXPECT_TRUE(folders.isEmpty());
    }
    QDBusConnection::disconnectFromBus("orv-reveal-test");
    QDBusConnection::disconnectFromBus("orv-reveal-service");
    daemon.kill();
    // Waits for the daemon to end, so that the QProcess object is not destroyed while its process
    // is still running.
    daemon.waitForFinished();
}

}  // namespace
}  // namespace orv

#include "CampaignNoteRowTest.moc"
