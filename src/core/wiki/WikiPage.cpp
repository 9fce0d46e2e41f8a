/*
 * Builds the complete HTML page around an article's HTML. Both page builders end in assembled(),
 * which joins a head, the article and the closing tags; they differ in the head, which is the
 * fixed template or an edited copy of it.
 */
#include "core/wiki/WikiPage.h"

namespace orv {

std::string_view wikiPageTemplate() {
    // wikiTextEnginePage() finds its places in this text by exact match. A change to the light
    // colours, to the spacing of those rules or to the layout of the "@media" block must be
    // repeated there.
    static constexpr std::string_view kTemplate =
        "<html>\n"
        "<head>\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<style>\n"
        "  :root { color-scheme: light dark; }\n"
        "  body {\n"
        "    font-family: -apple-system, system-ui, sans-serif;\n"
        "    font-size: 14px;\n"
        "    line-height: 1.5;\n"
        "    margin: 16px;\n"
        "    color: #1a1a1a;\n"
        "    background: transparent;\n"
        "  }\n"
        "  @media (prefers-color-scheme: dark) {\n"
        "    body { color: #e8e8e8; }\n"
        "    a { color: #6ab0ff; }\n"
        "    table, th, td { border-color: #444 !important; }\n"
        "  }\n"
        "  a { color: #0066cc; }\n"
        "  img { max-width: 100%; height: auto; }\n"
        "  table {\n"
        "    border-collapse: collapse;\n"
        "    margin: 8px 0;\n"
        "  }\n"
        "  th, td {\n"
        "    border: 1px solid #ccc;\n"
        "    padding: 4px 8px;\n"
        "  }\n"
        "  .floatright { float: right; margin-left: 16px; }\n"
        "  .floatleft { float: left; margin-right: 16px; }\n"
        "</style>\n"
        "</head>\n"
        "<body>";
    return kTemplate;
}

std::string_view wikiPageClosing() { return "</body>\n</html>"; }

namespace {

std::string assembled(std::string_view head, std::string_view articleHtml) {
    const std::string_view closing = wikiPageClosing();
    std::string page;
    page.reserve(head.size() + articleHtml.size() + closing.size());
    page += head;
    page += articleHtml;
    page += closing;
    return page;
}

}  // namespace

std::string wikiPage(std::string_view articleHtml) { return assembled(wikiPageTemplate(), articleHtml); }

std::string wikiTextEnginePage(std::string_view articleHtml, const WikiPageColours& colours) {
    std::string head(wikiPageTemplate());
    // Changes the first match and leaves the head alone when there is none, so a pattern that no
    // longer fits the template keeps the template's colour without any error.
    const auto replace = [&head](std::string_view from, const std::string& to) {
        const std::size_t at = head.find(from);
        if (at != std::string::npos)
            head.replace(at, from.size(), to);
    };
    const std::size_t media = head.find("  @media");
    // Rules inside the block end in "; }" with a single space, so the first "  }" with two spaces
    // and a line feed after "border-color" closes the block itself. Those four characters are the
    // 4 added in the erase below.
    const std::size_t after = head.find("  }\n", head.find("border-color", media));
    if (media != std::string::npos && after != std::string::npos)
        head.erase(media, after + 4 - media);
    replace("color: #1a1a1a;", "color: " + colours.text + ";");
    replace("a { color: #0066cc; }", "a { color: " + colours.link + "; }");
    replace("border: 1px solid #ccc;", "border: 1px solid " + colours.border + ";");
    return assembled(head, articleHtml);
}

}  // namespace orv
