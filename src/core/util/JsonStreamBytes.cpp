/*
 * Finds the byte just after a JSON string or container that may span several pieces of text, and
 * checks that such pieces form valid UTF-8. startString() or startContainer() sets up the state
 * once a value's first byte has been read; find() is then called with one piece after another
 * until it returns a position or sets failure(). It turns blocks of 64 bytes into bit masks for
 * findInBlock() and leaves shorter rests to findByByte(). Both work on the same nesting, string
 * and escape state, so a value can pass from one to the other. Utf8Stream is independent of this
 * and carries just an unfinished character between calls.
 */
#include "core/util/JsonStreamBytes.h"

#include <simdjson.h>

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace orv {

namespace {

#if defined(__SSE2__)
// One bit per byte of the 64 that equals `c`.
inline std::uint64_t bitsOf(const __m128i (&bytes)[4], __m128i c) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint64_t>(
                    static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes[i], c))))
                << (16 * i);
    return bits;
}

// One bit per byte that equals `c` once bit 0x20 is set: "[" and "{", or "]" and "}".
inline std::uint64_t foldedBitsOf(const __m128i (&bytes)[4], __m128i c) {
    // "[" is 0x5B and "{" is 0x7B, so setting bit 0x20 maps both to "{"; "]" (0x5D) and "}" (0x7D)
    // meet in the same way. Which of the two it was is read from the text later, in findInBlock().
    const __m128i fold = _mm_set1_epi8(0x20);
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                    _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes[i], fold), c))))
                << (16 * i);
    return bits;
}

// One bit per byte below 0x20. The unsigned maximum of a byte and 0x1F stays 0x1F just for those;
// a signed comparison would also catch the bytes from 0x80 up, which are parts of UTF-8
// characters.
inline std::uint64_t controlBitsOf(const __m128i (&bytes)[4]) {
    const __m128i limit = _mm_set1_epi8(0x1F);
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                    _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes[i], limit), limit))))
                << (16 * i);
    return bits;
}
#endif

// Bit i set when an odd number of the bits up to and including i are set.
inline std::uint64_t prefixXor(std::uint64_t bits) {
    // Each step doubles the distance over which bits are combined. Quotes at bits 2 and 5 (100100)
    // give 011100: set from the opening quote up to the byte before the closing one.
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

}  // namespace

void JsonValueEnd::startString() {
    // An empty nesting_ marks a string on its own, whose closing quote ends the value.
    nesting_.clear();
    inString_ = true;
    escapeNext_ = false;
    failure_ = Failure::none;
}

void JsonValueEnd::startContainer(bool object, std::size_t maxDepth) {
    // The container itself is the first entry, so the depth checks count it and the value ends
    // when the list becomes empty again.
    nesting_.assign(1, object);
    maxDepth_ = maxDepth;
    inString_ = false;
    escapeNext_ = false;
    failure_ = Failure::none;
}

const char* JsonValueEnd::findByByte(const char* at, const char* end) {
    for (; at < end; ++at) {
        const char c = *at;
        // This comes before the other tests because an escaped quote must not close the string.
        // The flag is a member, so a backslash at the very end of a piece still applies to the
        // first byte of the next.
        if (escapeNext_) {
            escapeNext_ = false;
            continue;
        }
        if (inString_) {
            if (c == '\\') {
                escapeNext_ = true;
            } else if (c == '"') {
                inString_ = false;
                if (nesting_.empty())
                    return at + 1;
            } else if (checksControls_ && static_cast<unsigned char>(c) < 0x20) {
                failure_ = Failure::controlCharacter;
                return nullptr;
            }
            continue;
        }
        if (c == '"') {
            inString_ = true;
        } else if (c == '{' || c == '[') {
            nesting_.push_back(c == '{');
            if (nesting_.size() > maxDepth_) {
                failure_ = Failure::tooDeep;
                return nullptr;
            }
        } else if (c == '}' || c == ']') {
            if (nesting_.empty() || nesting_.back() != (c == '}')) {
                failure_ = Failure::mismatchedBracket;
                return nullptr;
            }
            nesting_.pop_back();
            if (nesting_.empty())
                return at + 1;
        }
    }
    // With failure_ still none this means that the value goes on; the members hold what the next
    // call needs.
    return nullptr;
}

