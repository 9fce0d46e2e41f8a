/*
 * Translates symbol names into icon names through a fixed table, and reads an icon font's style
 * sheet to find the character that draws each icon. The two halves meet in the icon name:
 * iconNameForSymbol() gives the name without the "mdi-" prefix, which is the form of the keys that
 * parseIconCodepoints() returns. A caller needs both steps to get from a symbol to a character,
 * and either may find nothing. No state is kept beyond the constant table.
 */
#include "core/app/IconNames.h"

#include <array>
#include <cctype>

namespace orv {

namespace {
using Pair = std::pair<std::string_view, std::string_view>;

// The left text is the symbol the program asks for, the right one the icon that stands for it.
// Different symbols may share an icon, as "trash" and "xmark.bin" both give "delete". A symbol may
// also appear in more than one group, as "trash" does; keep its entries equal, since a lookup
// stops at the first and a differing later one would have no effect. The array's size is deduced
// from the entries, so adding one needs no count.
constexpr std::array kIcons{
    // sidebar tools
    Pair{"hexagon", "hexagon-outline"},
    Pair{"books.vertical.fill", "book-multiple"},
    Pair{"shippingbox", "package-variant-closed"},
    Pair{"paperplane.fill", "send"},
    Pair{"person.fill", "account"},
    Pair{"arrow.triangle.turn.up.right.diamond", "directions"},
    Pair{"list.star", "format-list-bulleted"},
    Pair{"info.circle.text.page.rtl", "information-outline"},
    Pair{"point.topleft.down.to.point.bottomright.curvepath", "vector-curve"},
    Pair{"circles.hexagongrid.fill", "blur"},
    Pair{"skew", "vector-polygon"},
    Pair{"textformat", "format-text"},
    Pair{"sparkles", "auto-fix"},
    Pair{"square.and.arrow.down", "download"},
    Pair{"doc.badge.gearshape", "file-document-box"},
    // faction categories and the factions section
    Pair{"building.2.fill", "domain"},
    Pair{"figure.stand.and.figure.teen", "account-multiple"},
    Pair{"person.text.rectangle.fill", "account-card-details"},
    Pair{"cube.transparent.fill", "cube-outline"},
    Pair{"scroll.fill", "script"},
    Pair{"inset.filled.square.dashed.micro", "crop-free"},
    Pair{"flag.2.crossed", "flag-variant"},
    Pair{"plus", "plus"},
    Pair{"trash", "delete"},
    Pair{"magnifyingglass", "magnify"},
    Pair{"chevron.down", "chevron-down"},
    Pair{"chevron.right", "chevron-right"},
    // universe menu, placeholders, messages
    Pair{"star.square.on.square.fill", "layers"},
    Pair{"chevron.up.chevron.down", "unfold-more"},
    Pair{"checkmark", "check"},
    Pair{"flag.slash", "flag-outline"},
    Pair{"sidebar.left", "view-quilt"},
    Pair{"exclamationmark.triangle", "alert"},
    Pair{"exclamationmark.triangle.fill", "alert"},
    Pair{"xmark", "close"},
    Pair{"photo", "image"},
    Pair{"hammer", "wrench"},  // a tool that is not built yet
    // star map
    Pair{"dot.scope", "crosshairs-gps"},
    Pair{"xmark.circle.fill", "close-circle"},
    Pair{"chevron.up", "chevron-up"},
    Pair{"tag.fill", "tag"},
    Pair{"flag.fill", "flag"},
    Pair{"shippingbox.fill", "package-variant-closed"},
    Pair{"arrow.counterclockwise.circle", "rotate-left"},
    Pair{"arrow.up.left.and.down.right.magnifyingglass", "arrow-expand"},
    Pair{"timer", "timer"},
    Pair{"questionmark.circle.fill", "help-circle"},
    Pair{"doc.on.doc", "content-copy"},
    // systems list, detail pane, statistics and the world window
    Pair{"tray", "inbox"},
    Pair{"book", "book-open-variant"},
    Pair{"trash", "delete"},
    Pair{"dice.fill", "dice-5"},
    Pair{"arrow.up.arrow.down", "sort"},
    Pair{"line.3.horizontal.decrease.circle", "filter-outline"},
    Pair{"chevron.down.circle", "arrow-down-drop-circle-outline"},
    Pair{"chevron.forward.circle", "arrow-right-drop-circle-outline"},
    Pair{"smallcircle.fill.circle", "radiobox-marked"},
    Pair{"figure.stand", "human"},
    Pair{"person.2.fill", "account-multiple"},
    Pair{"questionmark.circle", "help-circle-outline"},
    Pair{"magnifyingglass", "magnify"},
    Pair{"chevron.left", "chevron-left"},
    Pair{"e.circle", "earth"},
    // the route plan window
    Pair{"ruler", "ruler"},
    Pair{"clock", "clock"},
    Pair{"ferry.fill", "ferry"},
    Pair{"fuelpump.fill", "gas-station"},
    Pair{"fuelpump.slash.fill", "block-helper"},
    Pair{"gauge.with.needle", "gauge"},
    Pair{"location.circle.fill", "map-marker-circle"},
    Pair{"circle.fill", "checkbox-blank-circle"},
    Pair{"flag.checkered", "flag-checkered"},
    Pair{"arrow.down", "arrow-down"},
    Pair{"arrow.up", "arrow-up"},
    Pair{"ellipsis.circle", "dots-horizontal"},
    Pair{"person.2.slash", "account-off"},
    // the route planner screen
    Pair{"macwindow", "window-maximize"},
    Pair{"clock.arrow.circlepath", "history"},
    Pair{"fuelpump", "gas-station"},
    Pair{"banknote", "cash"},
    Pair{"mappin.and.ellipse", "map-marker-radius"},
    // the trade screen
    Pair{"info.app", "information-outline"},
    Pair{"mappin.circle.fill", "map-marker-circle"},
    // the campaign screen's controls
    Pair{"paperplane.circle.fill", "send"},
    Pair{"globe.central.south.asia.fill", "earth"},
    Pair{"arrow.down.left.arrow.up.right.square", "swap-vertical"},
    Pair{"arrow.left.arrow.right.square", "swap-horizontal"},
    // the campaign screen's fuel, jump and upkeep rows
    Pair{"j.square", "rocket"},
    Pair{"w.square", "calendar-clock"},
    Pair{"bolt.ring.closed", "flash"},
    Pair{"fuelpump", "gas-station"},
    Pair{"fuelpump.and.filter", "filter-variant"},
    Pair{"circle.dotted.circle", "checkbox-blank-circle-outline"},
    Pair{"fuel.filter.water", "water-pump"},
    Pair{"xmark.bin", "delete"},
    Pair{"arrow.right.circle", "arrow-right-drop-circle"},
    Pair{"wrench.and.screwdriver", "wrench"},
    Pair{"heart.text.square", "heart-pulse"},
    // the campaign screen's feedback bar
    Pair{"arrow.uturn.backward", "undo-variant"},
    Pair{"info.circle.text.page.fill", "information"},
    // the wiki window
    Pair{"safari", "compass-outline"},
    // world editor and generator
    Pair{"pencil.circle.fill", "pencil"},
    Pair{"delete.backward", "backspace"},
    Pair{"lock.fill", "lock"},
    // faction editor, faction lists and the faction summary
    Pair{"eye.slash", "eye-off"},
    Pair{"checkmark.seal", "seal"},
    Pair{"flag.fill", "flag"},
    // dice
    Pair{"die.face.1.fill", "dice-1"},
    Pair{"die.face.2.fill", "dice-2"},
    Pair{"die.face.3.fill", "dice-3"},
    Pair{"die.face.4.fill", "dice-4"},
    Pair{"die.face.5.fill", "dice-5"},
    Pair{"die.face.6.fill", "dice-6"},
    Pair{"plus.square.on.square", "content-duplicate"},
    Pair{"star", "star-outline"},
    Pair{"sun.max.fill", "white-balance-sunny"},
    // the pictures of the package cards, one per package
    Pair{"belter", "meteor"},
    Pair{"colonist", "barley"},
    Pair{"developedWorld", "home-modern"},
    Pair{"fringe", "terrain"},
    Pair{"lowTech", "pine-tree"},
    Pair{"metropolis", "city"},
    Pair{"spaceHabitat", "satellite-variant"},
    Pair{"waterWorld", "water"},
    Pair{"administrator", "briefcase"},
    Pair{"agent", "incognito"},
    Pair{"barbarian", "fire"},
    Pair{"citizen", "account"},
    Pair{"corsair", "sword"},
    Pair{"marine", "shield"},
    Pair{"medic", "hospital"},
    Pair{"militaryEnlisted", "crosshairs"},
    Pair{"militaryOfficer", "star-circle"},
    Pair{"noble", "crown"},
    Pair{"performer", "theater"},
    Pair{"rogue", "emoticon-devil"},
    Pair{"scholar", "school"},
    Pair{"scout", "binoculars"},
    Pair{"spacerCrew", "wrench"},
    Pair{"spacerCommand", "rocket"},
    Pair{"wanderer", "walk"},
    // the Travellers screen
    Pair{"plus.circle", "plus-circle-outline"},
    Pair{"xmark.circle", "close-circle-outline"},
    Pair{"pencil", "pencil"},
    // the Starships screen
    Pair{"airplane", "airplane"},
    Pair{"checkmark.circle.fill", "check-circle"},
    Pair{"circle", "checkbox-blank-circle-outline"},
    // the campaign's note and roster rows
    Pair{"paperclip", "paperclip"},
    Pair{"arrow.down.square", "arrow-down-drop-circle"},
    Pair{"arrow.right.square", "arrow-right-drop-circle"},
    Pair{"calendar", "calendar"},
    Pair{"doc", "file-document"},
    Pair{"person.badge.minus", "account-minus"},
    Pair{"arrow.left.arrow.right", "swap-horizontal"},
};
}  // namespace

// Compares the whole name, case included, from the top of the table; an unknown symbol gives
// nullopt and no substitute icon. The returned view points into a string literal, so it stays
// valid for the whole run.
std::optional<std::string_view> iconNameForSymbol(std::string_view symbol) {
    for (const auto& [s, name] : kIcons)
        if (s == symbol) return name;
    return std::nullopt;
}

// A view of the constant table in its written order, repeated symbols included, so its length is
// not the number of distinct symbols.
std::span<const std::pair<std::string_view, std::string_view>> iconTable() { return kIcons; }

// Scans for the few pieces it needs instead of parsing the style sheet in full. From
// .mdi-ab:before{content:"\F012"} it takes the key "ab" and the code 0xF012. A rule that doesn't
// fit is skipped and the scan goes on, so damaged input gives a smaller or empty map, not an
// error. The keys are copies and outlive the given text.
std::map<std::string, char32_t, std::less<>> parseIconCodepoints(std::string_view css) {
    std::map<std::string, char32_t, std::less<>> result;
    constexpr std::string_view prefix = ".mdi-";
    constexpr std::string_view before = ":before";
    std::size_t pos = 0;
    // Each match is at or after the end of the last name, so the loop moves forward at least the
    // prefix's length each time and must end.
    while ((pos = css.find(prefix, pos)) != std::string_view::npos) {
        const std::size_t nameStart = pos + prefix.size();
        std::size_t nameEnd = nameStart;
        // The name runs over letters, digits and hyphens, so "arrow-down" is taken whole and the
        // colon ends it. The cast is needed because isalnum() is undefined for negative char
        // values, which bytes above 127 can be.
        while (nameEnd < css.size() &&
               (std::isalnum(static_cast<unsigned char>(css[nameEnd])) || css[nameEnd] == '-'))
            ++nameEnd;
        // Moved on before the checks below, so each continue resumes after this name and cannot
        // find it again.
        pos = nameEnd;
        // Passes over classes that draw no icon, such as a size class followed directly by a
        // brace. nameEnd is at most css.size(), where substr() gives an empty view and doesn't
        // throw.
        if (nameEnd == nameStart || css.substr(nameEnd, before.size()) != before) continue;
        // The closing brace bounds this rule. Without one, close is npos, the largest value, so
        // the comparisons below still let an unclosed last rule be read.
        const std::size_t close = css.find('}', nameEnd);
        const std::size_t content = css.find("content:", nameEnd);
        // A "content:" past the brace belongs to a later rule, and taking it would give this icon
        // another one's character. In a group such as .mdi-a:before,.mdi-b:before{...} both names
        // reach the same content and get the same code.
        if (content == std::string_view::npos || content > close) continue;
        // The code must be written as a backslash escape; a rule whose content is a plain
        // character has none before its brace and is skipped.
        const std::size_t slash = css.find('\\', content);
        if (slash == std::string_view::npos || slash > close) continue;
        char32_t code = 0;
        std::size_t digits = 0;
        // Reads at most six hexadecimal digits, the longest escape CSS allows, which also keeps
        // the value within 24 bits so that it cannot overflow. Any other character, normally the
        // closing quote, ends it sooner.
        for (std::size_t i = slash + 1; i < css.size() && digits < 6; ++i, ++digits) {
            const char c = css[i];
            int v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else
                break;
            // For "F012" the value goes 15, 240, 3841, 61458, which is 0xF012.
            code = code * 16 + static_cast<char32_t>(v);
        }
        // Refuses a backslash without digits and values past the last Unicode code point: six
        // digits can reach 0xFFFFFF, so "110000" is read in full and then dropped.
        if (digits == 0 || code > 0x10FFFF) continue;
        // emplace() leaves an existing key alone, so the first usable rule for a name wins over
        // later ones.
        result.emplace(std::string(css.substr(nameStart, nameEnd - nameStart)), code);
    }
    return result;
}

}  // namespace orv
