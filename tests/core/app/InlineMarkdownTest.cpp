/*
 * Checks inline Markdown in two stages: parseInlineMarkdown splits a text into runs with marks,
 * and renderInlineMarkdown adds fonts, colours and the padding around code. The parser is tested
 * by a table of inputs with their expected runs, and by one large input that would expose
 * quadratic time. The rendering tests compare whole runs where they can, using small helpers that
 * build the expected ones.
 */
#include "core/app/InlineMarkdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace orv {

// Lets a failed comparison show runs readably. GoogleTest finds it through the namespace of
// MarkdownRun, so it has to stay outside the unnamed namespace.
void PrintTo(const MarkdownRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\"" << (r.emphasized ? " em" : "") << (r.strong ? " strong" : "")
        << (r.strikethrough ? " strike" : "") << (r.code ? " code" : "");
    if (r.link) *os << " link=" << *r.link;
    *os << "}";
}

namespace {

MarkdownRun plain(std::string text) { return {.text = std::move(text)}; }
MarkdownRun em(std::string text) { return {.text = std::move(text), .emphasized = true}; }
MarkdownRun strong(std::string text) { return {.text = std::move(text), .strong = true}; }
MarkdownRun code(std::string text) { return {.text = std::move(text), .code = true}; }
MarkdownRun strike(std::string text) { return {.text = std::move(text), .strikethrough = true}; }
// Adds a target to a run that may already carry marks, as a link keeps the emphasis or code inside
// it.
MarkdownRun linked(MarkdownRun run, std::string target) {
    run.link = std::move(target);
    return run;
}

struct ParseCase {
    const char* name;
    std::string input;
    std::vector<MarkdownRun> expected;
};

// Markup that does not pair up stays as text. In "**a*" one star of the opener matches the closer,
// which leaves "*" as text before an emphasised "a". In "~~a~ b" the lengths differ, so nothing is
// struck out. Underscores within a word are text, while stars there still mark emphasis.
TEST(InlineMarkdown, ParsesInlineMarks) {
    const std::vector<ParseCase> cases = {
        {"empty", "", {}},
        {"no markup", "Jump to Regina, then 2 parsecs.", {plain("Jump to Regina, then 2 parsecs.")}},
        {"whitespace kept", "  two  spaces\n\nand\ttabs  \n", {plain("  two  spaces\n\nand\ttabs  \n")}},
        {"block syntax is text", "# Heading\n- item\n> quote\n1. one", {plain("# Heading\n- item\n> quote\n1. one")}},
        {"emphasis", "a *b* c", {plain("a "), em("b"), plain(" c")}},
        {"underscore emphasis", "a _b_ c", {plain("a "), em("b"), plain(" c")}},
        {"strong", "**bold** and __bold__", {strong("bold"), plain(" and "), strong("bold")}},
        {"strong and emphasis", "***both***", {{.text = "both", .emphasized = true, .strong = true}}},
        {"nested",
         "*a **b** c*",
         {em("a "), {.text = "b", .emphasized = true, .strong = true}, em(" c")}},
        {"intraword star", "un*frigging*believable", {plain("un"), em("frigging"), plain("believable")}},
        {"intraword underscore is text", "snake_case_name", {plain("snake_case_name")}},
        {"strikethrough", "~~gone~~ and ~one~", {strike("gone"), plain(" and "), strike("one")}},
        {"strikethrough lengths must agree", "~~a~ b", {plain("~~a~ b")}},
        {"three tildes are text", "~~~a~~~", {plain("~~~a~~~")}},
        {"code span", "a `x = 1` b", {plain("a "), code("x = 1"), plain(" b")}},
        {"code span keeps its spaces and breaks", "`a\n  b `", {code("a\n  b ")}},
        {"double backticks", "``a ` b``", {code("a ` b")}},
        {"marks inside code are text", "`*not* [a](b)`", {code("*not* [a](b)")}},
        {"adjacent code spans", "`a` `b`", {code("a"), plain(" "), code("b")}},
        {"link", "see [Regina](https://example.org/r)", {plain("see "), linked(plain("Regina"), "https://example.org/r")}},
        {"link with title and emphasis",
         "[a *b*](https://x.org \"Title\")",
         {linked(plain("a "), "https://x.org"), linked(em("b"), "https://x.org")}},
        {"link with angle destination", "[a](<with space>)", {linked(plain("a"), "with space")}},
        {"link destination with parentheses", "[w](https://x.org/a_(b))", {linked(plain("w"), "https://x.org/a_(b)")}},
        {"code in link", "[`cmd`](https://x.org)", {linked(code("cmd"), "https://x.org")}},
        {"no link in a link",
         "[outer [inner](u1)](u2)",
         {plain("[outer "), linked(plain("inner"), "u1"), plain("](u2)")}},
        {"brackets without a target", "[not a link] (x)", {plain("[not a link] (x)")}},
        {"unclosed destination", "[a](https://x.org", {plain("[a](https://x.org")}},
        {"backslash escapes", "\\*not em\\* \\[x\\] \\`y\\` \\\\ \\q", {plain("*not em* [x] `y` \\ \\q")}},
        {"backslash line break", "line\\\nbreak", {plain("line\nbreak")}},
        {"unbalanced opener", "*open and never closed", {plain("*open and never closed")}},
        {"unbalanced closer", "closed** only", {plain("closed** only")}},
        {"unclosed code", "`unclosed code", {plain("`unclosed code")}},
        {"surplus delimiter stays", "**a*", {plain("*"), em("a")}},
        {"spaced stars are text", "2 * 3 * 4", {plain("2 * 3 * 4")}},
        {"no raw html or autolinks", "<b>x</b> <https://x.org>", {plain("<b>x</b> <https://x.org>")}},
        {"non-ascii text", "Ærø *Ünïcødé* ✓", {plain("Ærø "), em("Ünïcødé"), plain(" ✓")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, parseInlineMarkdown(c.input));
    }
}

TEST(InlineMarkdown, DeepNestingAndLongDelimiterRunsStayFast) {
    // Openers that never close and closers that never open: each is looked at a bounded number
    // of times, so this finishes at once instead of taking quadratic time.
    constexpr int n = 50000;
    std::string text;
    // Stars open and underscores close, so no pair ever matches, and the brackets have no target
    // after them. At 4 and 5 bytes a round the text is 450,000 bytes long.
    for (int i = 0; i < n; ++i) text += "*a [";
    for (int i = 0; i < n; ++i) text += "b_ ] ";
    const auto runs = parseInlineMarkdown(text);
    // A single run shows that the unmatched marks were joined with the text around them instead of
    // being left as thousands of pieces.
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ(text, runs[0].text);
}

// A run as the renderer leaves it when no look applies: no font, no colours, no underline.
StyledRun styled(MarkdownRun run) { return {std::move(run), std::nullopt, std::nullopt, std::nullopt, false}; }

// The padding on either side of a code span. It shares the background of the code, so the two look
// like one box, but keeps the body font and sets no text colour.
StyledRun thinSpace(std::optional<std::string> link = std::nullopt) {
    StyledRun s;
    s.run.text = std::string(kMarkdownThinSpace);
    s.run.link = std::move(link);
    s.font = MarkdownFont::body;
    s.background = MarkdownColor::codeBackground;
    return s;
}

// One code span becomes three runs: thin space, code, thin space. With the text on both sides,
// "set `x` now" gives five.
TEST(InlineMarkdown, CodeSpanGetsThinSpacesAndCodeLook) {
    StyledRun codeRun = styled(code("x"));
    codeRun.font = MarkdownFont::code;
    codeRun.foreground = MarkdownColor::black;
    codeRun.background = MarkdownColor::codeBackground;
    const std::vector<StyledRun> expected = {styled(plain("set ")), thinSpace(), codeRun, thinSpace(),
                                             styled(plain(" now"))};
    EXPECT_EQ(expected, renderInlineMarkdown("set `x` now"));

    const auto two = renderInlineMarkdown("`a` `b`");
    // Three runs for each span and one for the space between them, which stays an ordinary
    // unstyled run.
    ASSERT_EQ(7u, two.size());
    EXPECT_EQ(kMarkdownThinSpace, two[0].run.text);
    EXPECT_EQ("a", two[1].run.text);
    EXPECT_EQ(kMarkdownThinSpace, two[2].run.text);
    EXPECT_EQ(" ", two[3].run.text);
    EXPECT_EQ(kMarkdownThinSpace, two[4].run.text);
    EXPECT_EQ("b", two[5].run.text);
    EXPECT_EQ(kMarkdownThinSpace, two[6].run.text);
}

// The four runs are "run ", a thin space, "jump" and a thin space. Link font, colour and underline
// replace those of code, and only the background remains to show it.
TEST(InlineMarkdown, LinkLookWinsOverCodeButKeepsItsBackground) {
    const auto runs = renderInlineMarkdown("[run `jump`](https://x.org)");
    ASSERT_EQ(4u, runs.size());
    // The thin spaces carry the link too, so neither the underline nor the clickable part breaks
    // around the code.
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run.text);
        EXPECT_EQ(MarkdownFont::link, r.font);
        EXPECT_EQ(MarkdownColor::smallTitle, r.foreground);
        EXPECT_TRUE(r.underline);
        EXPECT_EQ("https://x.org", r.run.link);
    }
    EXPECT_EQ("run ", runs[0].run.text);
    EXPECT_EQ(std::nullopt, runs[0].background);
    EXPECT_EQ(MarkdownColor::codeBackground, runs[1].background);
    EXPECT_EQ("jump", runs[2].run.text);
    EXPECT_EQ(MarkdownColor::codeBackground, runs[2].background);
    EXPECT_EQ(MarkdownColor::codeBackground, runs[3].background);
}

// Emphasis and strikethrough are not given a font or colour here. They stay as flags on the run,
// for whoever draws it.
TEST(InlineMarkdown, OtherMarksPassThroughUnstyled) {
    const std::vector<StyledRun> expected = {styled(em("a")), styled(plain(" ")), styled(strike("b"))};
    EXPECT_EQ(expected, renderInlineMarkdown("*a* ~~b~~"));
    EXPECT_TRUE(renderInlineMarkdown("").empty());
}

TEST(InlineMarkdown, InvalidUtf8IsShownWholeAndUnstyled) {
    // The byte C3 starts a two-byte sequence, but 28 cannot continue one. The valid marks around
    // it are not parsed either: the text comes back as one run with its stars and backticks.
    const std::string text = "*a* \xC3\x28 `b`";
    const std::vector<StyledRun> expected = {styled(plain(text))};
    EXPECT_EQ(expected, renderInlineMarkdown(text));
}

}  // namespace
}  // namespace orv
