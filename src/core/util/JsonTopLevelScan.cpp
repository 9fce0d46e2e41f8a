#include "core/util/JsonTopLevelScan.h"

#include <simdjson.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv {

namespace {

// Raw keys longer than this cannot unescape to any key a caller asks for ("\u0069" is six bytes
// for one letter, and the keys asked for are short); they are skipped unread.
constexpr std::size_t kKeyLimit = 64;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isScalarByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '+' || c == '.' || c == 'E';
}

// The first byte in [at, end) that ends a run of plain text: inside a container (not in a
// string) a quote or a bracket; inside a string a quote, a backslash or a control character.
const char* skipPlain(const char* at, const char* end, bool inString) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    const __m128i openBracket = _mm_set1_epi8('[');
    const __m128i closeBracket = _mm_set1_epi8(']');
    const __m128i openBrace = _mm_set1_epi8('{');
    const __m128i closeBrace = _mm_set1_epi8('}');
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hits = _mm_cmpeq_epi8(bytes, quote);
        if (inString) {
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, backslash));
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(_mm_max_epu8(bytes, control), control));
        } else {
            hits = _mm_or_si128(
                hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, openBracket), _mm_cmpeq_epi8(bytes, closeBracket)));
            hits = _mm_or_si128(
                hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, openBrace), _mm_cmpeq_epi8(bytes, closeBrace)));
        }
        if (const int mask = _mm_movemask_epi8(hits); mask != 0)
            return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    for (; at < end; ++at) {
        const char c = *at;
        if (inString ? (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                     : (c == '"' || c == '[' || c == ']' || c == '{' || c == '}'))
            return at;
    }
    return end;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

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
                i += 4;
                if (*cp >= 0xDC00 && *cp <= 0xDFFF)
                    return std::nullopt;  // a low surrogate on its own
                if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                    if (i + 2 >= body.size() || body[i + 1] != '\\' || body[i + 2] != 'u')
                        return std::nullopt;
                    auto low = hex4(body, i + 3);
                    if (!low || *low < 0xDC00 || *low > 0xDFFF)
                        return std::nullopt;
                    i += 6;
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                }
                appendUtf8(out, *cp);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::optional<bool> scanJsonFile(const std::filesystem::path& path, JsonTopLevelScanner& scanner) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const auto buffer = std::make_unique<char[]>(kPiece);
    bool whole = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), kPiece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // A text known to be malformed need not be read further.
        if (!scanner.feed(std::string_view(buffer.get(), static_cast<std::size_t>(n)))) {
            whole = false;
            break;
        }
    }
    ::close(fd);
    return whole && scanner.finish();
}

JsonTopLevelScanner::JsonTopLevelScanner(std::span<const std::string_view> keys)
    : keys_(keys), tokens_(keys.size()), missing_(keys.size()) {}

bool JsonTopLevelScanner::fail() {
    state_ = State::failed;
    return false;
}

