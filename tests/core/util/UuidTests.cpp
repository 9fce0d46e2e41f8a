/*
 * Checks that only the 36-character dashed form is read as an id, in either case, that it prints
 * in upper case, and that random ids are distinct and well formed.
 */
#include "core/util/Uuid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_set>

namespace orv {
namespace {

TEST(Uuid, ParsesEitherCaseAndPrintsUpperCase) {
    auto id = Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    // Printing and parsing again must give an equal id, so the printed form can be stored.
    EXPECT_EQ(Uuid::parse(id->toString()), id);
}

TEST(Uuid, RefusesAnythingButTheCanonicalShape) {
    // Near misses: a digit short, no dashes, braces, a letter past f, a wrong separator and a
    // leading space.
    for (std::string_view text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd9cb469fa16570867728950e",
                                  "{0f8fad5b-d9cb-469f-a165-70867728950e}", "0f8fad5b-d9cb-469f-a165-70867728950g",
                                  "0f8fad5b-d9cb-469f-a165_70867728950e", "../../etc/passwd-aaaa-bbbb-cccc-dddd",
                                  " 0f8fad5b-d9cb-469f-a165-70867728950e"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(Uuid::parse(text));
    }
}

TEST(Uuid, RandomIdsAreVersion4AndDistinct) {
    std::unordered_set<Uuid> seen;
    for (int i = 0; i < 1000; ++i) {
        Uuid id = Uuid::random();
        // The top four bits of byte 6 hold the version, 4. The top two bits of byte 8 are 10, so
        // that byte lies between 0x80 and 0xBF.
        EXPECT_EQ(id.bytes()[6] >> 4, 4);
        EXPECT_EQ(id.bytes()[8] & 0xC0, 0x80);
        EXPECT_TRUE(seen.insert(id).second);
    }
    EXPECT_TRUE(Uuid().isNil());
    EXPECT_FALSE(Uuid::random().isNil());
}

TEST(Uuid, EveryDigitPositionReadsItsValueAndRefusesNearMisses) {
    const std::string canonical = "01234567-89AB-CDEF-0123-456789ABCDEF";
    auto lower = canonical;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    ASSERT_TRUE(Uuid::parse(lower));
    EXPECT_EQ(Uuid::parse(lower)->toString(), canonical);
    // Dashes take up no byte: 01 23 45 67 89 AB puts 0xAB at index 5.
    EXPECT_EQ(Uuid::parse(canonical)->bytes()[5], 0xAB);
    for (std::size_t i = 0; i < canonical.size(); ++i) {
        const bool dash = canonical[i] == '-';
        // The bad characters include the neighbours of the accepted ranges: / and : around the
        // digits, @ and G around A-F, ` and g around a-f. The explicit length of 11 takes in the
        // literal's closing NUL, which must be refused too.
        for (char bad : dash ? std::string("0a_") : std::string("-/:@G`g \xFF\x80", 11)) {
            std::string text = canonical;
            text[i] = bad;
            SCOPED_TRACE(text);
            EXPECT_FALSE(Uuid::parse(text));
        }
    }
}

}  // namespace
}  // namespace orv
