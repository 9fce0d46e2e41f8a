#pragma once
// The number texts of one summary, kept from one build to the next: a figure that has not
// changed since the last build is not formatted again (formatting is most of what a build costs,
// and an edit in the designer changes few figures). The texts of the last build only are kept,
// and none once the locale changes.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace orv {

class SummaryNumberTexts {
public:
    enum class Kind : std::uint8_t { decimal, megacredits, wholeCredits };

    // Starts a build in the current locale.
    void begin();
    // Appends the text of `value` as ShipNumbers writes it for `kind` to `out`.
    void append(std::string& out, Kind kind, double value);
    // Ends the build: the texts it did not use are dropped.
    void end();

private:
    struct Text {
        std::string text;
        std::uint32_t build = 0;  // the last build that used it
    };
    // By the value's bits, one table per kind.
    using Table = std::unordered_map<std::uint64_t, Text>;

    std::string locale_;
    std::uint32_t build_ = 0;
    std::array<Table, 3> tables_;
};

}  // namespace orv
