/*
 * Parses a JSON text, walks it along a path and writes it out again with the one member on that
 * path changed. The recursion rewrites the containers on the path step by step and copies their
 * other members whole. The sorted writer gives both public functions the same key order, so their
 * results can be compared as text.
 */
#include "JsonEdit.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

namespace orv::testing {

namespace {

void write(JsonWriter& w, const JsonValue& value, const JsonPath& path, std::size_t depth,
           const std::optional<std::string>& json) {
    // Reached only with an empty path, since the last step is handled in its container. The
    // document is then copied whole and json is ignored.
    if (depth == path.size()) {
        w.value(value);
        return;
    }
    const std::string& step = path[depth];
    const bool last = depth + 1 == path.size();
    if (value.isObject()) {
        w.beginObject();
        bool found = false;
        for (auto [key, member] : value.asObject()) {
            if (key != step) {
                w.key(key);
                w.value(member);
                continue;
            }
            found = true;
            if (last && !json)
                continue;
            w.key(key);
            if (last)
                w.rawJson(*json);
            else
                write(w, member, path, depth + 1, json);
        }
        // Only a missing last key is added; a missing key earlier in the path changes nothing.
        if (!found && last && json) {
            w.key(step);
            w.rawJson(*json);
        }
        w.endObject();
    } else if (value.isArray()) {
        w.beginArray();
        std::size_t index = 0;
        for (JsonValue element : value.asArray()) {
            // The index must advance for each element, matched or not. An index past the end adds
            // nothing.
            if (std::to_string(index++) != step)
                w.value(element);
            else if (!last)
                write(w, element, path, depth + 1, json);
            else if (json)
                w.rawJson(*json);
        }
        w.endArray();
    } else {
        w.value(value);
    }
}

}  // namespace

std::string editedJson(std::string_view text, const JsonPath& path, const std::optional<std::string>& json) {
    auto document = JsonDocument::parse(text);
    EXPECT_TRUE(document.ok()) << document.error();
    if (!document.ok())
        return {};
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    write(w, document->root(), path, 0, json);
    auto out = w.finish();
    EXPECT_TRUE(out.ok()) << out.error();
    return out.ok() ? *out : std::string();
}

std::string canonicalJson(std::string_view text) {
    return editedJson(text, {}, std::nullopt);
}

std::string pathText(const JsonPath& path) {
    std::string text;
    for (const std::string& step : path) {
        if (!text.empty())
            text += '.';
        text += step;
    }
    return text;
}

}  // namespace orv::testing
