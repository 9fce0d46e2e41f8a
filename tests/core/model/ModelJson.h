#pragma once
// Writing and reading single values through the JSON layers, for the model tests.

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orv::test {

// The value written on its own, keys in written order.
template <class T>
std::string writtenJson(const T& value) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    writeJson(w, value);
    auto text = w.finish();
    EXPECT_TRUE(text) << text.error();
    return text ? *text : std::string();
}

// Parses `text` and reads it with `read`; a decode error becomes a failure.
template <class Read>
auto readJson(std::string_view text, Read read) {
    return decodeJson(text, [&](const JsonValue& v) { return read(v); });
}

}  // namespace orv::test
