/*
 * Drives TravellerWikiService with real HTTP requests to a local server and checks both
 * directions: the targets and User-Agent that go out, and the value or WikiError made of what
 * comes back. A test typically gives the server an answer for a path, calls the service, then
 * reads the result and the server's log of targets. The fixture owns that server, and services are
 * built from its address on demand, so several can share one log. Counting the log also shows
 * where the service must refuse a call before sending anything.
 */
#include "core/wiki/TravellerWikiService.h"

#include "support/LocalHttpServer.h"

#include "core/util/HttpTransport.h"
#include "core/util/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::LocalHttpServer;
using std::chrono::milliseconds;

// Answers of the wiki's action API written by hand in its shapes (format version 2).
std::string wikiFixture(const std::string& name) {
    // Binary mode keeps the bytes as written. A file that can't be opened gives an empty string
    // here, which the service reads as an unreadable answer, so a wrong name shows up as that
    // error in the test.
    std::ifstream in(std::string(ORV_TESTS_DIR) + "/core/wiki/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds one server per test, since gtest builds a new fixture object for each; logged targets
// therefore never carry over from one test to the next.
class TravellerWikiServiceTest : public ::testing::Test {
protected:
    // Builds a new service on each call. An empty base means the fixture's own server; another
    // base is used just as given, so the caller must supply its closing slash.
    TravellerWikiService service(std::string base = {}) const {
        TravellerWikiService::Options options;
        // The server's address has no closing slash, and the service puts "api.php" straight after
        // the base, so the slash is added here to make the request path "/api.php".
        options.baseAddress = base.empty() ? server_.baseAddress() + "/" : std::move(base);
        // This text must turn up inside the parentheses of the User-Agent that the first test
        // expects.
        options.contact = "referee@example.org";
        options.timeout = milliseconds(5000);
        return TravellerWikiService(std::make_shared<CurlHttpTransport>(), options);
    }

    LocalHttpServer server_;
};

// Pins the exact request strings, parameter order included. A search term is trimmed before it is
// sent, while an article title keeps its outer spaces, as "%20Tom%20%26%20Jerry%20" shows.
TEST_F(TravellerWikiServiceTest, SendsBothQueriesInOrderWithEncodedValuesAndItsUserAgent) {
    // One body serves both kinds of query: for a search it means no hits and is a success, for an
    // article it lacks "parse" and is a bad response.
    server_.serve("/api.php", {200, R"({"batchcomplete": true})"});
    const auto wiki = service();
    EXPECT_TRUE(wiki.search("C++ & Co", 25).ok());
    EXPECT_TRUE(wiki.search("  a#b\n\t", 7).ok());  // trimmed
    EXPECT_EQ(wiki.fetchArticle(" Tom & Jerry ").error(), WikiError::badResponse());  // sent as it is

    // Values are percent-encoded so that they can't break the query apart: a space becomes %20 and
    // not "+", "+" becomes %2B, "&" becomes %26 and the "|" between property names becomes %7C.
    const std::vector<std::string> expected{
        "/api.php?action=query&list=search&srsearch=C%2B%2B%20%26%20Co&srnamespace=0&srlimit=25"
        "&srprop=snippet%7Cwordcount&format=json&formatversion=2",
        "/api.php?action=query&list=search&srsearch=a%23b&srnamespace=0&srlimit=7"
        "&srprop=snippet%7Cwordcount&format=json&formatversion=2",
        "/api.php?action=parse&page=%20Tom%20%26%20Jerry%20&prop=text%7Cdisplaytitle&redirects=1"
        "&disableeditsection=1&disabletoc=1&format=json&formatversion=2",
    };
    // Comparing the whole log also proves that each call sent exactly one request, with no retry.
    EXPECT_EQ(server_.targets(), expected);
    EXPECT_EQ(server_.userAgents(),
              std::vector<std::string>(3, "Orvandel/1.0 (referee@example.org; Linux desktop app; wiki lookup)"));
    // Without a contact its separator goes too, so no stray "; " is left at the front of the
    // parentheses.
    EXPECT_EQ(wikiUserAgent(""), "Orvandel/1.0 (Linux desktop app; wiki lookup)");
}

// Blank covers more than ASCII: the last case is a no-break space and an em space, which must be
// trimmed away like the others.
TEST_F(TravellerWikiServiceTest, ABlankQuerySendsNothing) {
    for (const char* blank : {"", "   ", " \n\t\r\n ", "\u00A0\u2003"}) {
        SCOPED_TRACE(blank);
        const auto hits = service().search(blank, 25);
        ASSERT_FALSE(hits.ok());
        EXPECT_EQ(hits.error().message(), "Enter a search term.");
    }
    EXPECT_TRUE(server_.targets().empty());
}

// Hits stay in the order of the answer, not sorted by id or title: 3112 comes before 1455. An
// empty snippet and a word count of 0 are valid and don't drop a hit.
TEST_F(TravellerWikiServiceTest, SearchHitsKeepTheWikisOrderWithPlainSnippets) {
    server_.serve("/api.php", {200, wikiFixture("search-regina.json")});
    const auto hits = service().search("Regina", 25);
    ASSERT_TRUE(hits.ok()) << hits.error().message();
    const std::vector<WikiSearchResult> expected{
        {3112, "Regina Subsector", "Regina Subsector is subsector C of the Spinward Marches & its capital", 2045},
        {1455, "Regina (world)", "\"Gateway\" to the Regina system's highport", 5110},
        {1456, "Regina (system)", "", 0},
    };
    EXPECT_EQ(*hits, expected);
}

// The rules for reading a search answer: an error wins over hits that stand beside it, a query
// that is absent or null means no hits, and a single malformed hit spoils the whole answer rather
// than being skipped.
TEST_F(TravellerWikiServiceTest, SearchAnswersThatAreNoListOfHits) {
    struct Case {
        const char* name;
        std::string body;
        std::optional<WikiError> error;  // none: no hits and no error
    };
    // A complete, valid hit. Placed beside an error or a malformed hit, it shows that good data
    // doesn't rescue such an answer.
    const std::string hit = R"({"pageid": 1, "title": "A", "snippet": "s", "wordcount": 3})";
    const Case cases[] = {
        {"neither query nor error", R"({"batchcomplete": true})", std::nullopt},
        {"no hits", R"({"query": {"search": []}})", std::nullopt},
        {"a null query", R"({"query": null})", std::nullopt},
        {"query and error together",
         R"({"query": {"search": [)" + hit + R"(]}, "error": {"code": "x", "info": "Too busy."}})",
         WikiError::apiError("Too busy.")},
        {"a hit without wordcount",
         R"({"query": {"search": [)" + hit + R"(, {"pageid": 2, "title": "B", "snippet": ""}]}})",
         WikiError::badResponse()},
        {"a page id that is no integer",
         R"({"query": {"search": [{"pageid": "1", "title": "A", "snippet": "", "wordcount": 1}]}})",
         WikiError::badResponse()},
        {"a query without its list", R"({"query": {}})", WikiError::badResponse()},
        {"an error without info", R"({"error": {"code": "x"}})", WikiError::badResponse()},
        {"not JSON", "<html>Service Unavailable</html>", WikiError::badResponse()},
        {"an array", "[]", WikiError::badResponse()},
        {"empty", "", WikiError::badResponse()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.serve("/api.php", {200, c.body});
        const auto hits = service().search("A", 25);
        // Success has to be asserted first, since an empty list and a failure are different
        // outcomes for the caller.
        if (!c.error) {
            ASSERT_TRUE(hits.ok()) << hits.error().message();
            EXPECT_TRUE(hits->empty());
        } else {
            ASSERT_FALSE(hits.ok());
            EXPECT_EQ(hits.error(), *c.error);
        }
    }
    EXPECT_EQ(WikiError::badResponse().message(), "The Traveller Wiki returned data that couldn't be read.");
}

// Article answers follow the same rule that an error wins, but a missing title gets its own
// message, while other errors pass on the wiki's "info" text.
TEST_F(TravellerWikiServiceTest, ArticlesAndTheirErrors) {
    server_.serve("/api.php", {200, wikiFixture("parse-regina.json")});
    const auto regina = service().fetchArticle("Regina");
    ASSERT_TRUE(regina.ok()) << regina.error().message();
    EXPECT_EQ(regina->title, "Regina (world)");  // the redirect's target
    EXPECT_EQ(regina->displayTitle, "Regina (world)");
    // Checking just the two ends shows that the HTML arrives neither wrapped nor cut, without
    // copying the whole article into the test.
    EXPECT_TRUE(regina->html.starts_with("<div class=\"mw-content-ltr mw-parser-output\""));
    EXPECT_TRUE(regina->html.ends_with("<a href=\"#History\">above</a>.</p></div>"));

    server_.serve("/api.php", {200, wikiFixture("error-missingtitle.json")});
    // The odd spelling matters: the message must quote the title as the caller gave it, with its
    // leading space and its underscore.
    const auto missing = service().fetchArticle(" regina_");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message(), "No Traveller Wiki articles found for \u201C regina_\u201D.");

    struct Case {
        const char* name;
        const char* body;
        WikiError error;
    };
    // The text given as an object with a "*" key is the shape of the API's format version 1; the
    // requests ask for version 2, where it is a plain string.
    const Case cases[] = {
        {"another wiki error", R"({"error": {"code": "invalidtitle", "info": "Bad title \"\"."}})",
         WikiError::apiError("Bad title \"\".")},
        {"an error beside the article",
         R"({"parse": {"title": "A", "displaytitle": "A", "text": ""}, "error": {"code": "x", "info": "No."}})",
         WikiError::apiError("No.")},
        {"neither parse nor error", R"({"batchcomplete": true})", WikiError::badResponse()},
        {"no text", R"({"parse": {"title": "A", "displaytitle": "A"}})", WikiError::badResponse()},
        {"a text that is no string", R"({"parse": {"title": "A", "displaytitle": "A", "text": {"*": ""}}})",
         WikiError::badResponse()},
        {"bad JSON", R"({"parse": )", WikiError::badResponse()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.serve("/api.php", {200, c.body});
        const auto article = service().fetchArticle("A");
        ASSERT_FALSE(article.ok());
        EXPECT_EQ(article.error(), c.error);
    }
}

