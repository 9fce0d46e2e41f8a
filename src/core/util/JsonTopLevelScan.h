#pragma once
// Picks the values of a few keys out of a JSON text's top-level object without parsing the rest:
// every other member is skipped over, its brackets matched and its strings closed, so that a text
// of hundreds of megabytes costs one pass and a little memory. The text may arrive in pieces
// (a file read in chunks). It is refused when it is not one complete object: brackets that do
// not match, an unclosed string, a control character inside a string, bytes that are not UTF-8,
// or anything but white space after the end.

#include "core/util/JsonStreamBytes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonTopLevelScanner {
public:
    // `keys` must outlive the scanner.
    explicit JsonTopLevelScanner(std::span<const std::string_view> keys);

    // Feeds the next piece of the text; false once the text is known to be malformed.
    bool feed(std::string_view piece);
    // After the last piece: whether the text was one complete JSON object.
    bool finish();
    // Whether every key has been met; a caller that needs no check of the rest may stop.
    bool allFound() const { return missing_ == 0; }

    // The JSON text of the first member named keys[i]: a string or other scalar as written
    // (a string with its quotes and escapes), an object or array as "{}" or "[]"; nullopt when
    // the object has no such member.
    const std::optional<std::string>& token(std::size_t i) const { return tokens_[i]; }

private:
    enum class State : std::uint8_t {
        beforeRoot,
        beforeKey,  // after "{" or ","
        inKey,
        inKeyEscape,
        afterKey,
        beforeValue,
        inString,
        inStringEscape,
        inScalar,
        inContainer,
        afterValue,
        afterRoot,
        failed,
    };

    bool fail();
    bool step(const char*& at, const char* end);
    void keyEnded();
    void valueEnded();

    std::span<const std::string_view> keys_;
    std::vector<std::optional<std::string>> tokens_;
    std::size_t missing_;
    State state_ = State::beforeRoot;
    bool firstMember_ = true;
    std::string key_;  // the raw text of the key being read, up to kKeyLimit bytes
    bool keyTooLong_ = false;
    std::optional<std::size_t> wanted_;  // the key the value being read belongs to
    std::string value_;                  // the raw text of a wanted scalar or string
    JsonValueEnd containerEnd_;          // where an object or array value ends
    Utf8Stream utf8_;
};

// Feeds the file at `path` to `scanner` in pieces of a megabyte and finishes it: whether the file
// held one complete JSON object, or nullopt when it could not be read.
std::optional<bool> scanJsonFile(const std::filesystem::path& path, JsonTopLevelScanner& scanner);

// Unescapes the JSON string `token` (with its quotes); nullopt when it is not a valid string.
std::optional<std::string> unescapeJsonString(std::string_view token);

}  // namespace orv
