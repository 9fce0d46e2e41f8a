/*
 * Turns a short text into styled runs in three stages: a scan, a pairing pass and a flattening
 * pass. The scan cuts the text into nodes and notes which nodes hold delimiter runs and open
 * brackets. Pairing never moves a node; it records marks and links as ranges of node indices and
 * shortens the text of the delimiters it uses up. Flattening walks the nodes once, works out which
 * ranges cover each, and merges equal neighbours. Styling is a separate step over the finished
 * runs. Indices into the node list stay valid throughout because nodes are only ever appended.
 */
#include "core/app/InlineMarkdown.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace orv {
namespace {

// Decides what a backslash can escape. The cast matters where char is signed: bytes of 0x80 and
// above stay outside all four ranges, so a backslash before a non-ASCII letter stays in the text.
bool isAsciiPunctuation(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) ||
           (u >= 0x7B && u <= 0x7E);
}

// Decodes the UTF-8 sequence starting at `pos`; returns false for a malformed one.
bool decodeAt(std::string_view s, std::size_t pos, char32_t& cp, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t n = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        cp = b0;
        length = 1;
        return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        // Lead bytes 0xC0 and 0xC1 are excluded because they could only encode values below 0x80,
        // so two-byte sequences need no overlong check later.
        n = 2;
        value = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        value = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        value = b0 & 0x07u;
    } else {
        return false;
    }
    if (pos + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0u) != 0x80u) return false;
        // Each continuation byte adds six bits: E2 80 89 starts as 0x2, becomes 0x80, then 0x2009.
        value = (value << 6) | (b & 0x3Fu);
    }
    // Rejects values written in more bytes than needed (E0 80 AF would give 0x2F), values past
    // U+10FFFF and UTF-16 surrogates (ED A0 80 would give 0xD800). The outputs are not touched on
    // failure.
    if ((n == 3 && value < 0x800) || (n == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return false;
    cp = value;
    length = n;
    return true;
}

bool isValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = 0;
        std::size_t len = 0;
        if (!decodeAt(s, pos, cp, len)) return false;
        pos += len;
    }
    return true;
}

// Used only to judge what stands beside a delimiter run; the gaps inside a link's parentheses
// follow the narrower rule of skipWhitespace.
bool isUnicodeWhitespace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// ASCII punctuation and the common Unicode punctuation and symbol blocks.
bool isUnicodePunctuation(char32_t c) {
    if (c < 0x80) return isAsciiPunctuation(static_cast<char>(c));
    return (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2010 && c <= 0x2027) ||
           (c >= 0x2030 && c <= 0x205E) || (c >= 0x2190 && c <= 0x2BFF) || (c >= 0x3001 && c <= 0x3003) ||
           (c >= 0x3008 && c <= 0x3011) || (c >= 0xFF01 && c <= 0xFF0F);
}

// Kind of the character next to a delimiter run; the ends of the text count as whitespace.
enum class Neighbour { whitespace, punctuation, other };

Neighbour classify(char32_t c) {
    if (isUnicodeWhitespace(c)) return Neighbour::whitespace;
    if (isUnicodePunctuation(c)) return Neighbour::punctuation;
    return Neighbour::other;
}

// Classifies the character that ends just before `pos`. It steps back over continuation bytes to
// find the lead byte, so for "é*" it moves from 0xA9 to 0xC3 and decodes from there. Malformed
// bytes count as ordinary characters.
Neighbour before(std::string_view s, std::size_t pos) {
    if (pos == 0) return Neighbour::whitespace;
    std::size_t start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0u) == 0x80u && pos - start < 4) --start;
    char32_t cp = 0;
    std::size_t len = 0;
    if (!decodeAt(s, start, cp, len)) return Neighbour::other;
    return classify(cp);
}

Neighbour after(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return Neighbour::whitespace;
    char32_t cp = 0;
    std::size_t len = 0;
    if (!decodeAt(s, pos, cp, len)) return Neighbour::other;
    return classify(cp);
}

// Smallest unit that marks and links can cover: plain text, one code span, one delimiter run or
// one "[". An emptied node keeps its place so that recorded indices still hold.
struct Node {
    std::string text;
};

// A run of *, _ or ~ that may open or close a mark. `node` is where its characters sit; `prev` and
// `next` are indices into the delimiter vector, -1 at either end, and are set by processEmphasis.
struct Delimiter {
    std::size_t node;
    char ch;
    int count;       // delimiters left in the run
    int origCount;   // length of the run as written (for the rule of three)
    bool canOpen;
    bool canClose;
    int prev = -1;
    int next = -1;
    bool removed = false;
};

