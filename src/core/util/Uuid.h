#pragma once
// Random (version 4) UUID, written upper case, parsed strictly.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Uuid {
public:
    Uuid() = default;  // the nil UUID
    explicit Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Uuid random();
    // Strict 8-4-4-4-12 hexadecimal text, either case; anything else gives nullopt.
    static std::optional<Uuid> parse(std::string_view text);

    std::string toString() const;  // upper case, canonical
    bool isNil() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const Uuid&, const Uuid&) = default;
    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

// While one lives, Uuid::random() on this thread gives the same sequence each time one is made
// with the same seed: for checks that run one read twice and compare what each made.
class ScopedUuidSequence {
public:
    explicit ScopedUuidSequence(std::uint64_t seed);
    ~ScopedUuidSequence();
    ScopedUuidSequence(const ScopedUuidSequence&) = delete;
    ScopedUuidSequence& operator=(const ScopedUuidSequence&) = delete;

private:
    std::uint64_t state_;
    std::uint64_t* outer_;
};

}  // namespace orv

template <>
struct std::hash<orv::Uuid> {
    std::size_t operator()(const orv::Uuid& id) const noexcept;
};