TEST_F(TravellerWikiServiceTest, HttpAndTransportFailures) {
    // The same body with status 200 opens as an article in the test above, so the status must be
    // checked before the body is parsed.
    server_.serve("/api.php", {404, wikiFixture("parse-regina.json")});  // the body of a failure is ignored
    const auto notFound = service().fetchArticle("Regina");
    ASSERT_FALSE(notFound.ok());
    EXPECT_EQ(notFound.error().message(), "The Traveller Wiki returned an error (HTTP 404). Please try again.");

    // Starting a server and destroying it yields an address whose port was just released, so the
    // connection is refused at once instead of waiting for the timeout.
    auto stopped = std::make_unique<LocalHttpServer>();
    const std::string base = stopped->baseAddress() + "/";
    stopped.reset();
    const auto refused = service(base).search("Regina", 25);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, WikiError::Kind::network);
    // The middle of the message comes from the transport and is not pinned. The search for ".."
    // makes sure that a detail with its own full stop doesn't end up with two.
    const std::string message = refused.error().message();
    EXPECT_TRUE(message.starts_with("Network error: ")) << message;
    EXPECT_TRUE(message.ends_with(". Please try again.")) << message;
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
}

// An unset setting gives the default address, and a stored one gets a closing slash if it lacks
// it: ".../w" becomes ".../w/", hence ".../w/api.php".
TEST_F(TravellerWikiServiceTest, BaseAddresses) {
    MemorySettings settings;
    EXPECT_EQ(wikiBaseAddress(settings), "https://wiki.travellerrpg.com/");
    settings.setString(kWikiBaseAddressSettingKey, "http://127.0.0.1:8080/w");
    EXPECT_EQ(wikiBaseAddress(settings), "http://127.0.0.1:8080/w/");
    // A null transport is enough here because asking for the address sends no request.
    EXPECT_EQ(TravellerWikiService(nullptr, {wikiBaseAddress(settings)}).apiAddress(),
              "http://127.0.0.1:8080/w/api.php");

    // A base that is no web address sends nothing.
    for (const char* base : {"", "wiki.example.org/", "ftp://host/", "https:///", "https://host/?x=1/",
                             "https://ho st/", "javascript:alert(1)/"}) {
        SCOPED_TRACE(base);
        const TravellerWikiService wiki(std::make_shared<CurlHttpTransport>(), {base});
        EXPECT_EQ(wiki.apiAddress(), std::nullopt);
        EXPECT_EQ(wiki.search("Regina", 25).error(), WikiError::badResponse());
    }
}