// A "[" still waiting for its "]". Inactive brackets stay on the stack so that their "]" pairs
// with them and not with an older one.
struct Bracket {
    std::size_t node;
    int delimiterBottom;  // index of the top delimiter when the bracket was pushed, -1 for none
    bool active = true;
};

// The values index the per-mark counters in collect, so kMarkCount must stay last.
enum Mark { kEmphasis, kStrong, kStrikethrough, kMarkCount };

struct MarkRange {
    std::size_t begin;  // first node covered
    std::size_t end;    // one past the last node covered
    Mark mark;
};

struct LinkRange {
    std::size_t begin;
    std::size_t end;
    std::string target;
};

// Single use: run() consumes the collected state. The parser only views the text, which must
// outlive it, while the returned runs own their strings.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::vector<MarkdownRun> run() {
        std::size_t i = 0;
        while (i < s_.size()) {
            const char c = s_[i];
            if (c == '\\') {
                i = backslash(i);
            } else if (c == '`') {
                i = codeSpan(i);
            } else if (c == '*' || c == '_' || c == '~') {
                i = delimiterRun(i);
            } else if (c == '[') {
                // Pending text must become a node first, otherwise the index stored for the
                // bracket would not be that of its own node. In "a[b" the bracket is node 1.
                flush();
                brackets_.push_back({nodes_.size(), static_cast<int>(delimiters_.size()) - 1});
                nodes_.push_back({"["});
                ++i;
            } else if (c == ']') {
                i = closeBracket(i);
            } else {
                pending_ += c;
                ++i;
            }
        }
        // The trailing text is flushed before pairing, and -1 lets pairing use every delimiter
        // still on the stack.
        flush();
        processEmphasis(-1);
        return collect();
    }

