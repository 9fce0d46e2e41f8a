/*
 * Walks one top-level JSON object piece by piece and keeps the raw text of the members asked for,
 * without building a document. The scanTopLevel functions make a JsonTopLevelScanner, pass it the
 * text through feed() or scanJsonFile(), and look at its tokens after finish() has confirmed that
 * the object is complete. Inside the scanner, step() is a state machine whose state outlives the
 * piece: keyEnded() decides whether the coming value is wanted, and valueEnded() stores what was
 * collected. Strings are kept with their quotes and escapes and decoded at the end by
 * unescapeJsonString().
 */
#include "core/util/JsonTopLevelScan.h"

#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonStreamBytes.h"
#include "core/util/Utf8.h"

#include <simdjson.h>

#include <cstring>
#include <limits>

namespace orv {

namespace {

// Raw keys longer than this cannot unescape to any key a caller asks for ("\u0069" is six bytes
// for one letter, and the keys asked for are short); they are skipped unread.
constexpr std::size_t kKeyLimit = 64;

// Reads four hex digits starting at `at`, highest first: "00e9" gives 0xE9. Too few characters or
// any other character gives nullopt, so callers may pass a position at the very end of the text.
std::optional<std::uint32_t> hex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return value;
}

}  // namespace

// Decodes a string token that still has its quotes. A token of another kind, such as 12 or {},
// gives nullopt, which is how stringsFound() recognises a value that is not a string. The size
// test keeps a single quote from counting as both the opening and the closing one.
std::optional<std::string> unescapeJsonString(std::string_view token) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"')
        return std::nullopt;
    const std::string_view body = token.substr(1, token.size() - 2);
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == '"')
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last byte of the body has nothing to escape.
        if (++i >= body.size())
            return std::nullopt;
        switch (body[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto cp = hex4(body, i + 1);
                if (!cp)
                    return std::nullopt;
                // Leaves i on the last hex digit; the loop's own step moves past it.
                i += 4;
                if (*cp >= 0xDC00 && *cp <= 0xDFFF)
                    return std::nullopt;  // a low surrogate on its own
                // A character above U+FFFF is written as two escapes, a high surrogate and then a
                // low one. D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high
                // surrogate without its partner is refused.
                if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                    if (i + 2 >= body.size() || body[i + 1] != '\\' || body[i + 2] != 'u')
                        return std::nullopt;
                    auto low = hex4(body, i + 3);
                    if (!low || *low < 0xDC00 || *low > 0xDFFF)
                        return std::nullopt;
                    // Passes the backslash, the "u" and the four digits of the second escape,
                    // again stopping on the last digit.
                    i += 6;
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                }
                appendUtf8(out, static_cast<char32_t>(*cp));
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Nullopt when reading gives no result, false when the text is not one complete object. Returning
// feed()'s answer from the callback tells the reader whether to go on.
std::optional<bool> scanJsonFile(const std::filesystem::path& path, JsonTopLevelScanner& scanner) {
    // A text known to be malformed need not be read further.
    const auto whole = readFileInPieces(path, [&](std::string_view piece) { return scanner.feed(piece); });
    if (!whole)
        return std::nullopt;
    return *whole && scanner.finish();
}

// tokens_ has one place per key, and missing_ starts at the number of keys and drops by one with
// each token stored.
JsonTopLevelScanner::JsonTopLevelScanner(std::span<const std::string_view> keys)
    : keys_(keys), tokens_(keys.size()), missing_(keys.size()) {}

// Failure is final: feed() refuses further pieces in this state. Returning false lets callers end
// with `return fail()`.
bool JsonTopLevelScanner::fail() {
    state_ = State::failed;
    return false;
}

bool JsonTopLevelScanner::feed(std::string_view piece) {
    if (state_ == State::failed)
        return false;
    // The whole piece is checked before any of it is scanned, so a bad byte near its end stops the
    // scan before tokens are taken from it.
    if (!utf8_.feed(piece))
        return fail();
    const char* at = piece.data();
    const char* end = at + piece.size();
    // The loop ends because a successful step consumes at least one byte, except at the end of a
    // scalar; there it moves to afterValue, which consumes the byte next time.
    while (at < end)
        if (!step(at, end))
            return fail();
    return true;
}

bool JsonTopLevelScanner::finish() {
    if (state_ == State::inScalar)
        return fail();  // a scalar of the root object must be followed by "," or "}"
    // An empty text is still in beforeRoot and a truncated one in some inner state, so both fail
    // here.
    if (state_ != State::afterRoot || !utf8_.finish())
        return fail();
    return true;
}

void JsonTopLevelScanner::keyEnded() {
    // While wanted_ is empty, the value that follows is passed over without being copied.
    wanted_.reset();
    if (keyTooLong_)
        return;
    std::string_view raw = key_;
    // Declared outside the block because raw may point into it during the comparison below.
    std::optional<std::string> unescaped;
    if (raw.find('\\') != std::string_view::npos) {
        unescaped = unescapeJsonString("\"" + key_ + "\"");
        if (!unescaped)
            return;
        raw = *unescaped;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // A key that already has its token no longer matches, so the first of several members with
        // the same name is kept.
        if (!tokens_[i] && raw == keys_[i]) {
            wanted_ = i;
            return;
        }
    }
}

void JsonTopLevelScanner::valueEnded() {
    if (wanted_) {
        tokens_[*wanted_] = std::move(value_);
        --missing_;
        wanted_.reset();
    }
    // Also puts the string back into a known state after the move above.
    value_.clear();
    state_ = State::afterValue;
}

// Consumes what it can of [at, end) in the current state; false when the text is malformed.
bool JsonTopLevelScanner::step(const char*& at, const char* end) {
    // States that allow white space skip it first and return at the end of the piece without
    // changing state, so the next piece resumes in the same place.
    switch (state_) {
        case State::beforeRoot:
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            if (*at != '{')
                return false;
            ++at;
            state_ = State::beforeKey;
            firstMember_ = true;
            return true;

        case State::beforeKey:
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            // An object may close here just after its opening brace. After a comma firstMember_ is
            // false, so {"a":1,} is refused.
            if (*at == '}' && firstMember_) {
                ++at;
                state_ = State::afterRoot;
                return true;
            }
            if (*at != '"')
                return false;
            ++at;
            key_.clear();
            keyTooLong_ = false;
            state_ = State::inKey;
            return true;

        case State::inKey:
        case State::inKeyEscape:
            while (at < end) {
                const char c = *at++;
                if (static_cast<unsigned char>(c) < 0x20)
                    return false;
                // The state, not a look ahead, remembers the backslash, since the piece may end
                // right after it. The escaped byte is kept like any other, and a quote among them
                // does not end the key.
                if (state_ == State::inKeyEscape) {
                    state_ = State::inKey;
                } else if (c == '\\') {
                    state_ = State::inKeyEscape;
                } else if (c == '"') {
                    keyEnded();
                    state_ = State::afterKey;
                    return true;
                }
                // A key of 64 raw bytes still fits; the next byte sets keyTooLong_. Reading
                // continues, because the closing quote must still be found.
                if (key_.size() < kKeyLimit)
                    key_ += c;
                else
                    keyTooLong_ = true;
            }
            return true;

        case State::afterKey:
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            if (*at != ':')
                return false;
            ++at;
            state_ = State::beforeValue;
            return true;

        case State::beforeValue: {
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            const char c = *at++;
            firstMember_ = false;
            if (c == '"') {
                // The token starts with its opening quote and later gets the closing one, as
                // unescapeJsonString() requires.
                if (wanted_)
                    value_ = "\"";
                state_ = State::inString;
            } else if (c == '{' || c == '[') {
                if (wanted_)
                    value_ = c == '{' ? "{}" : "[]";
                // 64 bytes at a time: a member of many kilobytes is passed over in a few steps.
                containerEnd_.startContainer(c == '{', std::numeric_limits<std::size_t>::max());
                state_ = State::inContainer;
            } else if (isJsonScalarByte(c)) {
                if (wanted_)
                    value_ = std::string(1, c);
                state_ = State::inScalar;
            } else {
                return false;
            }
            return true;
        }

        case State::inString:
        case State::inStringEscape:
            while (at < end) {
                if (state_ == State::inStringEscape) {
                    if (wanted_)
                        value_ += *at;
                    ++at;
                    state_ = State::inString;
                    continue;
                }
                // Stops at a quote, a backslash or a control character, so the plain run before it
                // is copied in one go. Once control characters and the backslash are dealt with,
                // the remaining case below is the closing quote.
                const char* stop = skipPlainJson(at, end, true);
                if (wanted_)
                    value_.append(at, stop);
                at = stop;
                if (at == end)
                    return true;
                const char c = *at++;
                if (static_cast<unsigned char>(c) < 0x20)
                    return false;
                if (wanted_)
                    value_ += c;
                if (c == '\\') {
                    state_ = State::inStringEscape;
                } else {
                    valueEnded();
                    return true;
                }
            }
            return true;

        case State::inScalar:
            while (at < end) {
                const char c = *at;
                // The ending byte is left unread, because afterValue has to see the "," or "}"
                // itself. A number split as "1" and "2," still becomes the token 12.
                if (isJsonSpace(c) || c == ',' || c == '}') {
                    valueEnded();
                    return true;
                }
                if (!isJsonScalarByte(c))
                    return false;
                if (wanted_)
                    value_ += c;
                ++at;
            }
            return true;

        case State::inContainer: {
            const char* stop = containerEnd_.find(at, end);
            // No end and no failure means that the container goes on in the next piece;
            // containerEnd_ remembers its open brackets and string state until then.
            if (!stop) {
                if (containerEnd_.failure() != JsonValueEnd::Failure::none)
                    return false;  // a control character in a string, or brackets that do not match
                at = end;
                return true;
            }
            at = stop;
            valueEnded();
            return true;
        }

        case State::afterValue:
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            if (*at == ',') {
                ++at;
                state_ = State::beforeKey;
                // Makes the "}" test in beforeKey fail, since a comma must be followed by another
                // member.
                firstMember_ = false;
                return true;
            }
            if (*at == '}') {
                ++at;
                state_ = State::afterRoot;
                return true;
            }
            return false;

        case State::afterRoot:
            for (; at < end && isJsonSpace(*at); ++at) {
            }
            // After the root only white space may follow; a second value makes the text malformed.
            return at == end;

        case State::failed:
            return false;
    }
    return false;
}

namespace {

bool stringsFound(const JsonTopLevelScanner& scanner, std::span<std::optional<std::string>> found) {
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Emptied first, so a missing key does not leave a string from an earlier use of `found`.
        found[i].reset();
        if (const auto& token = scanner.token(i)) {
            auto text = unescapeJsonString(*token);
            if (!text)
                return false;  // present, but not a string
            found[i] = std::move(*text);
        }
    }
    return true;
}

// The token as a caller of scanTopLevelToken sees it: with no white space after it.
std::optional<std::string> tokenFound(const JsonTopLevelScanner& scanner) {
    return scanner.token(0);
}

}  // namespace

