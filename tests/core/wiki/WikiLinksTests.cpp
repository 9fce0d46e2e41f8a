/*
 * Checks the pure functions that turn links, titles and picture names of a wiki page into
 * decisions and addresses; nothing here touches the network. A link is resolved against the base
 * address and then sorted into an anchor, an article, an outside address or nothing. Titles and
 * addresses are tested in both directions, since an address built for an article should normally
 * open that article when it is followed as a link. Pictures follow a stricter host rule than links
 * do.
 */
#include "core/wiki/WikiLinks.h"

#include "core/wiki/WikiAddress.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Relative links and picture names are resolved against this; hosts are compared with its host.
constexpr const char* kBase = "https://wiki.travellerrpg.com/";
using Kind = WikiLinkDecision::Kind;

// The second part of a decision depends on its kind: the fragment without "#" for allow, the
// decoded title for openArticle, the full address for openOutside, and an empty string for ignore.
TEST(WikiLinks, EachLinkGoesWhereItShould) {
    struct Case {
        const char* href;
        WikiLinkDecision decision;
    };
    const Case cases[] = {
        // anchors of this page
        {"#History", {Kind::allow, "History"}},
        {"/#History", {Kind::allow, "History"}},
        {"https://wiki.travellerrpg.com/#Top", {Kind::allow, "Top"}},
        {"", {Kind::allow, ""}},
        // other articles: the fragment is dropped
        {"/Regina#History", {Kind::openArticle, "Regina"}},
        {"/Imperial_Navy", {Kind::openArticle, "Imperial Navy"}},
        {"Imperial_Navy", {Kind::openArticle, "Imperial Navy"}},
        {"/Regina_(world)", {Kind::openArticle, "Regina (world)"}},
        {"/Aslan%27s_Home/", {Kind::openArticle, "Aslan's Home"}},
        {"https://WIKI.travellerrpg.com/Efate", {Kind::openArticle, "Efate"}},
        {"https://mirror.wiki.travellerrpg.com/Efate", {Kind::openArticle, "Efate"}},
        {"http://wiki.travellerrpg.com/Efate?action=history", {Kind::openArticle, "Efate"}},
        {"/%zz", {Kind::openArticle, "/%zz"}},
        {"/100%25_Human", {Kind::openArticle, "/100%_Human"}},  // "%_H" does not decode twice
        {"/C%252B%252B", {Kind::openArticle, "C++"}},
        // the wiki's files, special pages and scripts open outside, as does every other site
        {"/File:Regina.png", {Kind::openOutside, "https://wiki.travellerrpg.com/File:Regina.png"}},
        {"/Special:Random", {Kind::openOutside, "https://wiki.travellerrpg.com/Special:Random"}},
        {"/Special%3ARandom", {Kind::openOutside, "https://wiki.travellerrpg.com/Special%3ARandom"}},
        {"/index.php?title=Regina&action=edit",
         {Kind::openOutside, "https://wiki.travellerrpg.com/index.php?title=Regina&action=edit"}},
        {"https://travellermap.com/go/Regina", {Kind::openOutside, "https://travellermap.com/go/Regina"}},
        {"//travellermap.com/x", {Kind::openOutside, "https://travellermap.com/x"}},
        {"https://travellerrpg.com/", {Kind::openOutside, "https://travellerrpg.com/"}},
        {"https://example.org/#History", {Kind::openOutside, "https://example.org/#History"}},
        {"https://wiki.travellerrpg.com@example.org/Regina",
         {Kind::openOutside, "https://wiki.travellerrpg.com@example.org/Regina"}},
        {"mailto:referee@example.org", {Kind::openOutside, "mailto:referee@example.org"}},
        // nothing else reaches the system
        {"javascript:alert(1)", {Kind::ignore, ""}},
        {"JavaScript:alert(1)", {Kind::ignore, ""}},
        {"file:///etc/passwd", {Kind::ignore, ""}},
        {"smb://server/share", {Kind::ignore, ""}},
        {"data:text/html,<b>x</b>", {Kind::ignore, ""}},
        {"https://", {Kind::ignore, ""}},
        {"https://ho st/x", {Kind::ignore, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        EXPECT_EQ(decideWikiLink(c.href, kBase), c.decision);
    }
    // Without a usable base only whole addresses mean anything.
    EXPECT_EQ(decideWikiLink("/Regina", "not an address"), (WikiLinkDecision{Kind::ignore, ""}));
}

// Slashes at both ends go, however many, and underscores become spaces. The root path has no title
// left and gives an empty string.
TEST(WikiLinks, TitlesOfPaths) {
    EXPECT_EQ(wikiTitleFromPath("//Imperial_Navy//"), "Imperial Navy");
    EXPECT_EQ(wikiTitleFromPath("/Ca%C3%B1on"), "Ca\u00F1on");
    // %FF alone decodes to a byte that is not valid UTF-8, so the path comes back untouched, with
    // its slash and underscore.
    EXPECT_EQ(wikiTitleFromPath("/%FF_x"), "/%FF_x");  // no UTF-8 once decoded: as it is
    EXPECT_EQ(wikiTitleFromPath("/"), "");
}

TEST(WikiLinks, BrowserAddressesOfArticles) {
    struct Case {
        const char* title;
        const char* address;
        bool opensItself;  // a link to the address opens the article it names
    };
    const Case cases[] = {
        {"Regina (world)", "https://wiki.travellerrpg.com/Regina_(world)", true},
        {"What?", "https://wiki.travellerrpg.com/What%3F", true},
        {"Line\nbreak", "https://wiki.travellerrpg.com/Line%0Abreak", true},
        {"Ca\u00F1on", "https://wiki.travellerrpg.com/Ca\u00F1on", true},
        // A link's path is decoded twice, so a "%" in a title does not come back.
        {"C# & 100%", "https://wiki.travellerrpg.com/C%23_&_100%25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(wikiBrowserAddress(kBase, c.title), c.address);
        // Where the flag is false the way back is left unchecked; the test doesn't pin what such a
        // link gives.
        if (c.opensItself) {
            EXPECT_EQ(decideWikiLink(c.address, kBase), (WikiLinkDecision{Kind::openArticle, c.title}));
        }
    }
    // Without a usable base there is no address at all, rather than a partial one.
    EXPECT_EQ(wikiBrowserAddress("not an address/", "Regina"), std::nullopt);
    EXPECT_EQ(wikiHostName(kBase), "wiki.travellerrpg.com");
    // The port is not part of the host name.
    EXPECT_EQ(wikiHostName("http://127.0.0.1:8080/"), "127.0.0.1");
}

// A picture must come from exactly the wiki's host, so the mirror subdomain that links accept is
// left out here. Each result pairs the name as the page wrote it with its full address.
TEST(WikiLinks, PicturesOnlyFromTheWikisHostOnceEachAndBounded) {
    const std::vector<std::string> names{
        "/images/a.png",
        "//wiki.travellerrpg.com/images/b.png",
        "https://wiki.travellerrpg.com/images/a.png",  // the first again
        "https://upload.example.org/c.png",
        "https://mirror.wiki.travellerrpg.com/d.png",
        "file:///etc/passwd",
        "data:image/png;base64,AAAA",
        "images/e.png",
        "/images/f.png",
    };
    // Duplicates are found by full address, not by name: the third entry is spelled differently
    // from the first but resolves to the same picture, and the first spelling is kept.
    const std::vector<WikiImageSource> expected{
        {"/images/a.png", "https://wiki.travellerrpg.com/images/a.png"},
        {"//wiki.travellerrpg.com/images/b.png", "https://wiki.travellerrpg.com/images/b.png"},
        {"images/e.png", "https://wiki.travellerrpg.com/images/e.png"},
    };
    // The first limit caps the number of pictures: with 3, "f.png" falls off the end; with 10, all
    // four that qualify (a, b, e and f) are returned.
    EXPECT_EQ(wikiImagesToFetch(names, kBase, {3, 100}), expected);
    EXPECT_EQ(wikiImagesToFetch(names, kBase, {10, 100}).size(), 4u);
    EXPECT_TRUE(wikiImagesToFetch(names, "nowhere", {10, 100}).empty());
}

}  // namespace
}  // namespace orv
