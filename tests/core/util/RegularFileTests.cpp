// Reading a file that a crafted folder may offer: only a regular file, never through a link below
// the folder, never a pipe or device (which could block the reader or act), its size checked first.

#include "core/util/FileIO.h"
#include "core/util/RegularFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;
using Refusal = RegularFile::Refusal;

// Gives each test a fresh folder pair: `inside_` is the one files are opened below, and `outside_`
// holds what its links lead to.
class RegularFileTest : public ::testing::Test {
protected:
    // The regular file is written first because the entries after it need the folder `a` to exist.
    // The assertion on `mkfifo` stops a test early if the pipe cannot be made, since its cases
    // would then report a missing file instead.
    void SetUp() override {
        testing::TempFolder::write(inside_ / "a" / "file.txt", "inside");
        testing::TempFolder::write(outside_ / "secret.txt", "private");
        fs::create_symlink(outside_ / "secret.txt", inside_ / "a" / "link.txt");
        fs::create_directory_symlink(outside_, inside_ / "linked-folder");
        fs::create_symlink("/dev/zero", inside_ / "a" / "endless");
        ASSERT_EQ(::mkfifo((inside_ / "a" / "pipe").c_str(), 0600), 0);
        // `resize_file` works on an existing file, so an empty one is created first.
        std::ofstream(inside_ / "a" / "sparse").close();
        fs::resize_file(inside_ / "a" / "sparse", 300u << 20);  // 300 MB, no block written
    }

    // Must stay declared before the two paths, which are initialised from it in declaration order.
    testing::TempFolder folder_{"orv-regular-file"};
    fs::path inside_ = folder_ / "inside";
    fs::path outside_ = folder_ / "outside";
};

TEST_F(RegularFileTest, OpensOnlyARegularFileBelowTheFolderWithoutFollowingALink) {
    // A path that climbs out or is absolute counts as `notRegular`, even where a readable file
    // exists at its end. So does a path that goes on below a file: `a/file.txt/x` is not reported
    // as missing.
    const struct {
        const char* name;
        fs::path relative;
        Refusal refusal;
    } cases[] = {
        {"a regular file", "a/file.txt", Refusal::none},
        {"missing", "a/none.txt", Refusal::missing},
        {"a link to a file outside", "a/link.txt", Refusal::notRegular},
        {"through a linked folder", "linked-folder/secret.txt", Refusal::notRegular},
        {"a link to an endless device", "a/endless", Refusal::notRegular},
        {"a pipe, never opened", "a/pipe", Refusal::notRegular},
        {"a folder", "a", Refusal::notRegular},
        {"larger than the limit", "a/sparse", Refusal::tooLarge},
        {"up and out", "../outside/secret.txt", Refusal::notRegular},
        {"absolute", "/etc/hostname", Refusal::notRegular},
        {"a file where a folder is expected", "a/file.txt/x", Refusal::notRegular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is 256 MB, so the 300 MB sparse file exceeds it while the 6 bytes of
        // `file.txt` pass.
        RegularFile file = RegularFile::openBelow(inside_, c.relative, 256u << 20);
        EXPECT_EQ(file.refusal(), c.refusal);
        EXPECT_EQ(file.isOpen(), c.refusal == Refusal::none);
        EXPECT_EQ(file.reason().empty(), c.refusal == Refusal::none) << file.reason();
        // Reading is tried on refused files too: it must return a failure, not empty content that
        // looks like success.
        auto bytes = file.readAll();
        EXPECT_EQ(bytes.ok(), c.refusal == Refusal::none);
        if (bytes.ok()) {
            EXPECT_EQ(*bytes, "inside");
        }
    }
}

TEST_F(RegularFileTest, TheFileTheUserChoseMayBeALinkButNeverAPipeOrDevice) {
    // `open` follows the link and reads its target, where `openBelow` refuses the same path.
    EXPECT_EQ(RegularFile::open(inside_ / "a" / "link.txt", 100).readAll().value(), "private");
    EXPECT_EQ(RegularFile::open(inside_ / "a" / "pipe", 100).refusal(), Refusal::notRegular);
    EXPECT_EQ(RegularFile::open(inside_ / "a" / "endless", 100).refusal(), Refusal::notRegular);
    // "inside" has 6 bytes, so a limit of 5 refuses it and a limit of 6 accepts it: the limit
    // itself is allowed.
    EXPECT_EQ(RegularFile::open(inside_ / "a" / "file.txt", 5).refusal(), Refusal::tooLarge);
    EXPECT_EQ(RegularFile::open(inside_ / "a" / "file.txt", 6).readAll().value(), "inside");
}

TEST_F(RegularFileTest, AFileThatGrewPastTheLimitAfterOpeningIsNotReadWhole) {
    const fs::path file = inside_ / "a" / "growing";
    testing::TempFolder::write(file, "1234");
    RegularFile opened = RegularFile::openBelow(inside_, "a/growing", 6);
    ASSERT_TRUE(opened.isOpen());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the read. It then holds 9 bytes against a limit of 6, although the 4 found at opening were
    // acceptable.
    std::ofstream(file, std::ios::app) << "56789";
    EXPECT_FALSE(opened.readAll().ok());
}

TEST_F(RegularFileTest, CopiesAnOpenedFileAtomicallyWithoutReplacingAnything) {
    RegularFile from = RegularFile::openBelow(inside_, "a/file.txt", 100);
    ASSERT_TRUE(from.readAll().ok());  // read once already: the copy starts at the beginning again
    ASSERT_TRUE(copyFileAtomically(from, inside_ / "copy.txt"));
    EXPECT_EQ(testing::TempFolder::read(inside_ / "copy.txt"), "inside");
    EXPECT_FALSE(copyFileAtomically(from, inside_ / "copy.txt")) << "an existing name is never replaced";
    RegularFile refused = RegularFile::openBelow(inside_, "a/link.txt", 100);
    // A refused file cannot be a source for a copy, and the failed attempt must leave nothing
    // under the target name.
    EXPECT_FALSE(copyFileAtomically(refused, inside_ / "stolen.txt"));
    EXPECT_FALSE(fs::exists(inside_ / "stolen.txt"));
}

}  // namespace
}  // namespace orv
