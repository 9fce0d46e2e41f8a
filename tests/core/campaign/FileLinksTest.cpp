/*
 * Checks links from campaign notes to files on disk: which files may be attached, and how a stored
 * link finds its file again. A fake stands in for the platform's content check, while the making
 * and resolving of links run against real files in temporary folders. The usual path is to write a
 * file, make a link, change the file or folder, then ask whether the link resolves and whether it
 * is available. Those are two questions, since availability also depends on what the file holds
 * now.
 */
#include "core/campaign/FileLinks.h"

#include "core/campaign/CampaignNote.h"
#include "support/RecordJson.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace orv {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Tells content by the first bytes, as the platform's type database would.
class FakeFileLinks final : public FileLinks {
public:
    std::optional<FileContent> contentOf(const fs::path& path) const override {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        char head[4] = {};
        in.read(head, 4);
        // Only the bytes really read are compared, so a file shorter than four bytes gives a
        // shorter view and ends up as other.
        const std::string_view bytes(head, static_cast<std::size_t>(in.gcount()));
        if (bytes == "\x89PNG")
            return FileContent::image;
        if (bytes == "%PDF")
            return FileContent::pdf;
        return FileContent::other;
    }
};

const std::string kPng = "\x89PNG\r\n\x1a\n";
const std::string kPdf = "%PDF-1.4\n";

struct FileLinksTest : ::testing::Test {
    TempFolder folder;
    FakeFileLinks links;

    // A helper that returns a value cannot use ASSERT, so a failed link is reported here and the
    // test goes on with an empty one.
    NoteFileLink linkTo(const std::string& name, const std::string& content) {
        TempFolder::write(folder / name, content);
        auto link = links.makeNoteFileLink(folder / name);
        EXPECT_TRUE(link.has_value()) << name;
        return link.value_or(NoteFileLink{});
    }
};

TEST_F(FileLinksTest, OnlyRegularFilesHoldingAnImageOrAPdfCanBeAttached) {
    TempFolder::write(folder / "map.png", kPng);
    TempFolder::write(folder / "deck.pdf", kPdf);
    TempFolder::write(folder / "notes.png", "just text");
    // A folder with an image's name must be refused for being a folder; the name plays no part in
    // the answer.
    fs::create_directories(folder / "pictures.png");
    fs::create_symlink(folder / "map.png", folder / "link-to-map");
    EXPECT_TRUE(links.isAllowedNoteAttachment(folder / "map.png"));
    EXPECT_TRUE(links.isAllowedNoteAttachment(folder / "deck.pdf"));
    EXPECT_TRUE(links.isAllowedNoteAttachment(folder / "link-to-map"));
    EXPECT_FALSE(links.isAllowedNoteAttachment(folder / "notes.png"));
    EXPECT_FALSE(links.isAllowedNoteAttachment(folder / "pictures.png"));
    EXPECT_FALSE(links.isAllowedNoteAttachment(folder / "missing.png"));
    EXPECT_FALSE(links.makeNoteFileLink(folder / "notes.png").has_value());

    const NoteFileLink link = *links.makeNoteFileLink(folder / "map.png");
    EXPECT_EQ(link.fileName, "map.png");
    // An empty second member means the stored link is still current and need not be replaced.
    EXPECT_EQ(links.resolveNoteFileLink(link),
              (ResolvedFileLink{fs::canonical(folder / "map.png"), std::nullopt}));
    EXPECT_TRUE(links.noteFileLinkIsAvailable(link));
    // Through a symbolic link, the file itself is what is linked.
    const NoteFileLink viaLink = *links.makeNoteFileLink(folder / "link-to-map");
    EXPECT_EQ(viaLink.fileName, "link-to-map");
    EXPECT_EQ(links.resolveNoteFileLink(viaLink)->path, fs::canonical(folder / "map.png"));
}

