/*
 * Checks a reader that takes the text of one JSON object in pieces and hands its members to a sink
 * as they complete. For each key the sink chooses to get the value whole, to get an array's
 * elements one by one, or to skip it. A recording sink turns the calls into a list of strings, so
 * runs over the same text cut differently can be compared directly. feed() is called until it
 * returns false or the text ends, and finish() then gives the outcome.
 */
#include "core/util/JsonMemberStream.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

using Take = JsonMemberSink::Take;

// Writes down every call, and checks that each text handed over is padded.
class RecordingSink final : public JsonMemberSink {
public:
    explicit RecordingSink(std::map<std::string, Take> takes) : takes_(std::move(takes)) {}

    Take take(std::string_view key) override {
        events.push_back("key " + std::string(key));
        const auto found = takes_.find(std::string(key));
        // Keys the test did not list are taken whole, so a test names only its exceptions.
        return found == takes_.end() ? Take::whole : found->second;
    }
    void value(std::string_view text) override { events.push_back("value " + padded(text)); }
    void element(std::string_view text) override { events.push_back("element " + padded(text)); }
    void elementsEnd() override { events.push_back("end"); }

    std::vector<std::string> events;

private:
    static std::string padded(std::string_view text) {
        // The padding must be there to read; what it holds does not matter.
        volatile char last = text.data()[text.size() + JsonMemberStream::kPadding - 1];
        (void)last;
        return std::string(text);
    }
    std::map<std::string, Take> takes_;
};

struct Fed {
    JsonMemberStream::Outcome outcome;
    std::vector<std::string> events;
};

// Feeds the text in one call when piece is 0, otherwise in pieces of that many bytes, the last one
// shorter if need be.
Fed run(std::string_view text, const std::map<std::string, Take>& takes, std::size_t piece = 0) {
    RecordingSink sink(takes);
    JsonMemberStream stream(sink);
    bool going = true;
    if (piece == 0) {
        going = stream.feed(text);
    } else {
        for (std::size_t at = 0; going && at < text.size(); at += piece)
            going = stream.feed(text.substr(at, piece));
    }
    // Braces evaluate from left to right, so finish() runs before the events are copied and calls
    // it makes to the sink are still included.
    return {stream.finish(), sink.events};
}

// A string whose backslashes fall on every offset of a 64-byte block.
std::string trickyString() {
    std::string s = "\"";
    // The rounds take turns adding an escaped quote followed by ]} and an escaped backslash. A
    // reader that misjudged one escape would take the brackets for structure. In all they add 350
    // characters, more than five blocks of 64.
    for (int i = 0; i < 70; ++i) {
        s += std::string(static_cast<std::size_t>(i % 5), 'x');
        s += i % 2 ? "\\\\" : "\\\"]}";
    }
    return s + "[{\"";
}

TEST(JsonMemberStream, HandsOverTheSameTextsHoweverTheTextIsCut) {
    const std::string tricky = trickyString();
    const std::string text = "{\n  \"data\": [\n    {\"a\": " + tricky + ", \"b\": [[], {}]},\n    " +
                             tricky + ",\n    12.5e-3, null, [\"]\"]\n  ],\n  \"name\" : " + tricky +
                             ",\n  \"n\": -4, \"\\u006eested\": {\"x\": {\"y\": [1, 2, {\"z\": \"}\"}]}},\n" +
                             "  \"skipped\": {\"q\": \"[\\\"{\"}, \"flag\": true, \"empty\": []\n}\n";
    const std::map<std::string, Take> takes = {
        {"data", Take::elements}, {"empty", Take::elements}, {"skipped", Take::skip}};
    const Fed whole = run(text, takes);
    ASSERT_EQ(whole.outcome, JsonMemberStream::Outcome::object);
    const std::vector<std::string> expected = {
        "key data",
        "element {\"a\": " + tricky + ", \"b\": [[], {}]}",
        "element " + tricky,
        "element 12.5e-3",
        "element null",
        "element [\"]\"]",
        "end",
        "key name",
        "value " + tricky,
        "key n",
        "value -4",
        "key nested",
        "value {\"x\": {\"y\": [1, 2, {\"z\": \"}\"}]}}",
        "key skipped",
        "key flag",
        "value true",
        "key empty",
        "end",
    };
    EXPECT_EQ(whole.events, expected);
    // Size 1 cuts between any two bytes, also inside escapes and numbers; 63, 64 and 65 fall just
    // around a block's edge.
    for (std::size_t piece : {1, 2, 3, 7, 16, 63, 64, 65, 100, 1000}) {
        SCOPED_TRACE(piece);
        const Fed cut = run(text, takes, piece);
        EXPECT_EQ(cut.outcome, whole.outcome);
        EXPECT_EQ(cut.events, whole.events);
    }
}

