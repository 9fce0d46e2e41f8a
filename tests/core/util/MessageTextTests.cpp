/*
 * Checks a function that wraps a failure's reason in parentheses, with a leading space, for use
 * inside a sentence. Full stops and spaces at its end are dropped; a reason with nothing else
 * yields an empty string.
 */
#include "core/util/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(ReasonInParentheses, NeverLeavesAFullStopInsideTheParentheses) {
    const struct {
        const char* reason;
        const char* expected;
    } cases[] = {
        {"Error reading the file.", " (Error reading the file)"},
        {"Error reading the file. ", " (Error reading the file)"},
        {"Problem while parsing a number", " (Problem while parsing a number)"},
        {"1.2.", " (1.2)"},
        {"wait...", " (wait)"},
        {"", ""},
        {".", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(reasonInParentheses(c.reason), c.expected);
        // Builds a sentence as a caller would; its own full stop must be the only one at the end.
        const std::string sentence = "It failed" + reasonInParentheses(c.reason) + ".";
        EXPECT_FALSE(sentence.ends_with(".).")) << sentence;
    }
}

}  // namespace
}  // namespace orv
