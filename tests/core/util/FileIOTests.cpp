#include "core/util/FileIO.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
protected:
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder folder_{"orv-fileio"};
    const fs::path& dir_ = folder_.path();
};

TEST_F(FileIOTest, WritesThenReplacesAndLeavesOnlyTheTarget) {
    const auto path = dir_ / "universe.json";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(readFile(path).value(), "first");

    std::string big(3 * 1024 * 1024 + 17, '\0');  // several write chunks, embedded NULs
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    ASSERT_TRUE(writeFileAtomically(path, big));
    EXPECT_EQ(readFile(path).value(), big);

    ASSERT_TRUE(writeFileAtomically(path, ""));
    EXPECT_EQ(readFile(path).value(), "");
    EXPECT_EQ(listing(), std::vector<std::string>{"universe.json"});
}

TEST_F(FileIOTest, FailureNamesThePathAndLeavesTheOldFileWholeWithNoTemporaryFile) {
    const auto blocker = dir_ / "plain-file";
    ASSERT_TRUE(writeFileAtomically(blocker, "old contents"));
    const auto targetDir = dir_ / "a-folder";
    fs::create_directory(targetDir);
    ASSERT_TRUE(writeFileAtomically(targetDir / "inside.txt", "kept"));

    struct Case {
        const char* name;
        fs::path target;
    };
    const Case cases[] = {
        {"parent is a regular file", blocker / "child.json"},
        {"target is an existing folder", targetDir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status status = writeFileAtomically(c.target, "new contents");
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(c.target.string()), std::string::npos) << status.error();
        EXPECT_EQ(status.error().back(), '.');
    }
    EXPECT_EQ(readFile(blocker).value(), "old contents");
    EXPECT_EQ(readFile(targetDir / "inside.txt").value(), "kept");
    EXPECT_EQ(listing(), (std::vector<std::string>{"a-folder", "plain-file"}));
    EXPECT_EQ(fs::directory_iterator(targetDir)->path().filename(), "inside.txt");
}

TEST_F(FileIOTest, ReadingAMissingFileOrAFolderFailsWithTheirPath) {
    for (const fs::path& path : {dir_ / "missing.json", dir_}) {
        SCOPED_TRACE(path.string());
        const auto result = readFile(path);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(path.string()), std::string::npos) << result.error();
    }
}

}  // namespace
}  // namespace orv
