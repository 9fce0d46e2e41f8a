/*
 * Caches formatted figures across builds by marking and sweeping: begin advances a build counter,
 * append stamps each entry it touches, and end erases the entries with another stamp. The calls
 * must run in that order. Without begin the counter stands still, and leftovers of the previous
 * build would pass for current.
 */
#include "core/ships/SummaryNumberTexts.h"

#include "core/ships/ShipNumbers.h"
#include "core/util/TextServices.h"

#include <bit>
#include <cstddef>

namespace orv {

void SummaryNumberTexts::begin() {
    std::string locale = TextServices::locale();
    if (locale != locale_) {
        for (Table& table : tables_)
            table.clear();
        locale_ = std::move(locale);
    }
    ++build_;
}

void SummaryNumberTexts::append(std::string& out, Kind kind, double value) {
    Table& table = tables_[static_cast<std::size_t>(kind)];
    // Equal bits mean equal text. 0.0 and -0.0 get separate entries, and a NaN finds its entry
    // again, which comparing doubles would not allow.
    auto [it, added] = table.try_emplace(std::bit_cast<std::uint64_t>(value));
    Text& kept = it->second;
    if (added) {
        switch (kind) {
            case Kind::decimal:
                kept.text = ShipNumbers::decimal(value);
                break;
            case Kind::megacredits:
                kept.text = ShipNumbers::megacredits(value);
                break;
            case Kind::wholeCredits:
                kept.text = ShipNumbers::wholeCredits(value);
                break;
        }
    }
    kept.build = build_;
    out += kept.text;
}

void SummaryNumberTexts::end() {
    for (Table& table : tables_)
        std::erase_if(table, [this](const auto& entry) { return entry.second.build != build_; });
}

}  // namespace orv
