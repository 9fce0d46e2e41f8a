/*
 * Pins the HTML wrapped around an article, character for character, in the browser form and in the
 * form for a text engine. The second is checked as a set of edits to the first, so anything not
 * named as an edit must be the same in both.
 */
#include "core/wiki/WikiPage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(WikiPage, IsTheFixedHeadTheArticleAndTheClosingTags) {
    // The literal ends right after the body tag with no line break, because the article must
    // follow it directly; an empty article still gives a complete page.
    const std::string expectedHead = R"(<html>
<head>
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>
  :root { color-scheme: light dark; }
  body {
    font-family: -apple-system, system-ui, sans-serif;
    font-size: 14px;
    line-height: 1.5;
    margin: 16px;
    color: #1a1a1a;
    background: transparent;
  }
  @media (prefers-color-scheme: dark) {
    body { color: #e8e8e8; }
    a { color: #6ab0ff; }
    table, th, td { border-color: #444 !important; }
  }
  a { color: #0066cc; }
  img { max-width: 100%; height: auto; }
  table {
    border-collapse: collapse;
    margin: 8px 0;
  }
  th, td {
    border: 1px solid #ccc;
    padding: 4px 8px;
  }
  .floatright { float: right; margin-left: 16px; }
  .floatleft { float: left; margin-right: 16px; }
</style>
</head>
<body>)";
    EXPECT_EQ(wikiPageTemplate(), expectedHead);
    EXPECT_EQ(std::count(expectedHead.begin(), expectedHead.end(), '\n'), 32);
    EXPECT_EQ(wikiPage("<p>Regina</p>"), expectedHead + "<p>Regina</p></body>\n</html>");
    EXPECT_EQ(wikiPage(""), expectedHead + "</body>\n</html>");
}

TEST(WikiPage, ForATextEngineTheColoursComeFromThePaletteAndTheMediaBlockGoes) {
    // The palette's order is text, link, border.
    const std::string page = wikiTextEnginePage("<p>x</p>", {"#eeeeee", "#88aaff", "#555555"});
    std::string expected(wikiPage("<p>x</p>"));
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        // A failed ASSERT leaves just this lambda, not the test, so the final comparison still
        // runs and fails as well.
        const auto at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("  @media (prefers-color-scheme: dark) {\n"
            "    body { color: #e8e8e8; }\n"
            "    a { color: #6ab0ff; }\n"
            "    table, th, td { border-color: #444 !important; }\n"
            "  }\n",
            "");
    replace("    color: #1a1a1a;\n", "    color: #eeeeee;\n");
    replace("  a { color: #0066cc; }\n", "  a { color: #88aaff; }\n");
    replace("    border: 1px solid #ccc;\n", "    border: 1px solid #555555;\n");
    EXPECT_EQ(page, expected);
}

}  // namespace
}  // namespace orv