std::optional<std::string> scanTopLevelToken(std::string_view text, std::string_view key) {
    JsonTopLevelScanner scanner(std::span(&key, 1));
    // The token is read after the whole text has passed. A text cut off as {"id":"a" gives nullopt
    // even though its member was complete.
    if (!scanner.feed(text) || !scanner.finish())
        return std::nullopt;
    return tokenFound(scanner);
}

std::optional<std::string> scanTopLevelTokenInFile(const std::filesystem::path& path, std::string_view key) {
    JsonTopLevelScanner scanner(std::span(&key, 1));
    // A file that gave no result and one that is malformed look the same to the caller.
    if (!scanJsonFile(path, scanner).value_or(false))
        return std::nullopt;
    return tokenFound(scanner);
}

bool scanTopLevelStrings(std::string_view text, std::span<const std::string_view> keys,
                         std::span<std::optional<std::string>> found) {
    JsonTopLevelScanner scanner(keys);
    if (!scanner.feed(text) || !scanner.finish()) {
        // Clears every place, so nothing the caller had stored there can be taken for a result.
        for (auto& slot : found)
            slot.reset();
        return false;
    }
    return stringsFound(scanner, found);
}

bool scanTopLevelStringsInFile(const std::filesystem::path& path, std::span<const std::string_view> keys,
                               std::span<std::optional<std::string>> found) {
    JsonTopLevelScanner scanner(keys);
    if (!scanJsonFile(path, scanner).value_or(false)) {
        for (auto& slot : found)
            slot.reset();
        return false;
    }
    return stringsFound(scanner, found);
}

}  // namespace orv
