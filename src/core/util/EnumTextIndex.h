#pragma once
// A perfect hash over an enum's stored texts, made once per table: the hash of a text names the
// one entry it can be, so reading a stored enum costs one hash and one compare however many
// values the enum has (files hold millions of them).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

class EnumTextIndex {
public:
    // `texts[i]` is the stored text of value i; a text given twice names its first value.
    explicit EnumTextIndex(const std::vector<std::string_view>& texts);

    // The index of the value whose stored text is `text`; the caller compares that entry's text,
    // since a text outside the table may hash to any slot.
    std::optional<std::size_t> candidate(std::string_view text) const {
        const std::int32_t slot = slots_[hash(text, seed_) & mask_];
        if (slot < 0)
            return std::nullopt;
        return static_cast<std::size_t>(slot);
    }

private:
    static std::uint64_t hash(std::string_view text, std::uint64_t seed) {
        std::uint64_t h = seed ^ (text.size() * 0x9E3779B97F4A7C15ull);
        for (const char c : text)
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        return (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull >> 32;
    }

    std::uint64_t seed_ = 0;
    std::uint64_t mask_ = 0;
    std::vector<std::int32_t> slots_;  // value index, or -1
};

}  // namespace orv