TEST(JsonMemberStream, AnElementsMemberThatIsNoArrayComesWhole) {
    const Fed result = run(R"({"data":{"not":"a list"},"more":[1]})", {{"data", Take::elements}});
    EXPECT_EQ(result.outcome, JsonMemberStream::Outcome::object);
    // An object asked for by elements comes as one value with no end call. The array under more
    // was not asked for by elements, so it comes whole too.
    EXPECT_EQ(result.events,
              (std::vector<std::string>{"key data", R"(value {"not":"a list"})", "key more", "value [1]"}));
}

TEST(JsonMemberStream, RefusesBrokenTextsWhereverTheyBreak) {
    using Outcome = JsonMemberStream::Outcome;
    const std::map<std::string, Take> takes = {{"data", Take::elements}, {"skip", Take::skip}};
    // notAnObject is for texts that are empty or begin with something other than a brace; once the
    // object has begun, a fault is malformed. The skip rows hold a raw tab and broken UTF-8, so a
    // member nobody wants is checked as well.
    const std::vector<std::pair<std::string, Outcome>> cases = {
        {"", Outcome::notAnObject},
        {"  \n", Outcome::notAnObject},
        {"[1]", Outcome::notAnObject},
        {" 5", Outcome::notAnObject},
        {R"({"data":[{"a":1])", Outcome::malformed},
        {R"({"data":[1 2]})", Outcome::malformed},
        {R"({"data":[1,]})", Outcome::malformed},
        {R"({"data":[,1]})", Outcome::malformed},
        {R"({"data":[{"a":[1}]})", Outcome::malformed},
        {R"({"name":"open)", Outcome::malformed},
        {R"({"name":1,})", Outcome::malformed},
        {R"({"name" 1})", Outcome::malformed},
        {R"({name:1})", Outcome::malformed},
        {R"({"name":1} {})", Outcome::malformed},
        {R"({"name":@})", Outcome::malformed},
        {"{\"skip\":\"a\tb\"}", Outcome::malformed},
        {"{\"skip\":[\"\xC3\x28\"]}", Outcome::malformed},
        {"{\"k\xC3\":1}", Outcome::malformed},
        {R"({"\uZZZZ":1})", Outcome::malformed},
    };
    for (const auto& [text, outcome] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(run(text, takes).outcome, outcome);
        for (std::size_t piece : {1, 3})
            EXPECT_EQ(run(text, takes, piece).outcome, outcome);
        if (outcome == Outcome::malformed) {
            // run() gives back no stream, so the failure text needs one of its own.
            RecordingSink sink(takes);
            JsonMemberStream stream(sink);
            (void)stream.feed(text);
            (void)stream.finish();
            EXPECT_FALSE(stream.failure().empty());
        }
    }
}

TEST(JsonMemberStream, TakesNestingUpToTheParsersDepthAndNoFurther) {
    // The root object counts as one level, an array member as another.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::size_t limit = JsonMemberStream::kMaxDepth;
    // The root is one level, so limit - 1 arrays inside it reach the limit exactly and one more
    // goes over.
    EXPECT_EQ(run("{\"v\":" + nested(limit - 1) + "}", {}).outcome, JsonMemberStream::Outcome::object);
    EXPECT_EQ(run("{\"v\":" + nested(limit) + "}", {}).outcome, JsonMemberStream::Outcome::malformed);
    const std::map<std::string, Take> elements = {{"v", Take::elements}};
    // Here the root and the member's own array take two levels, which leaves limit - 2 for an
    // element. Reading by elements must not gain a level.
    EXPECT_EQ(run("{\"v\":[" + nested(limit - 2) + "]}", elements).outcome,
              JsonMemberStream::Outcome::object);
    EXPECT_EQ(run("{\"v\":[" + nested(limit - 1) + "]}", elements).outcome,
              JsonMemberStream::Outcome::malformed);
}

}  // namespace
}  // namespace orv
