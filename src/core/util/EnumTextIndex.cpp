#include "core/util/EnumTextIndex.h"

namespace orv {

EnumTextIndex::EnumTextIndex(const std::vector<std::string_view>& texts) {
    // Distinct texts, first value of each.
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        bool repeated = false;
        for (const std::size_t j : entries)
            repeated = repeated || texts[j] == texts[i];
        if (!repeated)
            entries.push_back(i);
    }
    // Tables hold at most a few dozen texts: a seed without collisions turns up within a few
    // tries in a table of four slots per text, and the table doubles when none does.
    std::size_t size = 4;
    while (size < 4 * entries.size())
        size *= 2;
    for (;;) {
        for (std::uint64_t seed = 1; seed <= 64; ++seed) {
            std::vector<std::int32_t> slots(size, -1);
            bool collided = false;
            for (const std::size_t i : entries) {
                std::int32_t& slot = slots[hash(texts[i], seed) & (size - 1)];
                if (slot >= 0) {
                    collided = true;
                    break;
                }
                slot = static_cast<std::int32_t>(i);
            }
            if (!collided) {
                seed_ = seed;
                mask_ = size - 1;
                slots_ = std::move(slots);
                return;
            }
        }
        size *= 2;
    }
}

}  // namespace orv
