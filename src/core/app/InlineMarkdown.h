#pragma once
// Inline-only Markdown for short user texts (notes, descriptions): emphasis, strong emphasis,
// strikethrough, code spans, links and backslash escapes. Block syntax, autolinks and raw HTML
// are plain text, and every space and line break stays exactly as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// One piece of parsed text with the inline marks that cover it.
struct MarkdownRun {
    std::string text;
    bool emphasized = false;
    bool strong = false;
    bool strikethrough = false;
    bool code = false;
    std::optional<std::string> link = std::nullopt;  // the link target, when the run lies inside a link

    friend bool operator==(const MarkdownRun&, const MarkdownRun&) = default;
};

// Parses inline Markdown into runs; adjacent pieces with the same marks are merged.
std::vector<MarkdownRun> parseInlineMarkdown(std::string_view text);

enum class MarkdownFont { body, code, link };  // link: the body font in bold
enum class MarkdownColor { black, codeBackground, smallTitle };

// A run with the application's look applied; unset style fields mean "the view's default".
struct StyledRun {
    MarkdownRun run;
    std::optional<MarkdownFont> font = std::nullopt;
    std::optional<MarkdownColor> foreground = std::nullopt;
    std::optional<MarkdownColor> background = std::nullopt;
    bool underline = false;

    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// U+2009 THIN SPACE, set on both sides of a code span.
inline constexpr std::string_view kMarkdownThinSpace = "\u2009";

// Code spans: code font, black on the code background, a thin space on each side. Links: bold,
// underlined, in the small-title colour (applied after code, so a code span in a link keeps its
// background). Every other mark is carried over unchanged.
std::vector<StyledRun> styleInlineMarkdownRuns(const std::vector<MarkdownRun>& runs);

// Parses and styles `text`; text that is not valid UTF-8 comes back whole as one unstyled run.
std::vector<StyledRun> renderInlineMarkdown(std::string_view text);

}  // namespace orv