// The 64 bytes at `at` (of which `length` count) as masks; the end within them, or nullptr.
const char* JsonValueEnd::findInBlock(const char* at, std::uint64_t quotes, std::uint64_t backslashes,
                                      std::uint64_t opens, std::uint64_t closes, std::uint64_t controls,
                                      int length) {
    // Which bytes a backslash escapes: those after an odd run of backslashes (as simdjson has it).
    constexpr std::uint64_t kEvenBits = 0x5555555555555555ull;
    // A backslash that ended the last block escapes byte 0 here, so if that byte is itself a
    // backslash it must not start an escape of its own.
    const std::uint64_t carried = escapeNext_ ? 1 : 0;
    backslashes &= ~carried;
    const std::uint64_t followsEscape = (backslashes << 1) | carried;
    // Runs of backslashes that start on an odd bit. Adding them to the mask carries through the
    // whole run, which lets run lengths be told odd from even without a loop. For two backslashes
    // and a quote at bits 0 to 2, oddStarts is 0 and escaped comes out as 010: the second
    // backslash is escaped and the quote is real.
    const std::uint64_t oddStarts = backslashes & ~kEvenBits & ~followsEscape;
    std::uint64_t evenStarts = 0;
    const bool carryOut = __builtin_add_overflow(oddStarts, backslashes, &evenStarts);
    const std::uint64_t escaped = (kEvenBits ^ (evenStarts << 1)) & followsEscape;
    const std::uint64_t realQuotes = quotes & ~escaped;
    // Inside a string from its opening quote up to, not including, its closing one.
    const std::uint64_t inString = prefixXor(realQuotes) ^ (inString_ ? ~std::uint64_t{0} : 0);
    // No member has been changed yet, so the byte-wise reading can start over from the state at
    // the start of the block.
    if (controls & inString) {
        // Where in the string it lies matters only when the value ends before it; the byte-wise
        // reading decides.
        return findByByte(at, at + length);
    }
    std::uint64_t events = (opens | closes) & ~inString;
    if (nesting_.empty())
        events = realQuotes;  // a string on its own: its closing quote ends it
    while (events != 0) {
        const int bit = __builtin_ctzll(events);
        // Clears the lowest set bit, so events are handled in text order.
        events &= events - 1;
        const char c = at[bit];
        if (c == '"') {
            inString_ = false;
            escapeNext_ = false;
            return at + bit + 1;
        }
        if (c == '{' || c == '[') {
            nesting_.push_back(c == '{');
            if (nesting_.size() > maxDepth_) {
                failure_ = Failure::tooDeep;
                return nullptr;
            }
            continue;
        }
        // nesting_ cannot be empty here: it held a container on entry, and the loop returns as
        // soon as the last one is popped.
        if (nesting_.back() != (c == '}')) {
            failure_ = Failure::mismatchedBracket;
            return nullptr;
        }
        nesting_.pop_back();
        if (nesting_.empty()) {
            // The block may have begun inside a string, so the flag from its start is cleared
            // along with the end of the value.
            inString_ = false;
            escapeNext_ = false;
            return at + bit + 1;
        }
    }
    // Bit 63 tells whether the next block begins inside a string. The addition above overflows
    // when a run from an odd bit reaches bit 63; such a run has an odd length and escapes the next
    // block's first byte.
    inString_ = (inString >> 63) != 0;
    escapeNext_ = carryOut;
    return nullptr;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {

// Bit i of each mask stands for byte i of the block.
struct BlockMasks {
    std::uint64_t quotes, backslashes, opens, closes, controls;
};

// The masks of 64 bytes, 32 at a time, where the processor has AVX2 (checked before each use).
__attribute__((target("avx2"))) BlockMasks masksWithAvx2(const char* at, bool controls) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    const __m256i fold = _mm256_set1_epi8(0x20);
    const __m256i lowFolded = _mm256_or_si256(low, fold);
    const __m256i highFolded = _mm256_or_si256(high, fold);
// The cast to uint32_t matters: a match in byte 31 makes the int from movemask negative, and
// widening it directly would set all the upper 32 bits.
#define ORV_BITS(l, h, c)                                                                              \
    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(l, c)))) | \
     (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(h, c)))) << 32))
    BlockMasks masks{};
    masks.quotes = ORV_BITS(low, high, _mm256_set1_epi8('"'));
    masks.backslashes = ORV_BITS(low, high, _mm256_set1_epi8('\\'));
    masks.opens = ORV_BITS(lowFolded, highFolded, _mm256_set1_epi8('{'));
    masks.closes = ORV_BITS(lowFolded, highFolded, _mm256_set1_epi8('}'));
    if (controls) {
        const __m256i limit = _mm256_set1_epi8(0x1F);
        masks.controls = ORV_BITS(_mm256_max_epu8(low, limit), _mm256_max_epu8(high, limit), limit);
    }
