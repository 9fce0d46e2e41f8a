/*
 * A tagged value in which the trade code counts only when the kind is a trade code. Equality,
 * ordering and hash all follow that one rule, so they agree with each other and the type can serve
 * as a key in sorted or hashed containers.
 */
#pragma once
// What a trade good's purchase or sale DM is keyed by: a world's trade code, or its travel zone.

#include "core/model/TradeClass.h"
#include "core/util/HashCombine.h"

#include <compare>
#include <cstddef>
#include <functional>

namespace orv {

struct TradeModifierSubject {
    enum class Kind { tradeCode, amberZone, redZone };

    Kind kind = Kind::tradeCode;
    TradeClass tradeCode = TradeClass::asteroid;  // read only for Kind::tradeCode

    static constexpr TradeModifierSubject code(TradeClass tradeClass) {
        return {Kind::tradeCode, tradeClass};
    }
    // The asteroid code here is filler to complete the aggregate; comparisons and the hash skip
    // it.
    static constexpr TradeModifierSubject amber() { return {Kind::amberZone, TradeClass::asteroid}; }
    static constexpr TradeModifierSubject red() { return {Kind::redZone, TradeClass::asteroid}; }

    friend constexpr bool operator==(const TradeModifierSubject& a, const TradeModifierSubject& b) {
        return a.kind == b.kind && (a.kind != Kind::tradeCode || a.tradeCode == b.tradeCode);
    }
    friend constexpr std::strong_ordering operator<=>(const TradeModifierSubject& a,
                                                      const TradeModifierSubject& b) {
        // Kind decides first, so trade codes sort before the amber zone and that before the red
        // zone.
        if (auto c = a.kind <=> b.kind; c != 0)
            return c;
        return a.kind == Kind::tradeCode ? a.tradeCode <=> b.tradeCode : std::strong_ordering::equal;
    }
};

}  // namespace orv

template <>
struct std::hash<orv::TradeModifierSubject> {
    std::size_t operator()(const orv::TradeModifierSubject& subject) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, static_cast<int>(subject.kind));
        // Equal subjects must hash alike, so a code that equality ignores must stay out of the
        // seed.
        if (subject.kind == orv::TradeModifierSubject::Kind::tradeCode)
            orv::hashField(seed, static_cast<int>(subject.tradeCode));
        return seed;
    }
};
