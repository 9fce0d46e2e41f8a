#include "core/universe/NameOrder.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>

namespace orv {

// Stand-in until the locale-aware text services are available: ASCII case folding, digit runs
// compared by value. Replace with TextServices once it lands.
namespace {

char fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int compare(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && a[ei] == '0')
                ++ei;
            while (ej < b.size() && b[ej] == '0')
                ++ej;
            std::size_t ni = ei, nj = ej;
            while (ni < a.size() && isDigit(a[ni]))
                ++ni;
            while (nj < b.size() && isDigit(b[nj]))
                ++nj;
            if (ni - ei != nj - ej)
                return ni - ei < nj - ej ? -1 : 1;
            for (std::size_t k = 0; k < ni - ei; ++k)
                if (a[ei + k] != b[ej + k])
                    return a[ei + k] < b[ej + k] ? -1 : 1;
            i = ni;
            j = nj;
            continue;
        }
        const char ca = fold(a[i]), cb = fold(b[j]);
        if (ca != cb)
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

}  // namespace

bool fileBrowserNameLess(std::string_view a, std::string_view b) {
    return compare(a, b) < 0;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

std::string plainUppercased(std::string_view text) {
    auto u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace orv
