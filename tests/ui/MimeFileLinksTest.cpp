/*
 * Checks which files may be attached to a note and how a stored link behaves once its file
 * changes. Each test gets a new temporary folder with real pictures, a PDF and text files under
 * misleading names. Links are made while the files are intact; then a file is renamed, moved,
 * deleted, rewritten or replaced by a symbolic link, and the old link is asked again. Content
 * decides on acceptance, and a link survives a new name within its folder but not a move out of
 * it.
 */
#include "ui/campaign/MimeFileLinks.h"

#include "core/campaign/NoteFileLink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <filesystem>

namespace orv {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

QString qt(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The format is passed explicitly because QImage would otherwise derive it from the suffix, and
// one of the files has none. The function returns void, as ASSERT_TRUE requires.
void writeImage(const fs::path& path, const char* format) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(qt(path), format));
}

void writePdf(const fs::path& path) {
    QPdfWriter pdf(qt(path));
    // Declared after the writer and so destroyed before it, which ends the painting and completes
    // the file before a test reads it.
    QPainter painter(&pdf);
    painter.drawText(100, 100, QStringLiteral("Deck plan"));
}

// Real files of each kind, their content judged by the bytes whatever their names say.
struct MimeFileLinksTest : ::testing::Test {
    TempFolder folder;
    MimeFileLinks links;

    void SetUp() override {
        writeImage(folder / "portrait.png", "PNG");
        writeImage(folder / "photo.jpg", "JPEG");
        writeImage(folder / "no-extension", "PNG");
        writePdf(folder / "deck.pdf");
        TempFolder::write(folder / "notes.txt", "Session notes\nnothing more\n");
        // From here on the names promise a picture or a PDF that the bytes don't hold, so a check
        // by suffix would accept them wrongly.
        TempFolder::write(folder / "notes.png", "Session notes, named as a picture\n");
        TempFolder::write(folder / "run.png", "#!/bin/sh\nrm -rf \"$HOME\"\n");
        TempFolder::write(folder / "launcher.pdf", "[Desktop Entry]\nType=Application\nExec=sh -c true\n");
        TempFolder::write(folder / "empty.png", "");
    }
};

TEST_F(MimeFileLinksTest, ImagesAndPdfsAreAcceptedByContentAndEverythingElseRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"portrait.png", true}, {"photo.jpg", true},    {"no-extension", true}, {"deck.pdf", true},
        {"notes.txt", false},   {"notes.png", false},   {"run.png", false},     {"launcher.pdf", false},
        {"empty.png", false},   {"missing.png", false},
    };
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        // Both calls must agree on each file: a link is made exactly when the attachment is
        // allowed. The file missing.png is never written, so it covers a path with nothing behind
        // it.
        EXPECT_EQ(links.isAllowedNoteAttachment(folder / name), accepted);
        EXPECT_EQ(links.makeNoteFileLink(folder / name).has_value(), accepted);
    }
    EXPECT_EQ(links.contentOf(folder / "photo.jpg"), FileContent::image);
    EXPECT_EQ(links.contentOf(folder / "deck.pdf"), FileContent::pdf);
    EXPECT_EQ(links.contentOf(folder / "missing.png"), std::nullopt);
}

TEST_F(MimeFileLinksTest, ARenamedFileGoesStaleAndIsRefreshedWhileAMovedOrDeletedOneIsUnavailable) {
    const NoteFileLink png = *links.makeNoteFileLink(folder / "portrait.png");
    const NoteFileLink pdf = *links.makeNoteFileLink(folder / "deck.pdf");
    const NoteFileLink jpg = *links.makeNoteFileLink(folder / "photo.jpg");
    EXPECT_TRUE(links.noteFileLinkIsAvailable(png));

    // Renamed within its folder, the file is still found through the old link, which comes with a
    // refreshed link carrying the new name. The old link goes on working beside it.
    fs::rename(folder / "portrait.png", folder / "Kira, pilot.png");
    const auto resolved = links.resolveNoteFileLink(png);
    ASSERT_TRUE(resolved && resolved->refreshed);
    EXPECT_EQ(resolved->refreshed->fileName, "Kira, pilot.png");
    EXPECT_TRUE(links.noteFileLinkIsAvailable(png));
    EXPECT_TRUE(links.noteFileLinkIsAvailable(*resolved->refreshed));

    fs::create_directories(folder / "archive");
    // The name stays the same and only the folder changes, which is enough to lose the file.
    fs::rename(folder / "deck.pdf", folder / "archive/deck.pdf");
    EXPECT_FALSE(links.resolveNoteFileLink(pdf).has_value());
    EXPECT_FALSE(links.noteFileLinkIsAvailable(pdf));
    fs::remove(folder / "photo.jpg");
    EXPECT_FALSE(links.noteFileLinkIsAvailable(jpg));
}

TEST_F(MimeFileLinksTest, APathThatNowHoldsAScriptOrLinksToANonImageIsUnavailable) {
    // The same file rewritten as a script.
    const NoteFileLink rewritten = *links.makeNoteFileLink(folder / "portrait.png");
    TempFolder::write(folder / "portrait.png", "#!/bin/sh\necho hello\n");
    fs::permissions(folder / "portrait.png", fs::perms::owner_exec, fs::perm_options::add);
    // The link was made while the path held a picture, so availability has to be judged by what is
    // there now.
    EXPECT_FALSE(links.noteFileLinkIsAvailable(rewritten));

    // The path made a symbolic link to a text file.
    const NoteFileLink replaced = *links.makeNoteFileLink(folder / "photo.jpg");
    fs::create_directories(folder / "kept");
    // The picture still exists one folder down, but the link doesn't follow it there, and the path
    // now leads to plain text.
    fs::rename(folder / "photo.jpg", folder / "kept/photo.jpg");
    fs::create_symlink(folder / "notes.txt", folder / "photo.jpg");
    EXPECT_FALSE(links.noteFileLinkIsAvailable(replaced));
    EXPECT_FALSE(links.makeNoteFileLink(folder / "photo.jpg").has_value());
}

TEST_F(MimeFileLinksTest, AnotherPlatformsBookmarkNeverResolves) {
    // The length is given because the data holds zero bytes, at which a string built from a plain
    // literal would end.
    const NoteFileLink foreign{"portrait.png", std::string("bplist00\xd4\x01\x02\x03\0\0\x10", 14)};
    EXPECT_FALSE(links.resolveNoteFileLink(foreign).has_value());
    EXPECT_FALSE(links.noteFileLinkIsAvailable(foreign));
}

}  // namespace
}  // namespace orv
