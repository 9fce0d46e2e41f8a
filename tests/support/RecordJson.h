#pragma once
// Writing a record to JSON text and reading it back, for record tests.

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orv::testing {

template <class T>
std::string jsonText(const T& value, JsonWriter::KeyOrder order = JsonWriter::KeyOrder::AsWritten) {
    JsonWriter w(order);
    writeJson(w, value);
    auto text = w.finish();
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

// The record read from `text` with `read`, or the failure's sentence.
template <class Read>
auto readJsonText(std::string_view text, Read read) {
    return decodeJson(text, [&](const JsonValue& v) { return read(v); });
}

template <class T, class Read>
void expectRoundTrip(const T& value, Read read) {
    const std::string text = jsonText(value);
    auto back = readJsonText(text, read);
    ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
    EXPECT_EQ(*back, value) << text;
}

}  // namespace orv::testing
