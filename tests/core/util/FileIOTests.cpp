/*
 * Exercises reading, saving, renaming and copying on real files in a temporary folder. The saves
 * are atomic: afterwards the target holds either all of the new contents or all of the old. Most
 * tests therefore set up old contents, make one operation succeed or fail, then read the file
 * again and list the folder to catch a leftover temporary file. The last two tests hand the
 * contents over in chunks, where a failure can come from the disk, from the producer or from an
 * exception.
 */
#include "core/util/FileIO.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
protected:
    // Names of the direct entries, folders included. They are sorted because directory_iterator
    // promises no order and the tests compare whole lists.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // dir_ refers to the path held by folder_, so folder_ has to be declared, and thereby
    // constructed, first.
    testing::TempFolder folder_{"orv-fileio"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(FileIOTest, WritesThenReplacesAndLeavesOnlyTheTarget) {
    const auto path = dir_ / "universe.json";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(readFile(path).value(), "first");

    std::string big(3 * 1024 * 1024 + 17, '\0');  // several write chunks, embedded NULs
    // 31 is odd, so the bytes run through all 256 values and a zero byte comes up once in every
    // 256.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    ASSERT_TRUE(writeFileAtomically(path, big));
    EXPECT_EQ(readFile(path).value(), big);

    ASSERT_TRUE(writeFileAtomically(path, ""));
    EXPECT_EQ(readFile(path).value(), "");
    // An exact list, not a mere check for the target, is what shows that three saves left no
    // temporary file.
    EXPECT_EQ(listing(), std::vector<std::string>{"universe.json"});
}

TEST_F(FileIOTest, FailureNamesThePathAndLeavesTheOldFileWholeWithNoTemporaryFile) {
    const auto blocker = dir_ / "plain-file";
    ASSERT_TRUE(writeFileAtomically(blocker, "old contents"));
    const auto targetDir = dir_ / "a-folder";
    fs::create_directory(targetDir);
    // The folder gets a file of its own so that a save that replaced or emptied the folder would
    // be noticed.
    ASSERT_TRUE(writeFileAtomically(targetDir / "inside.txt", "kept"));

    struct Case {
        const char* name;
        fs::path target;
    };
    // The first target fails because a path cannot lead through a regular file, the second because
    // a file cannot take the place of a folder.
    const Case cases[] = {
        {"parent is a regular file", blocker / "child.json"},
        {"target is an existing folder", targetDir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status status = writeFileAtomically(c.target, "new contents");
        ASSERT_FALSE(status);
        // The message must name the path the caller passed, not that of a temporary file, and be a
        // sentence that ends in a full stop.
        EXPECT_NE(status.error().find(c.target.string()), std::string::npos) << status.error();
        EXPECT_EQ(status.error().back(), '.');
    }
    EXPECT_EQ(readFile(blocker).value(), "old contents");
    EXPECT_EQ(readFile(targetDir / "inside.txt").value(), "kept");
    EXPECT_EQ(listing(), (std::vector<std::string>{"a-folder", "plain-file"}));
    EXPECT_EQ(fs::directory_iterator(targetDir)->path().filename(), "inside.txt");
}

TEST_F(FileIOTest, ReadingAMissingFileOrAFolderFailsWithTheirPath) {
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open is not enough to go by.
    for (const fs::path& path : {dir_ / "missing.json", dir_}) {
        SCOPED_TRACE(path.string());
        const auto result = readFile(path);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(path.string()), std::string::npos) << result.error();
    }
}

// Only the permission bits are kept, so the result can be compared with a mode directly.
fs::perms modeOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

TEST_F(FileIOTest, ASaveKeepsTheFilesPermissions) {
    // The owner_read case is a file that may not be written itself. Replacing it by a rename needs
    // write permission on the folder only, so the save must work and leave the file read-only.
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, fs::perms::owner_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto path = dir_ / "private.json";
        ASSERT_TRUE(writeFileAtomically(path, "first"));
        fs::permissions(path, mode);
        ASSERT_TRUE(writeFileAtomically(path, "second"));
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(readFile(path).value(), "second");
        // Restores full access before removing the file, so each mode starts from a newly created
        // one.
        fs::permissions(path, fs::perms::owner_all);
        fs::remove(path);
    }
}