bool JsonTopLevelScanner::checkUtf8(std::string_view piece) {
    const auto lengthOf = [](unsigned char lead) -> std::size_t {
        return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    };
    if (!utf8Tail_.empty()) {
        // Complete the character that the last piece cut with the first bytes of this one.
        const std::size_t length = lengthOf(static_cast<unsigned char>(utf8Tail_.front()));
        const std::size_t take = std::min(length - utf8Tail_.size(), piece.size());
        utf8Tail_.append(piece.substr(0, take));
        piece.remove_prefix(take);
        if (utf8Tail_.size() < length)
            return true;
        if (!simdjson::validate_utf8(utf8Tail_.data(), utf8Tail_.size()))
            return false;
        utf8Tail_.clear();
    }
    // A character cut by the end of this piece waits for the next one.
    std::size_t whole = piece.size();
    for (std::size_t back = 1; back <= 3 && back <= piece.size(); ++back) {
        const auto c = static_cast<unsigned char>(piece[piece.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        if (c >= 0xC0 && lengthOf(c) > back)
            whole = piece.size() - back;
        break;
    }
    if (!simdjson::validate_utf8(piece.data(), whole))
        return false;
    utf8Tail_.assign(piece.substr(whole));
    return true;
}

bool JsonTopLevelScanner::feed(std::string_view piece) {
    if (state_ == State::failed)
        return false;
    if (!checkUtf8(piece))
        return fail();
    const char* at = piece.data();
    const char* end = at + piece.size();
    while (at < end)
        if (!step(at, end))
            return fail();
    return true;
}

bool JsonTopLevelScanner::finish() {
    if (state_ == State::inScalar)
        return fail();  // a scalar of the root object must be followed by "," or "}"
    if (state_ != State::afterRoot || !utf8Tail_.empty())
        return fail();
    return true;
}

void JsonTopLevelScanner::keyEnded() {
    wanted_.reset();
    if (keyTooLong_)
        return;
    std::string_view raw = key_;
    std::optional<std::string> unescaped;
    if (raw.find('\\') != std::string_view::npos) {
        unescaped = unescapeJsonString("\"" + key_ + "\"");
        if (!unescaped)
            return;
        raw = *unescaped;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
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
    value_.clear();
    state_ = State::afterValue;
}

// Consumes what it can of [at, end) in the current state; false when the text is malformed.
bool JsonTopLevelScanner::step(const char*& at, const char* end) {
    switch (state_) {
        case State::beforeRoot:
            for (; at < end && isSpace(*at); ++at) {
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
            for (; at < end && isSpace(*at); ++at) {
            }
            if (at == end)
                return true;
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
                if (state_ == State::inKeyEscape) {
                    state_ = State::inKey;
                } else if (c == '\\') {
                    state_ = State::inKeyEscape;
                } else if (c == '"') {
                    keyEnded();
                    state_ = State::afterKey;
                    return true;
                }
                if (key_.size() < kKeyLimit)
                    key_ += c;
                else
                    keyTooLong_ = true;
            }
            return true;

        case State::afterKey:
            for (; at < end && isSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            if (*at != ':')
                return false;
            ++at;
            state_ = State::beforeValue;
            return true;

        case State::beforeValue: {
            for (; at < end && isSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            const char c = *at++;
            firstMember_ = false;
            if (c == '"') {
                if (wanted_)
                    value_ = "\"";
                state_ = State::inString;
            } else if (c == '{' || c == '[') {
                if (wanted_)
                    value_ = c == '{' ? "{}" : "[]";
                nesting_.assign(1, c == '{');
                state_ = State::inContainer;
            } else if (isScalarByte(c)) {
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
                const char* stop = skipPlain(at, end, true);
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
                if (isSpace(c) || c == ',' || c == '}') {
                    valueEnded();
                    return true;
                }
                if (!isScalarByte(c))
                    return false;
                if (wanted_)
                    value_ += c;
                ++at;
            }
            return true;

        case State::inContainer:
            while (at < end) {
                at = skipPlain(at, end, false);
                if (at == end)
                    return true;
                const char c = *at++;
                if (c == '"') {
                    state_ = State::inContainerString;
                    return true;
                }
                if (c == '{' || c == '[') {
                    nesting_.push_back(c == '{');
                    continue;
                }
                // A closing bracket must match the innermost open one.
                if (nesting_.back() != (c == '}'))
                    return false;
                nesting_.pop_back();
                if (nesting_.empty()) {
                    valueEnded();
                    return true;
                }
            }
            return true;

        case State::inContainerString:
        case State::inContainerStringEscape:
            while (at < end) {
                if (state_ == State::inContainerStringEscape) {
                    ++at;
                    state_ = State::inContainerString;
                    continue;
                }
                at = skipPlain(at, end, true);
                if (at == end)
                    return true;
                const char c = *at++;
                if (static_cast<unsigned char>(c) < 0x20)
                    return false;
                if (c == '\\') {
                    state_ = State::inContainerStringEscape;
                } else {
                    state_ = State::inContainer;
                    return true;
                }
            }
            return true;

        case State::afterValue:
            for (; at < end && isSpace(*at); ++at) {
            }
            if (at == end)
                return true;
            if (*at == ',') {
                ++at;
                state_ = State::beforeKey;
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
            for (; at < end && isSpace(*at); ++at) {
            }
            return at == end;

        case State::failed:
            return false;
    }
    return false;
}

}  // namespace orv