#undef ORV_BITS
    return masks;
}

bool hasAvx2() {
    // The processor is asked once and the answer kept, since find() runs for every value.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace
#endif

const char* JsonValueEnd::find(const char* at, const char* end) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (hasAvx2()) {
        while (end - at >= 64) {
            const BlockMasks m = masksWithAvx2(at, checksControls_);
            if (const char* found = findInBlock(at, m.quotes, m.backslashes, m.opens, m.closes, m.controls, 64))
                return found;
            // A null result alone does not say whether the block was passed or the value failed;
            // failure_ does.
            if (failure_ != Failure::none)
                return nullptr;
            at += 64;
        }
        return findByByte(at, end);
    }
#endif
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i openBrace = _mm_set1_epi8('{');
    const __m128i closeBrace = _mm_set1_epi8('}');
    while (end - at >= 64) {
        const __m128i bytes[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 32)),
                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 48))};
        const std::uint64_t opens = foldedBitsOf(bytes, openBrace);
        const std::uint64_t closes = foldedBitsOf(bytes, closeBrace);
        const std::uint64_t controls = checksControls_ ? controlBitsOf(bytes) : 0;
        if (const char* found =
                findInBlock(at, bitsOf(bytes, quote), bitsOf(bytes, backslash), opens, closes, controls, 64))
            return found;
        if (failure_ != Failure::none)
            return nullptr;
        at += 64;
    }
#endif
    return findByByte(at, end);
}

bool Utf8Stream::feed(std::string_view piece) {
    // Length of a character by its first byte. Bytes that cannot start one also get a length here;
    // validate_utf8 refuses them.
    const auto lengthOf = [](unsigned char lead) -> std::size_t {
        return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    };
    if (!tail_.empty()) {
        // Complete the character that the last piece cut with the first bytes of this one.
        const std::size_t length = lengthOf(static_cast<unsigned char>(tail_.front()));
        // The piece may be too short to finish the character: E2, 82 and AC arriving singly stay
        // in tail_ until the third completes it.
        const std::size_t take = std::min(length - tail_.size(), piece.size());
        tail_.append(piece.substr(0, take));
        piece.remove_prefix(take);
        if (tail_.size() < length)
            return true;
        if (!simdjson::validate_utf8(tail_.data(), tail_.size()))
            return false;
        tail_.clear();
    }
    // A character cut by the end of this piece waits for the next one.
    std::size_t whole = piece.size();
    // A character has at most four bytes, so a cut one leaves at most three here. With E2 82 at
    // the end, the lead is found at back = 2 and needs three bytes, so both are held over; a
    // complete character stays in the part checked now.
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
    tail_.assign(piece.substr(whole));
    return true;
}

}  // namespace orv