// The size limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99, with the kind
// network. An address off the wiki's host is a bad response instead.
TEST_F(TravellerWikiServiceTest, PicturesComeOnlyFromTheWikisHostAndWithinTheirSize) {
    server_.serve("/images/a.png", {200, std::string(100, 'p'), "image/png"});
    const auto wiki = service();
    const auto picture = wiki.fetchImage(server_.url("/images/a.png"), 100);
    ASSERT_TRUE(picture.ok()) << picture.error().message();
    EXPECT_EQ(picture->size(), 100u);
    EXPECT_EQ(wiki.fetchImage(server_.url("/images/a.png"), 99).error().kind, WikiError::Kind::network);

    // This names the same server and port, but hosts are compared by name and not by where they
    // lead, so "localhost" counts as foreign.
    const std::string elsewhere = "http://localhost:" + std::to_string(server_.port()) + "/images/a.png";
    EXPECT_EQ(wiki.fetchImage(elsewhere, 100).error(), WikiError::badResponse());
    EXPECT_EQ(wiki.fetchImage("file:///etc/passwd", 100).error(), WikiError::badResponse());
    // Two requests are the fitting picture and the oversized one; the foreign host and the file
    // address were turned down before sending.
    EXPECT_EQ(server_.targets().size(), 2u);
}

}  // namespace
}  // namespace orv
