/*
 * Makes, reads, prints and hashes 16-byte identifiers. Random ones draw two 64-bit words from a
 * per-thread engine or, while a ScopedUuidSequence lives on that thread, from its seeded state,
 * which makes them repeatable. Parsing accepts hex digits of either case, while printing writes
 * capitals, so text that is parsed and printed again may change case.
 */
#include "core/util/Uuid.h"

#include <array>
#include <random>

namespace orv {

namespace {

// Digit values by byte, -1 for anything else; a table keeps parsing free of branches that
// random digits would mispredict.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return table;
}();

int hexValue(char c) {
    // The cast matters where char is signed: a byte from 0x80 up would otherwise become a huge
    // index.
    return kHexValues[static_cast<unsigned char>(c)];
}

}  // namespace

namespace {
thread_local std::uint64_t* sequence = nullptr;  // the state of the innermost ScopedUuidSequence

std::uint64_t nextInSequence(std::uint64_t& state) {
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// Scopes nest: each remembers the one it replaces and its destructor puts that back, so they must
// end in reverse order, on the thread that made them.
ScopedUuidSequence::ScopedUuidSequence(std::uint64_t seed) : state_(seed), outer_(sequence) {
    sequence = &state_;
}

ScopedUuidSequence::~ScopedUuidSequence() {
    sequence = outer_;
}

Uuid Uuid::random() {
    thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; i += 8) {
        std::uint64_t word = sequence ? nextInSequence(*sequence) : engine();
        // The lowest byte goes first, by shifting, so a seed gives the same bytes on any machine.
        for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Only the high bits are replaced: 0xAB here becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    // Offsets of the 16 digit pairs in 8-4-4-4-12 text.
    static constexpr std::size_t kPairs[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    std::array<std::uint8_t, 16> bytes{};
    int bad = 0;
    for (std::size_t b = 0; b < 16; ++b) {
        const int hi = hexValue(text[kPairs[b]]);
        const int lo = hexValue(text[kPairs[b] + 1]);
        // Valid digits are 0 to 15, so their OR stays non-negative. For "0G" the values are 0 and
        // -1, and `bad` stays negative to the end.
        bad |= hi | lo;  // any -1 sets the sign bit
        bytes[b] = static_cast<std::uint8_t>((hi << 4) | (lo & 0x0F));
    }
    if (bad < 0)
        return std::nullopt;
    return Uuid(bytes);
}

std::string Uuid::toString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which gives the 8-4-4-4-12 grouping that parse()
        // expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 0x0F];
    }
    return out;
}

bool Uuid::isNil() const {
    for (auto b : bytes_)
        if (b != 0) return false;
    return true;
}

}  // namespace orv

std::size_t std::hash<orv::Uuid>::operator()(const orv::Uuid& id) const noexcept {
    // FNV-1a over the bytes.
    std::uint64_t h = 1469598103934665603ull;
    for (auto b : id.bytes()) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}
