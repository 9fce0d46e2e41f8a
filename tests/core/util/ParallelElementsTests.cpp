// Array elements written on several threads come out exactly as one writer writes them, in
// their order, and the first failure in that order is the one reported.

#include "core/util/ParallelElements.h"

#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

// An element whose keys come out of order, with nested containers and a string to escape.
void writeElement(JsonWriter& w, std::size_t i) {
    w.beginObject();
    w.field("name", "Element \"" + std::to_string(i) + "\"\n");
    w.key("children");
    w.beginArray();
    for (std::size_t k = 0; k < i % 4; ++k) {
        w.beginObject();
        w.field("z", static_cast<long long>(k));
        w.field("a", i % 2 == 0);
        w.endObject();
    }
    w.endArray();
    w.field("id", static_cast<long long>(i));
    w.endObject();
}

// A document with the array between other members, as the universe file has it.
std::string document(std::size_t count, std::size_t threads, JsonOutput* output = nullptr,
                     const std::function<void(JsonWriter&, std::size_t)>& element = writeElement) {
    std::optional<JsonWriter> made;
    if (output)
        made.emplace(JsonWriter::KeyOrder::Sorted, *output);
    else
        made.emplace(JsonWriter::KeyOrder::Sorted);
    JsonWriter& w = *made;
    w.beginObjectInKeyOrder();
    w.field("before", 1);
    w.key("list");
    w.beginArray();
    if (threads == 0) {
        for (std::size_t i = 0; i < count; ++i)
            element(w, i);
    } else {
        writeElementsInParallel(w, count, element, threads);
    }
    w.endArray();
    w.field("zafter", "end");
    w.endObject();
    auto text = w.finish();
    return text ? *text : "failed: " + text.error();
}

struct Collected final : JsonOutput {
    std::string text;
    Status write(std::string_view chunk) override {
        text += chunk;
        return {};
    }
};

TEST(ParallelElements, WriteWhatOneWriterWritesWhateverTheThreadsAndCount) {
    for (const std::size_t count : {0u, 1u, 31u, 32u, 33u, 64u, 65u, 1000u}) {
        const std::string expected = document(count, 0);
        for (const std::size_t threads : {1u, 2u, 3u, 4u, 8u}) {
            SCOPED_TRACE(std::to_string(count) + " elements on " + std::to_string(threads) + " threads");
            EXPECT_EQ(document(count, threads), expected);
            // Handed to an output in pieces, the same bytes.
            Collected output;
            EXPECT_EQ(document(count, threads, &output), "");
            EXPECT_EQ(output.text, expected);
        }
    }
}

TEST(ParallelElements, TheFirstFailureInTheArraysOrderIsTheOneTold) {
    // Element 500 writes an infinity and element 900 a NaN: whichever thread meets its failure
    // first, the infinity comes first in the file.
    const auto failing = [](JsonWriter& w, std::size_t i) {
        if (i == 500)
            w.value(std::numeric_limits<double>::infinity());
        else if (i == 900)
            w.value(std::nan(""));
        else
            writeElement(w, i);
    };
    for (const std::size_t threads : {1u, 2u, 4u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EXPECT_EQ(document(1200, threads, nullptr, failing), "failed: An infinite value can't be written as JSON.");
    }
}

TEST(ParallelElements, ElementsHandedToTheWrongPlaceFailTheDocument) {
    JsonWriter elements(JsonWriter::KeyOrder::Sorted, JsonWriter::ElementsAt{2});
    elements.value(1);
    struct Case {
        const char* name;
        std::function<void(JsonWriter&)> open;
    };
    const Case cases[] = {
        {"an array of another depth", [](JsonWriter& w) { w.beginArray(); }},
        {"an object", [](JsonWriter& w) {
             w.beginArray();
             w.beginObject();
         }},
        {"an array that already holds elements, for elements written as its first",
         [](JsonWriter& w) {
             w.beginArray();
             w.beginArray();
             w.value(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter w;
        c.open(w);
        w.writeElements(elements);
        EXPECT_TRUE(w.failed());
    }
    // Restarted as following others, the same elements fit the array that holds some.
    elements.restartElements(true);
    elements.value(1);
    JsonWriter w;
    w.beginArray();
    w.beginArray();
    w.value(0);
    w.writeElements(elements);
    w.endArray();
    w.endArray();
    EXPECT_EQ(w.finish().value(), "[\n  [\n    0,\n    1\n  ]\n]");
}

TEST(ParallelElements, AThrowOnAnyThreadReachesTheCallerOnceTheHelpersHaveStopped) {
    // The document's output fails part way, on the calling thread, while helpers write ahead.
    struct Throwing final : JsonOutput {
        int chunks = 0;
        Status write(std::string_view) override {
            if (++chunks == 2)
                throw std::runtime_error("the output went away");
            return {};
        }
    };
    const auto large = [](JsonWriter& w, std::size_t i) {
        w.beginObject();
        w.field("notes", std::string(10000, static_cast<char>('a' + i % 26)));
        w.endObject();
    };
    const auto throwing = [&](JsonWriter& w, std::size_t i) {
        if (i == 700)
            throw std::runtime_error("element 700");
        large(w, i);
    };
    for (const std::size_t threads : {2u, 4u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        Throwing output;
        JsonWriter w(JsonWriter::KeyOrder::Sorted, output);
        w.beginArray();
        EXPECT_THROW(writeElementsInParallel(w, 2000, large, threads), std::runtime_error);
        EXPECT_EQ(output.chunks, 2);

        Collected collected;
        JsonWriter other(JsonWriter::KeyOrder::Sorted, collected);
        other.beginArray();
        EXPECT_THROW(writeElementsInParallel(other, 2000, throwing, threads), std::runtime_error);
    }
}

}  // namespace
}  // namespace orv