TEST_F(FileIOTest, ASaveThroughASymbolicLinkWritesItsTarget) {
    // A relative link to a link to the real file, in another folder.
    fs::create_directories(dir_ / "real");
    fs::create_directories(dir_ / "links");
    const auto target = dir_ / "real" / "universe.json";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // A relative link is resolved from the folder that holds it, here links, and not from the
    // working directory or the folder of the first link.
    fs::create_symlink("../real/universe.json", dir_ / "links" / "middle.json");
    fs::create_symlink(dir_ / "links" / "middle.json", dir_ / "universe.json");

    ASSERT_TRUE(writeFileAtomically(dir_ / "universe.json", "new"));
    // A rename onto the link's own name would put a regular file in its place and leave the real
    // file old, so both links must still be links.
    EXPECT_TRUE(fs::is_symlink(dir_ / "universe.json"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "middle.json"));
    EXPECT_EQ(readFile(target).value(), "new");
    EXPECT_EQ(modeOf(target), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(listing(), (std::vector<std::string>{"links", "real", "universe.json"}));
    // No temporary file is left beside the target either.
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "universe.json");

    // A link that loops fails and changes nothing.
    fs::create_symlink("loop-b", dir_ / "loop-a");
    // loop-a leads to loop-b and back, so following the links never reaches a file and has to end
    // in an error.
    fs::create_symlink("loop-a", dir_ / "loop-b");
    EXPECT_FALSE(writeFileAtomically(dir_ / "loop-a", "x"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a"));
}

TEST_F(FileIOTest, RenamingWithoutReplacingNeverLosesTheFileThatHasTheName) {
    ASSERT_TRUE(writeFileAtomically(dir_ / "a", "a"));
    ASSERT_TRUE(writeFileAtomically(dir_ / "b", "b"));
    fs::create_directories(dir_ / "folder");
    // A plain POSIX rename would silently replace the file b, which is the loss this function has
    // to prevent.
    for (const char* name : {"b", "folder"}) {
        SCOPED_TRACE(name);
        const Status moved = renameWithoutReplacing(dir_ / "a", dir_ / name);
        ASSERT_FALSE(moved);
        EXPECT_NE(moved.error().find((dir_ / name).string()), std::string::npos) << moved.error();
    }
    EXPECT_EQ(readFile(dir_ / "b").value(), "b");
    // This also shows that the refused renames left a in place, since it can still be moved to a
    // free name.
    ASSERT_TRUE(renameWithoutReplacing(dir_ / "a", dir_ / "c"));
    EXPECT_EQ(readFile(dir_ / "c").value(), "a");
    EXPECT_FALSE(fs::exists(dir_ / "a"));
}

TEST_F(FileIOTest, ACopyIsWholeOrAbsentAndNeverReplacesWhatHasTheName) {
    std::string big(5 * 1024 * 1024 + 3, '\0');
    // The contents vary from byte to byte, so the comparison covers more than the size of the
    // copy.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 131 + 7);
    ASSERT_TRUE(writeFileAtomically(dir_ / "source", big));
    ASSERT_TRUE(writeFileAtomically(dir_ / "taken", "kept"));

    ASSERT_TRUE(copyFileAtomically(dir_ / "source", dir_ / "copy"));
    EXPECT_TRUE(readFile(dir_ / "copy").value() == big);  // not EXPECT_EQ: megabytes

    struct Case {
        const char* name;
        fs::path from;
        fs::path to;
    };
    // One case for each thing that can stop a copy: the name, the source and the folder it goes
    // to.
    const Case cases[] = {
        {"a name that is taken", dir_ / "source", dir_ / "taken"},
        {"a source that is missing", dir_ / "missing", dir_ / "other"},
        {"a folder that is missing", dir_ / "source", dir_ / "nowhere" / "copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status copied = copyFileAtomically(c.from, c.to);
        ASSERT_FALSE(copied);
        EXPECT_EQ(copied.error().back(), '.');
    }
    EXPECT_EQ(readFile(dir_ / "taken").value(), "kept");
    // No temporary file is left behind for a listing to pick up.
    EXPECT_EQ(listing(), (std::vector<std::string>{"copy", "source", "taken"}));
}

TEST_F(FileIOTest, AFailureWhileChunksAreWrittenLeavesTheOldFileWholeAndTellsTheEarliestFailure) {
    const auto path = dir_ / "universe.json";
    // The text for EFBIG comes from the system, so the expected message is built from it and not
    // written out.
    const std::string tooLarge =
        "Could not save \"" + path.string() + "\": " + std::system_category().message(EFBIG) + ".";
    const std::string ownFailure = "The text could not be made.";
    struct Case {
        const char* name;
        rlim_t limit;              // 0: none
        std::size_t producerFails;  // after this many chunks (none: beyond the last)
        bool producerStopsOnFailure;
        std::string expected;
    };
    constexpr std::size_t kChunks = 48;
    // 48 chunks of 256 KiB make 12 MiB. A limit of 3 MiB is used up after 12 chunks and one of 1
    // MiB after 4, so in the third case the write has failed long before the producer gives up at
    // chunk 30, and the earlier failure must be the one reported.
    const Case cases[] = {
        {"a write fails part-way", 3u << 20, kChunks, true, tooLarge},
        {"the producer fails part-way", 0, 20, true, ownFailure},
        {"the producer fails after the write did", 1u << 20, 30, false, tooLarge},
        {"the producer goes on after the failed write", 1u << 20, kChunks, false, tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileAtomically(path, "old contents"));
        std::size_t refused = 0;
        Status result;
        {
            // The limit lives only in this block, so the checks below and the next round's first
            // save run after it is gone.
            std::optional<testing::FileSizeLimit> limit;
            if (c.limit != 0)
                limit.emplace(c.limit);
            result = writeFileAtomicallyInChunks(path, [&](const ChunkWriter& write) -> Status {
                std::string chunk(256 * 1024, 'x');
                for (std::size_t k = 0; k < kChunks; ++k) {
                    // With producerFails equal to kChunks this is never true, as k stops one short
                    // of it.
                    if (k == c.producerFails)
                        return fail(ownFailure);
                    // Writing may lag behind the hand-over, so the refusal can come some chunks
                    // after the one that failed. A producer that carries on must get the same
                    // message every time.
                    if (auto written = write(chunk); !written) {
                        ++refused;
                        EXPECT_EQ(written.error(), tooLarge);
                        if (c.producerStopsOnFailure)
                            return written;
                    }
                }
                // In the last case the producer ignores the refusals and reports success here, yet
                // the save as a whole must still fail.
                return {};
            });
        }
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.expected);
        // Refusals are expected exactly when a limit is set; when only the producer fails, every
        // chunk before that is accepted.
        EXPECT_EQ(refused > 0, c.limit != 0);
        EXPECT_EQ(readFile(path).value(), "old contents");
        EXPECT_EQ(listing(), std::vector<std::string>{"universe.json"});
    }
}

TEST_F(FileIOTest, AProducerThatThrowsLeavesTheOldFileWholeAndNoDescriptorOrTemporaryFile) {
    const auto path = dir_ / "universe.json";
    // Counts the entries of /proc/self/fd, one for each open descriptor. Listing the folder opens
    // a descriptor too, but it is counted both before and after, so the comparison still holds.
    const auto openDescriptors = [] {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++n;
        }
        return n;
    };
    // Before any chunk, after one (written on the calling thread), and after many (the chunk
    // writer's thread has started).
    for (const std::size_t chunks : {0u, 1u, 20u}) {
        SCOPED_TRACE(std::to_string(chunks) + " chunks before the throw");
        ASSERT_TRUE(writeFileAtomically(path, "old contents"));
        const std::size_t before = openDescriptors();
        EXPECT_THROW((void)writeFileAtomicallyInChunks(path,
                                                       [&](const ChunkWriter& write) -> Status {
                                                           const std::string chunk(256 * 1024, 'x');
                                                           for (std::size_t k = 0; k < chunks; ++k)
                                                               (void)write(chunk);
                                                           // Leaves the save by an exception and not by a
                                                           // Status, so the clean-up has to happen while the
                                                           // stack unwinds, and the caller must still receive
                                                           // the exception itself.
                                                           throw std::runtime_error("out of ideas");
                                                       }),
                     std::runtime_error);
        EXPECT_EQ(openDescriptors(), before);
        EXPECT_EQ(readFile(path).value(), "old contents");
        EXPECT_EQ(listing(), std::vector<std::string>{"universe.json"});
    }
}

}  // namespace
}  // namespace orv