private:
    // Ends the current stretch of plain text. The explicit clear is needed because a moved-from
    // string has no specified content.
    void flush() {
        if (pending_.empty()) return;
        nodes_.push_back({std::move(pending_)});
        pending_.clear();
    }

    std::size_t backslash(std::size_t i) {
        if (i + 1 < s_.size() && isAsciiPunctuation(s_[i + 1])) {
            // The escaped character goes straight to plain text, so "\*" can never become a
            // delimiter.
            pending_ += s_[i + 1];
            return i + 2;
        }
        if (i + 1 < s_.size() && s_[i + 1] == '\n') {  // hard line break: the backslash goes, the break stays
            pending_ += '\n';
            return i + 2;
        }
        pending_ += '\\';
        return i + 1;
    }

    std::size_t runLength(std::size_t i) const {
        std::size_t j = i;
        while (j < s_.size() && s_[j] == s_[i]) ++j;
        return j - i;
    }

    // A run of n backticks opens a code span closed by the next run of exactly n backticks;
    // without one the run is plain text. The content is kept as written.
    std::size_t codeSpan(std::size_t i) {
        const std::size_t n = runLength(i);
        std::size_t j = i + n;
        while (j < s_.size()) {
            if (s_[j] != '`') {
                ++j;
                continue;
            }
            const std::size_t m = runLength(j);
            if (m == n) {
                flush();
                // Content goes into its own node without being scanned, so stars or brackets
                // inside stay literal. In "``a`b``" the single backtick does not match the run of
                // two, and the content is "a`b".
                codeNodes_.push_back(nodes_.size());
                nodes_.push_back({std::string(s_.substr(i + n, j - i - n))});
                return j + m;
            }
            j += m;
        }
        pending_.append(s_.substr(i, n));
        return i + n;
    }

    std::size_t delimiterRun(std::size_t i) {
        const char c = s_[i];
        const std::size_t n = runLength(i);
        const Neighbour prev = before(s_, i);
        const Neighbour next = after(s_, i + n);
        // A run can open when text follows it and close when text precedes it, with punctuation
        // counting as text only if the other side is not an ordinary character. In "a * b" both
        // sides are whitespace, so the star does neither.
        const bool leftFlanking = next != Neighbour::whitespace &&
                                  (next != Neighbour::punctuation || prev != Neighbour::other);
        const bool rightFlanking = prev != Neighbour::whitespace &&
                                   (prev != Neighbour::punctuation || next != Neighbour::other);
        bool canOpen = leftFlanking;
        bool canClose = rightFlanking;
        // Underscores inside a word must stay literal: in "snake_case" the run has ordinary
        // characters on both sides, so it can neither open nor close, whereas "a*b*c" does give
        // emphasis.
        if (c == '_') {
            canOpen = leftFlanking && (!rightFlanking || prev == Neighbour::punctuation);
            canClose = rightFlanking && (!leftFlanking || next == Neighbour::punctuation);
        }
        if (c == '~' && n > 2) canOpen = canClose = false;  // longer tilde runs are plain text
        flush();
        const int count = static_cast<int>(n);
        // Recorded before the node is pushed, so nodes_.size() is the index the run is about to
        // get. A run that can do neither is left as a plain node.
        if (canOpen || canClose) delimiters_.push_back({nodes_.size(), c, count, count, canOpen, canClose});
        nodes_.push_back({std::string(s_.substr(i, n))});
        return i + n;
    }

    // Turns the nearest open bracket into a link if a valid tail follows, and returns the position
    // after it. Otherwise the bracket is still popped, both brackets remain text and scanning goes
    // on right after the "]", so a failed tail is read as ordinary text.
    std::size_t closeBracket(std::size_t i) {
        if (brackets_.empty()) {
            pending_ += ']';
            return i + 1;
        }
        const Bracket opener = brackets_.back();
        brackets_.pop_back();
        std::string target;
        std::size_t end = 0;
        if (!opener.active || !linkTail(i + 1, target, end)) {
            pending_ += ']';
            return i + 1;
        }
        flush();
        // Delimiters inside the link are paired among themselves and dropped before the link
        // closes, so no mark can cross its edge: in "*[a*](u)" both stars stay literal.
        processEmphasis(opener.delimiterBottom);
        // Hides the "[" while keeping its node. The link covers the nodes after it; "[](u)" covers
        // none and so leaves nothing in the result.
        nodes_[opener.node].text.clear();
        links_.push_back({opener.node + 1, nodes_.size(), std::move(target)});
        // In "[a [b](u) c](v)" only the inner part becomes a link; the outer "]" finds its bracket
        // inactive and "(v)" remains text.
        for (auto& b : brackets_) b.active = false;  // no links inside links
        return end;
    }

    static bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

    // Skips spaces, tabs and at most one line break. The caller resets the flag for each gap, so
    // every gap has its own allowance.
    void skipWhitespace(std::size_t& p, bool& sawLineEnding) const {
        while (p < s_.size() && (isSpaceOrTab(s_[p]) || (s_[p] == '\n' && !sawLineEnding))) {
            if (s_[p] == '\n') sawLineEnding = true;
            ++p;
        }
    }

    // "(destination "title")" right after a closing bracket.
    bool linkTail(std::size_t p, std::string& target, std::size_t& end) const {
        if (p >= s_.size() || s_[p] != '(') return false;
        ++p;
        bool lineEnding = false;
        skipWhitespace(p, lineEnding);
        target.clear();
        // In angle brackets the destination may contain spaces, but not a line break or an
        // unescaped "<". A missing ">" fails the whole tail.
        if (p < s_.size() && s_[p] == '<') {
            ++p;
            while (true) {
                if (p >= s_.size() || s_[p] == '\n' || s_[p] == '<') return false;
                if (s_[p] == '>') {
                    ++p;
                    break;
                }
                if (s_[p] == '\\' && p + 1 < s_.size() && isAsciiPunctuation(s_[p + 1])) ++p;
                target += s_[p++];
            }
        } else {
            int depth = 0;
            while (p < s_.size()) {
                const char c = s_[p];
                const auto u = static_cast<unsigned char>(c);
                // A bare destination ends at a space or control character. The unsigned value lets
                // UTF-8 bytes through.
                if (u <= 0x20 || u == 0x7F) break;
                if (c == '\\' && p + 1 < s_.size() && isAsciiPunctuation(s_[p + 1])) {
                    target += s_[p + 1];
                    p += 2;
                    continue;
                }
                if (c == '(') {
                    if (++depth > 32) return false;
                } else if (c == ')') {
                    // Balanced parentheses belong to the destination: "(a(b)c)" gives "a(b)c", and
                    // the ")" met at depth 0 is left to close the tail.
                    if (depth == 0) break;
                    --depth;
                }
                target += c;
                ++p;
            }
            if (depth != 0) return false;
        }
        const std::size_t afterDestination = p;
        lineEnding = false;
        skipWhitespace(p, lineEnding);
        // A title needs whitespace before it. It is checked for a proper end but its text is not
        // kept.
        if (p < s_.size() && p > afterDestination && (s_[p] == '"' || s_[p] == '\'' || s_[p] == '(')) {
            const char close = s_[p] == '(' ? ')' : s_[p];
            ++p;
            while (true) {
                if (p >= s_.size()) return false;
                if (s_[p] == '\\' && p + 1 < s_.size() && isAsciiPunctuation(s_[p + 1])) {
                    p += 2;
                    continue;
                }
                if (s_[p] == close) {
                    ++p;
                    break;
                }
                if (close == ')' && s_[p] == '(') return false;
                ++p;
            }
            lineEnding = false;
            skipWhitespace(p, lineEnding);
        }
        if (p >= s_.size() || s_[p] != ')') return false;
        end = p + 1;
        return true;
    }

    // Rule of three: a pair is refused when one of the runs could both open and close and the
    // lengths add up to a multiple of three, unless both lengths are. In "*foo**bar*" this stops
    // the inner run of 2 from pairing with either single star, so the outer stars enclose
    // "foo**bar".
    static bool oddMatch(const Delimiter& opener, const Delimiter& closer) {
        return (opener.canClose || closer.canOpen) && (opener.origCount + closer.origCount) % 3 == 0 &&
               !(opener.origCount % 3 == 0 && closer.origCount % 3 == 0);
    }

    // Matches the delimiters above `bottom` into emphasis, strong emphasis and strikethrough,
    // then drops them from the stack (what is left of them stays as plain text).
    void processEmphasis(int bottom) {
        const int first = bottom + 1;
        const int last = static_cast<int>(delimiters_.size()) - 1;
        // Links up only the entries above `bottom`, so the search cannot reach delimiters outside
        // the link being closed.
        for (int k = first; k <= last; ++k) {
            delimiters_[k].prev = k - 1 >= first ? k - 1 : -1;
            delimiters_[k].next = k + 1 <= last ? k + 1 : -1;
        }
        // Lowest opener worth searching, per closer kind: character, can-open, length mod 3.
        std::array<int, 3 * 2 * 3> openersBottom;
        openersBottom.fill(bottom);
        auto kindIndex = [](const Delimiter& d) {
            const int ch = d.ch == '*' ? 0 : d.ch == '_' ? 1 : 2;
            // Gives a distinct index from 0 to 17: an underscore run of length 4 that can open
            // gives (1 * 2 + 1) * 3 + 1 = 10.
            return (ch * 2 + (d.canOpen ? 1 : 0)) * 3 + d.origCount % 3;
        };
        auto unlink = [&](int k) {
            Delimiter& d = delimiters_[k];
            if (d.prev >= 0) delimiters_[d.prev].next = d.next;
            if (d.next >= 0) delimiters_[d.next].prev = d.prev;
            d.removed = true;
        };

        int current = first <= last ? first : -1;
        while (current >= 0) {
            // References into the vector are kept across the loop body; this holds because its
            // size changes only after the loop.
            Delimiter& closer = delimiters_[current];
            if (!closer.canClose) {
                current = closer.next;
                continue;
            }
            const int kind = kindIndex(closer);
            int opener = closer.prev;
            bool found = false;
            while (opener >= 0 && opener > openersBottom[kind]) {
                const Delimiter& o = delimiters_[opener];
                if (o.ch == closer.ch && o.canOpen) {
                    // Tildes pair only with a run of the same length, so "~~a~" stays text.
                    if (closer.ch == '~' ? o.count == closer.count : !oddMatch(o, closer)) {
                        found = true;
                        break;
                    }
                }
                opener = o.prev;
            }
            if (!found) {
                // Later closers of the same kind would fail on the same openers, so their search
                // stops here. This avoids rescanning the whole list for each unmatched closer.
                openersBottom[kind] = closer.prev;
                const int next = closer.next;
                // A run that could open stays listed, since a later closer may still need it.
                if (!closer.canOpen) unlink(current);
                current = next;
                continue;
            }
            Delimiter& o = delimiters_[opener];
            int used = 0;
            Mark mark = kEmphasis;
            if (closer.ch == '~') {
                used = closer.count;
                mark = kStrikethrough;
            } else if (o.count >= 2 && closer.count >= 2) {
                used = 2;
                mark = kStrong;
            } else {
                used = 1;
            }
            marks_.push_back({o.node + 1, closer.node, mark});
            // Delimiters between the pair are discarded so that marks nest and never overlap: in
            // "*a _b* c_" the underscores stay text.
            for (int k = o.next; k >= 0 && k != current;) {
                const int next = delimiters_[k].next;
                unlink(k);
                k = next;
            }
            o.count -= used;
            closer.count -= used;
            // What is left over stays visible: "**a*" gives a literal star followed by an
            // emphasized "a".
            nodes_[o.node].text.assign(static_cast<std::size_t>(o.count), o.ch);
            nodes_[closer.node].text.assign(static_cast<std::size_t>(closer.count), closer.ch);
            if (o.count == 0) unlink(opener);
            // While the closer has characters left, `current` does not move and the loop looks for
            // a further opener.
            if (closer.count == 0) {
                const int next = closer.next;
                unlink(current);
                current = next;
            }
        }
        delimiters_.resize(static_cast<std::size_t>(first));
    }

    // Flattens the ranges into runs. Marks are counted up where a range begins and down where it
    // ends, so a running sum tells which cover a node without visiting each range again.
    std::vector<MarkdownRun> collect() const {
        const std::size_t n = nodes_.size();
        std::vector<std::array<int, kMarkCount>> depth(n + 1, std::array<int, kMarkCount>{});
        for (const auto& m : marks_) {
            if (m.begin >= m.end) continue;
            ++depth[m.begin][m.mark];
            --depth[m.end][m.mark];
        }
        std::vector<const std::string*> linkOf(n, nullptr);
        for (const auto& l : links_)
            for (std::size_t k = l.begin; k < l.end; ++k) linkOf[k] = &l.target;
        std::vector<bool> isCode(n, false);
        for (std::size_t k : codeNodes_) isCode[k] = true;

        std::vector<MarkdownRun> runs;
        std::array<int, kMarkCount> open{};
        for (std::size_t k = 0; k < n; ++k) {
            // Must come before empty nodes are skipped, as a range may begin at one: in "**_a_**"
            // strong begins at the emptied underscore node.
            for (int m = 0; m < kMarkCount; ++m) open[m] += depth[k][m];
            if (nodes_[k].text.empty()) continue;
            MarkdownRun piece;
            piece.emphasized = open[kEmphasis] > 0;
            piece.strong = open[kStrong] > 0;
            piece.strikethrough = open[kStrikethrough] > 0;
            piece.code = isCode[k];
            if (linkOf[k]) piece.link = *linkOf[k];
            if (!runs.empty()) {
                MarkdownRun& back = runs.back();
                // Joins what the scan cut apart, so the three nodes of "a * b" become one run
                // again. Code runs are never joined, since styling pads each one separately.
                if (back.emphasized == piece.emphasized && back.strong == piece.strong &&
                    back.strikethrough == piece.strikethrough && back.code == piece.code &&
                    back.link == piece.link && !piece.code) {
                    back.text += nodes_[k].text;
                    continue;
                }
            }
            piece.text = nodes_[k].text;
            runs.push_back(std::move(piece));
        }
        return runs;
    }

    std::string_view s_;
    std::string pending_;
    std::vector<Node> nodes_;
    std::vector<Delimiter> delimiters_;
    std::vector<Bracket> brackets_;
    std::vector<MarkRange> marks_;
    std::vector<LinkRange> links_;
    std::vector<std::size_t> codeNodes_;
};

}  // namespace

