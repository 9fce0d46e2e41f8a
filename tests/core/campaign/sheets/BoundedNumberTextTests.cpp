/*
 * Replays user input on the logic of a bounded number field, without a widget. The caller owns the
 * value: it hands the current one to each call and stores the number that comes back, while an
 * empty result leaves the value alone. The first test runs tables of focus, typing, Return and
 * outside changes in order and checks text and value after each step. The second covers padding
 * and a field over the whole 64-bit range.
 */
#include "core/campaign/sheets/BoundedNumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

// One user step on a field: focus, typing (the whole new text), Return, or a change from outside.
struct Step {
    enum Kind { focus, blur, type, ret, outside } kind;
    std::string text;        // type: the field's new text
    std::int64_t value = 0;  // outside: the new value
    std::string shows;       // the text afterwards
    std::int64_t holds;      // the value afterwards
};

// The steps of a case run on one field, so each starts from the text and focus the one before
// left. shownText and shownValue can differ from initial: 400 in a field up to 365 comes on screen
// as 365.
struct Case {
    const char* name;
    std::int64_t lower, upper;
    int digits;
    std::int64_t initial;
    std::string shownText;  // after coming on screen
    std::int64_t shownValue;
    std::vector<Step> steps;
};

Step type(std::string text, std::string shows, std::int64_t holds) {
    return {Step::type, std::move(text), 0, std::move(shows), holds};
}
Step focusIn(std::string shows, std::int64_t holds) { return {Step::focus, {}, 0, std::move(shows), holds}; }
Step blur(std::string shows, std::int64_t holds) { return {Step::blur, {}, 0, std::move(shows), holds}; }
Step ret(std::string shows, std::int64_t holds) { return {Step::ret, {}, 0, std::move(shows), holds}; }
// The value held afterwards is the one set from outside, unless the field corrects it: outside(0,
// "001", 1) sets 0 in a field that starts at 1.
Step outside(std::int64_t value, std::string shows, std::optional<std::int64_t> holds = std::nullopt) {
    return {Step::outside, {}, value, std::move(shows), holds.value_or(value)};
}

// A 64-bit number has at most 19 digits, so this text cannot be read as one.
const std::string kTwentyFive = "1234567890123456789012345";

TEST(BoundedNumberText, ReactionsInEveryCase) {
    // While typing, the text stays unpadded and follows the user, except that a number above the
    // upper bound is replaced at once: "400" becomes "365". A number below the lower bound keeps
    // its text but stores the bound, so "0" holds 1. Empty or unreadably long text leaves the
    // value alone, and leaving the field shows that value again. An outside change during typing
    // alters the value but not the text, and on leaving the typed 3 wins over the 44.
    const std::vector<Case> cases = {
        {"day typed 4 0 0", 1, 365, 3, 12, "012", 12,
         {focusIn("012", 12), type("", "", 12), type("4", "4", 4), type("40", "40", 40),
          type("400", "365", 365), blur("365", 365)}},
        {"day typed 0 stays until commit", 1, 365, 3, 12, "012", 12,
         {focusIn("012", 12), type("", "", 12), type("0", "0", 1), blur("001", 1)}},
        {"hour 7 and Return", 0, 23, 2, 14, "14", 14,
         {focusIn("14", 14), type("", "", 14), type("7", "7", 7), ret("07", 7)}},
        {"letters and minus pasted", 0, 59, 2, 30, "30", 30,
         {focusIn("30", 30), type("a1-b2", "12", 12), type("-5", "5", 5), blur("05", 5)}},
        {"year cleared and left", 0, 2999, 1, 1105, "1105", 1105,
         {focusIn("1105", 1105), type("", "", 1105), blur("1105", 1105)}},
        {"twenty-five digits pasted", 0, 2999, 1, 1105, "1105", 1105,
         {focusIn("1105", 1105), type(kTwentyFive, kTwentyFive, 1105), blur("1105", 1105)}},
        {"digits typed one by one pass the bound", 0, 2999, 1, 1105, "1105", 1105,
         {focusIn("1105", 1105), type("", "", 1105), type("1", "1", 1), type("12", "12", 12),
          type("123", "123", 123), type("1234", "1234", 1234), type("12345", "2999", 2999),
          type("29996", "2999", 2999)}},
        {"outside change while typing", 0, 59, 2, 10, "10", 10,
         {focusIn("10", 10), type("3", "3", 3), outside(44, "3"), blur("03", 3), outside(44, "44")}},
        {"year 5 unpadded", 0, 2999, 1, 5, "5", 5, {}},
        {"day 5 padded", 1, 365, 3, 5, "005", 5, {}},
        {"day 0 brought into range", 1, 365, 3, 0, "001", 1, {}},
        {"day 400 brought into range", 1, 365, 3, 400, "365", 365, {}},
        {"gaining focus commits nothing", 1, 365, 3, 7, "007", 7, {focusIn("007", 7), type("0", "0", 1),
                                                                   focusIn("0", 1)}},
        {"out of focus change shows at once", 1, 365, 3, 7, "007", 7, {outside(300, "300"), outside(0, "001", 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundedNumberText field(c.lower, c.upper, c.digits);
        std::int64_t value = c.initial;
        // Plays the owner of the value: nullopt means that there is nothing to write.
        auto store = [&value](std::optional<std::int64_t> written) {
            if (written)
                value = *written;
        };
        // Coming on screen can already return a correction, as for day 0, which becomes 1.
        store(field.shown(value));
        EXPECT_EQ(field.text(), c.shownText);
        EXPECT_EQ(value, c.shownValue);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (step.kind) {
            case Step::focus: store(field.focusChanged(true, value)); break;
            case Step::blur: store(field.focusChanged(false, value)); break;
            case Step::type: store(field.textChanged(step.text, value)); break;
            case Step::ret: store(field.commit(value)); break;
            case Step::outside:
                // The owner has changed the value before the field hears of it; the field answers
                // with a number if that value needs correcting.
                value = step.value;
                store(field.valueChanged(value));
                break;
            }
            EXPECT_EQ(field.text(), step.shows);
            EXPECT_EQ(value, step.holds);
        }
    }
}

TEST(BoundedNumberText, PaddingAndTheWidestRanges) {
    EXPECT_EQ(BoundedNumberText::padded(5, 0), "5");
    EXPECT_EQ(BoundedNumberText::padded(5, 1), "5");
    // The width includes the minus sign: -5 at width 3 gets one zero, not two.
    EXPECT_EQ(BoundedNumberText::padded(-5, 3), "-05");
    // The smallest number has no positive counterpart in 64 bits, so padding cannot simply negate
    // it and format the rest.
    EXPECT_EQ(BoundedNumberText::padded(INT64_MIN, 1), "-9223372036854775808");

    // A field over the whole 64-bit range: the largest number fits, one more digit does not.
    BoundedNumberText field(INT64_MIN, INT64_MAX, 1);
    std::int64_t value = 0;
    (void)field.shown(value);
    (void)field.focusChanged(true, value);
    EXPECT_EQ(field.textChanged("9223372036854775807", value), INT64_MAX);
    value = INT64_MAX;
    // Twenty digits are not cut down to the upper bound, as 12345 is to 2999 above, because they
    // cannot be read as a number at all. The commit then drops them and shows the stored value; as
    // that value is already right, it returns nothing.
    EXPECT_EQ(field.textChanged("92233720368547758070", value), std::nullopt);
    EXPECT_EQ(field.commit(value), std::nullopt);
    EXPECT_EQ(field.text(), "9223372036854775807");
}

}  // namespace
}  // namespace orv
