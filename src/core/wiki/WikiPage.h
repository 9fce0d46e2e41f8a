#pragma once
// The page an article is shown in: the application's fixed head (viewport, colours for light
// and dark appearance, fonts, tables, pictures), the article's own HTML, the closing tags.

#include <string>
#include <string_view>

namespace orv {

// The head and the opening body tag, without a line feed after it.
std::string_view wikiPageTemplate();
// "</body>", a line feed and "</html>".
std::string_view wikiPageClosing();
// The template, the article's HTML and the closing text.
std::string wikiPage(std::string_view articleHtml);

// Colours as "#rrggbb".
struct WikiPageColours {
    std::string text;
    std::string link;
    std::string border;
};
// The page for a text engine that reads no media queries (and drops the rule after one): the
// dark-appearance block left out and the light colours replaced by `colours`, the rest as in
// wikiPage().
std::string wikiTextEnginePage(std::string_view articleHtml, const WikiPageColours& colours);

}  // namespace orv