TEST_F(FileLinksTest, ARenamedFileIsFoundInItsFolderAndTheLinkComesBackRefreshed) {
    const NoteFileLink link = linkTo("map.png", kPng);
    // The rename keeps the same file in the same folder, so only the name and path held by the
    // link are out of date.
    fs::rename(folder / "map.png", folder / "sector map.png");
    const auto resolved = links.resolveNoteFileLink(link);
    ASSERT_TRUE(resolved.has_value());
    EXPECT_EQ(resolved->path.filename(), "sector map.png");
    ASSERT_TRUE(resolved->refreshed.has_value());
    EXPECT_EQ(resolved->refreshed->fileName, "sector map.png");
    EXPECT_NE(resolved->refreshed->bookmark, link.bookmark);
    EXPECT_TRUE(links.noteFileLinkIsAvailable(link));
    // Stored, the refreshed link resolves without going stale.
    const auto again = links.resolveNoteFileLink(*resolved->refreshed);
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(again->refreshed.has_value());
}

TEST_F(FileLinksTest, AFileMovedAwayDeletedOrReplacedIsUnavailable) {
    const struct {
        const char* name;
        void (*change)(const TempFolder&);
        // Whether the link still finds its file. Availability is not listed, as it is false in all
        // the rows.
        bool resolves;
    } cases[] = {
        {"moved to another folder",
         [](const TempFolder& f) {
             // The new place lies inside the old folder, so a search that went down into
             // subfolders would wrongly find the file.
             fs::create_directories(f / "elsewhere");
             fs::rename(f / "map.png", f / "elsewhere/map.png");
         },
         false},
        {"deleted", [](const TempFolder& f) { fs::remove(f / "map.png"); }, false},
        {"rewritten in place as a script",
         [](const TempFolder& f) {
             // Truncating keeps the same file, so the link resolves, but its first bytes are now
             // "#!/b" and no longer count as an image.
             std::ofstream(f / "map.png", std::ios::binary | std::ios::trunc) << "#!/bin/sh\n";
         },
         true},
        {"replaced by another file",
         [](const TempFolder& f) {
             // Both files exist at once before the rename, so they are distinct files, and the
             // same name with the same content must not be enough.
             TempFolder::write(f / "new.png", kPng);
             fs::rename(f / "new.png", f / "map.png");
         },
         false},
        {"replaced by a link to a text file",
         [](const TempFolder& f) {
             TempFolder::write(f / "readme.txt", "text");
             fs::create_directories(f / "kept");
             fs::rename(f / "map.png", f / "kept/map.png");
             fs::create_symlink(f / "readme.txt", f / "map.png");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder each;
        TempFolder::write(each / "map.png", kPng);
        const NoteFileLink link = *links.makeNoteFileLink(each / "map.png");
        c.change(each);
        EXPECT_EQ(links.resolveNoteFileLink(link).has_value(), c.resolves);
        EXPECT_FALSE(links.noteFileLinkIsAvailable(link));
    }
}

TEST_F(FileLinksTest, BookmarksThatAreNotOursNeverResolveAndAreKeptByteForByte) {
    TempFolder::write(folder / "map.png", kPng);
    const std::string ours = *fileBookmark(folder / "map.png");
    // The length 20 is needed because of the embedded zero bytes: without it the string would end
    // after "book".
    const std::string foreign[] = {
        std::string("book\0\0\x02\x10mark data \xff\xfe", 20),
        "",
        ours.substr(0, ours.find('\n') + 1),                             // our mark alone
        "orvandel-file-link\nx\n1\n/tmp/map.png",                        // not a number
        "orvandel-file-link\n1\n2\nrelative/map.png",                    // not absolute
        "orvandel-file-link\n1\n2\n",                                    // no path
        "orvandel-file-link\n99999999999999999999999\n2\n/tmp/map.png",  // beyond 64 bits
    };
    for (const std::string& bytes : foreign) {
        SCOPED_TRACE(bytes);
        const NoteFileLink link{"map.png", bytes};
        EXPECT_FALSE(links.resolveNoteFileLink(link).has_value());
        EXPECT_FALSE(links.noteFileLinkIsAvailable(link));
        // The JSON round trip must keep even bytes that are not UTF-8, so saving a campaign does
        // not damage a bookmark this code cannot resolve.
        auto back = testing::readJsonText(testing::jsonText(link), readNoteFileLink);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back->bookmark, bytes);
    }
}

}  // namespace
}  // namespace orv
