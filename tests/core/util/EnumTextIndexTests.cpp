/*
 * Checks the lookup from an enum's text to its value. EnumTextIndex only proposes a position,
 * which the caller confirms against its own table; enumFromTable is checked from the outside, with
 * two tables for one enum. Matching is exact, including case, spaces and embedded zero bytes, and
 * a repeated text belongs to its first position.
 */
#include "core/util/EnumText.h"
#include "core/util/EnumTextIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// What a lookup through the index makes of `text`: the first value with that text, or none.
std::optional<std::size_t> lookUp(const EnumTextIndex& index, const std::vector<std::string_view>& texts,
                                  std::string_view text) {
    // A candidate may be proposed for a text that is not in the table, so only the comparison
    // decides whether it is a match.
    const auto i = index.candidate(text);
    if (i && texts[*i] == text)
        return i;
    return std::nullopt;
}

TEST(EnumTextIndex, FindsEveryTextsFirstValueAndNothingElse) {
    std::vector<std::string> owned;
    for (int i = 0; i < 300; ++i)
        owned.push_back("TL" + std::to_string(i));
    owned.push_back("");
    owned.push_back("TL7");  // a repeat names the first
    owned.push_back(std::string("a\0b", 3));
    // The views point into the strings of owned, so they are taken after its last push_back; a
    // later one could move the strings and leave the views dangling.
    std::vector<std::string_view> texts(owned.begin(), owned.end());
    // The table of seven ends at TL6, so TL7 and its repeat appear only in the full table, where
    // both must give 7.
    for (std::size_t size : {std::size_t{1}, std::size_t{7}, texts.size()}) {
        SCOPED_TRACE(size);
        const std::vector<std::string_view> table(texts.begin(),
                                                  texts.begin() + static_cast<std::ptrdiff_t>(size));
        const EnumTextIndex index(table);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::size_t first = table[i] == "TL7" ? 7 : i;
            EXPECT_EQ(lookUp(index, table, table[i]), first) << table[i];
        }
        // The two-byte text of a and a zero byte is a prefix of a stored three-byte text, so a
        // lookup that ignored length or stopped at the zero would go wrong.
        const std::vector<std::string_view> missings = {"TL", "tl1", "TL1 ", "TL300", "a", {"a\0", 2}, " "};
        for (std::string_view missing : missings)
            EXPECT_EQ(lookUp(index, table, missing), std::nullopt) << missing;
    }
}

enum class Shade { light, dark, none };
constexpr std::array<std::string_view, 3> kShades = {"Light", "Dark", "None"};

TEST(EnumTextIndex, AnotherTableOfTheSameEnumIsStillSearched) {
    EXPECT_EQ(enumFromTable<Shade>(kShades, "Dark"), Shade::dark);
    EXPECT_EQ(enumFromTable<Shade>(kShades, "dark"), std::nullopt);
    // The spelling differs from kShades, so an answer taken from the other table would miss none
    // and wrongly accept None.
    const std::array<std::string_view, 3> copy = {"light", "dark", "none"};  // not the indexed table
    EXPECT_EQ(enumFromTable<Shade>(copy, "none"), Shade::none);
    EXPECT_EQ(enumFromTable<Shade>(copy, "None"), std::nullopt);
}

}  // namespace
}  // namespace orv