// Does not check the encoding itself; malformed bytes pass through as ordinary characters.
std::vector<MarkdownRun> parseInlineMarkdown(std::string_view text) { return Parser(text).run(); }

// Produces one styled run per input run, or three for a code span.
std::vector<StyledRun> styleInlineMarkdownRuns(const std::vector<MarkdownRun>& runs) {
    std::vector<StyledRun> result;
    result.reserve(runs.size());
    for (const auto& run : runs) {
        std::vector<StyledRun> piece;
        if (run.code) {
            StyledRun separator;  // plain text, but clickable like the link it may sit in
            separator.run.text = std::string(kMarkdownThinSpace);
            separator.run.link = run.link;
            separator.font = MarkdownFont::body;
            separator.background = MarkdownColor::codeBackground;
            StyledRun code;
            code.run = run;
            code.font = MarkdownFont::code;
            code.background = MarkdownColor::codeBackground;
            code.foreground = MarkdownColor::black;
            piece = {separator, code, separator};
        } else {
            piece.push_back(StyledRun{run, std::nullopt, std::nullopt, std::nullopt, false});
        }
        // Tests whether a target is present, not whether it has text, so "[a]()" is styled as a
        // link too. It runs over all three pieces of a code span, replacing font and foreground
        // but not background.
        if (run.link) {
            for (auto& p : piece) {
                p.foreground = MarkdownColor::smallTitle;
                p.font = MarkdownFont::link;
                p.underline = true;
            }
        }
        for (auto& p : piece) result.push_back(std::move(p));
    }
    return result;
}

std::vector<StyledRun> renderInlineMarkdown(std::string_view text) {
    if (!isValidUtf8(text)) {
        StyledRun whole;
        whole.run.text = std::string(text);
        return {whole};
    }
    return styleInlineMarkdownRuns(parseInlineMarkdown(text));
}

}  // namespace orv
