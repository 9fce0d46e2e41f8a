#include "core/util/FileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(PlainFileName, MakesOnePlainNameThatFits) {
    const std::string e = "\u00e9";         // two bytes
    const std::string flag = "\U0001F1E9";  // four bytes
    const struct {
        const char* name;
        std::string stem;
        std::string expected;
    } cases[] = {
        {"plain", "Spinward Marches", "Spinward Marches.sec"},
        {"slashes and NUL", std::string("a/b\0c", 5), "a-b-c.sec"},
        {"leading dots", "..hidden", "hidden.sec"},
        {"only dots", "...", "sector.sec"},
        {"empty", "", "sector.sec"},
        {"ASCII at the cut", std::string(300, 'x'), std::string(251, 'x') + ".sec"},
        {"two-byte character across the cut", std::string(250, 'x') + e + "yy",
         std::string(250, 'x') + ".sec"},
        {"two-byte character ending at the cut", std::string(249, 'x') + e + "yy",
         std::string(249, 'x') + e + ".sec"},
        {"four-byte character across the cut", std::string(249, 'x') + flag + "y",
         std::string(249, 'x') + ".sec"},
        {"four-byte character ending at the cut", std::string(247, 'x') + flag + "y",
         std::string(247, 'x') + flag + ".sec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = plainFileName(c.stem, ".sec", "sector");
        EXPECT_EQ(name, c.expected);
        EXPECT_LE(name.size(), kMaxFileNameBytes);
    }
}

}  // namespace
}  // namespace orv
