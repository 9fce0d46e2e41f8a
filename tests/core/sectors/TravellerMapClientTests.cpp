/*
 * Runs the client over the real curl transport against local servers, so that addresses, decoding
 * and the mapping of failures to ImportError are checked together. A test first tells server_ what
 * to answer on a path, then calls a client from client(), then compares the result or the logged
 * targets. An answer can be replaced between calls, which lets one test walk through several
 * replies. Tests of peers that refuse, talk something else or have no usable address build a
 * client of their own. The tests at the end need no server and cover allegiance names, error
 * sentences and the base address setting.
 */
#include "core/sectors/TravellerMapClient.h"

#include "support/LocalHttpServer.h"
#include "support/RawTcpServer.h"
#include "support/RefusingPort.h"

#include "core/util/HttpTransport.h"
#include "core/util/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

using orv::testing::LocalHttpServer;
using std::chrono::milliseconds;

// GoogleTest builds a new fixture object for each test, so neither served answers nor logged
// targets carry over from one test to the next.
class TravellerMapClientTest : public ::testing::Test {
protected:
    // The timeout is a parameter because one test needs the client to give up long before the
    // server answers; the others keep the generous five seconds.
    TravellerMapClient client(milliseconds timeout = milliseconds(5000)) const {
        return TravellerMapClient(std::make_shared<CurlHttpTransport>(),
                                  TravellerMapClient::Options{server_.baseAddress(), timeout});
    }

    LocalHttpServer server_;
};

// The targets are compared as they arrive at the server, after the client has encoded them.
TEST_F(TravellerMapClientTest, SendsEachRequestWithItsPathAndEncodedQueryInOrder) {
    server_.serve("/api/coordinates", {200, R"({"sx": 0, "sy": 0})"});
    server_.serve("/api/metadata", {200, "{}"});
    server_.serve("/api/sec", {200, "Hex\tName\n", "text/plain"});
    server_.serve("/t5ss/allegiances", {200, "[]"});
    const auto c = client();

    // A raw "&" would end the parameter and a raw "+" can be read as a blank, so both have to
    // arrive percent-encoded. The "#" in the next call would otherwise start a fragment and cut
    // the name to "a".
    EXPECT_TRUE(c.fetchCoordinates("C++ & Co").ok());
    EXPECT_TRUE(c.fetchMetadata("a#b").ok());
    // An empty milieu is left out altogether, not sent as "milieu=", so this call gives the same
    // target as one without the argument would.
    EXPECT_TRUE(c.fetchMetadata("Spinward Marches", "").ok());
    EXPECT_TRUE(c.fetchMetadata("Spinward Marches", "M1105").ok());
    EXPECT_TRUE(c.fetchSectorText("Spinward Marches").ok());
    // The second argument is the subsector and the third the milieu. An empty subsector drops out
    // without taking the milieu with it.
    EXPECT_TRUE(c.fetchSectorText("Spinward Marches", "", "M1105").ok());
    EXPECT_TRUE(c.fetchSectorText("Spinward Marches", "C", "M990").ok());
    EXPECT_TRUE(c.fetchAllegiances().empty());

    const std::vector<std::string> expected{
        "/api/coordinates?sector=C%2B%2B%20%26%20Co",
        "/api/metadata?sector=a%23b",
        "/api/metadata?sector=Spinward%20Marches",
        "/api/metadata?sector=Spinward%20Marches&milieu=M1105",
        "/api/sec?sector=Spinward%20Marches&type=TabDelimited",
        "/api/sec?sector=Spinward%20Marches&type=TabDelimited&milieu=M1105",
        "/api/sec?sector=Spinward%20Marches&type=TabDelimited&subsector=C&milieu=M990",
        "/t5ss/allegiances",
    };
    // Comparing the whole list checks order and number too: a repeated or additional request would
    // fail here.
    EXPECT_EQ(server_.targets(), expected);
    for (const std::string& agent : server_.userAgents()) {
        EXPECT_TRUE(agent.starts_with("Orvandel/1.0 (")) << agent;
        EXPECT_TRUE(agent.ends_with("Linux desktop app; sector import)")) << agent;
    }
}

// Only the row changes sign: sx -4 stays -4, while sy -1 becomes 1. A key the client doesn't know
// does no harm.
TEST_F(TravellerMapClientTest, CoordinatesTurnTheServiceRowsIntoTheUniverseDirection) {
    server_.serve("/api/coordinates", {200, R"({"sx": -4, "sy": -1, "other": "ignored"})"});
    const auto position = client().fetchCoordinates("Spinward Marches");
    ASSERT_TRUE(position.ok()) << position.error().message();
    EXPECT_EQ(*position, (SectorPosition{-4, 1}));
}

// For this request a 404 and a body without two integers mean the same to the user: there is no
// such sector. The error keeps the name exactly as passed, blanks included, so trimming is left to
// the caller.
TEST_F(TravellerMapClientTest, CoordinatesThatDoNotReadAreAnUnknownSector) {
    struct Case {
        const char* name;
        LocalHttpServer::Answer answer;
    };
    // Numbers are not coerced: 1.5 is not cut to 1, and the string "2" does not count as 2.
    const Case cases[] = {
        {"404", {404, "Sector not found"}},
        {"not JSON", {200, "<html>"}},
        {"an array", {200, "[1, 2]"}},
        {"sy missing", {200, R"({"sx": 1})"}},
        {"sx not an integer", {200, R"({"sx": 1.5, "sy": 2})"}},
        {"sy a string", {200, R"({"sx": 1, "sy": "2"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.serve("/api/coordinates", c.answer);
        const auto position = client().fetchCoordinates(" Nowhere ");
        ASSERT_FALSE(position.ok());
        EXPECT_EQ(position.error(), ImportError::sectorNotFound(" Nowhere "));
        EXPECT_EQ(position.error().message(),
                  "Couldn't find a sector named \u201C Nowhere \u201D on Traveller Map.");
    }
}

// Only a 404 on the coordinates means an unknown sector. A 503 there keeps its status, and so does
// a 404 on the metadata.
TEST_F(TravellerMapClientTest, FailuresBecomeTheirErrors) {
    server_.serve("/api/coordinates", {503, "busy"});
    server_.serve("/api/metadata", {404, "gone"});
    // The byte C3 opens a two-byte UTF-8 sequence and must be followed by a byte from 80 to BF.
    // Here "(" follows, so the text is not valid UTF-8 and is turned down despite the status 200.
    server_.serve("/api/sec", {200, "Hex\tName\n0101\t\xC3(bad\n", "text/plain"});
    const auto c = client();

    EXPECT_EQ(c.fetchCoordinates("Reft").error(), ImportError::httpStatus(503));
    const auto metadata = c.fetchMetadata("Reft");
    ASSERT_FALSE(metadata.ok());
    EXPECT_EQ(metadata.error().message(), "Traveller Map returned an error (HTTP 404). Please try again.");
    EXPECT_EQ(c.fetchSectorText("Reft").error(), ImportError::badResponse());

    // Metadata has to be a JSON object. An array and a string are valid JSON but the wrong shape;
    // the last two bodies don't parse at all.
    for (const char* body : {"[]", "\"text\"", "{", ""}) {
        SCOPED_TRACE(body);
        server_.serve("/api/metadata", {200, body});
        EXPECT_EQ(c.fetchMetadata("Reft").error(), ImportError::badResponse());
    }
}

TEST_F(TravellerMapClientTest, TransportFailuresAreNetworkErrors) {
    // The server holds its answer for 3000 ms while the client waits only 150 ms, so the timeout
    // strikes first with a wide margin.
    server_.serve("/api/metadata", {200, "{}", "application/json", milliseconds(3000)});
    const auto late = client(milliseconds(150)).fetchMetadata("Reft");
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().kind, ImportError::Kind::network);
    const std::string message = late.error().message();
    EXPECT_TRUE(message.starts_with("Network error: ")) << message;
    EXPECT_TRUE(message.ends_with(". Please try again.")) << message;
    // The sentence adds its own full stop after the transport's text. Two in a row would mean that
    // the text had kept one of its own.
    EXPECT_EQ(message.find(".."), std::string::npos) << message;

    // A port that refuses the connection.
    const testing::RefusingPort refusing;
    // Without a port that really refuses, the checks below would prove nothing, so the test stops
    // here if the helper could not set one up.
    ASSERT_EQ(refusing.failure(), "");
    const TravellerMapClient refused(std::make_shared<CurlHttpTransport>(),
                                     {refusing.baseAddress(), milliseconds(5000)});
    EXPECT_EQ(refused.fetchCoordinates("Reft").error().kind, ImportError::Kind::network);
    // Allegiance names are optional: this call has no error to return and answers any failure with
    // an empty dictionary.
    EXPECT_TRUE(refused.fetchAllegiances().empty());
}

// A peer that answers in something other than HTTP gave data that couldn't be read; the network
// was fine.
TEST_F(TravellerMapClientTest, AnAnswerThatIsNotHttpIsABadResponse) {
    // The replies fail at different points: the first has no HTTP status line, the second has one
    // whose status is not a number, and the third is not text.
    for (const char* reply : {"SSH-2.0-OpenSSH_9.2\r\n", "HTTP/1.1 abc\r\n\r\n", "\x16\x03\x01\x02\x00"}) {
        SCOPED_TRACE(reply);
        const testing::RawTcpServer peer(reply);
        ASSERT_NE(peer.port(), 0);
        const TravellerMapClient c(std::make_shared<CurlHttpTransport>(),
                                   {peer.baseAddress(), milliseconds(5000)});
        const auto metadata = c.fetchMetadata("Reft");
        ASSERT_FALSE(metadata.ok());
        EXPECT_EQ(metadata.error(), ImportError::badResponse());
        EXPECT_EQ(metadata.error().message(), "Traveller Map returned data that couldn't be read.");
        // Unlike a readable answer without coordinates, this must not be reported as an unknown
        // sector, since the service never gave an HTTP answer.
        EXPECT_EQ(c.fetchCoordinates("Reft").error(), ImportError::badResponse());
    }
}

// A base address needs an http or https scheme and a host, and may hold neither a query nor a
// blank. Failing that, the error is a bad response and not a network error.
TEST_F(TravellerMapClientTest, AnAddressThatCannotBeFormedIsABadResponseWithoutARequest) {
    for (const char* base : {"", "travellermap.com", "ftp://host", "http://", "http:///x", "http://host?x=1",
                             "http://ho st", "file:///etc"}) {
        SCOPED_TRACE(base);
        const TravellerMapClient c(std::make_shared<CurlHttpTransport>(), {base, milliseconds(2000)});
        EXPECT_EQ(c.fetchMetadata("Reft").error(), ImportError::badResponse());
        EXPECT_TRUE(c.fetchAllegiances().empty());
    }
    EXPECT_EQ(requestAddress("https://example.org//", "/api/sec", {{"sector", "x y"}}),
              "https://example.org/api/sec?sector=x%20y");
}

// A value of the wrong type costs only itself or its own list; the rest of the metadata is still
// read.
TEST_F(TravellerMapClientTest, MetadataKeysAreReadEachOnTheirOwn) {
    server_.serve("/api/metadata", {200, R"({
        "Names": [{"Text": ""}, {"Text": 5}, {"Text": "Spinward Marches"}, {"Text": "Other"}],
        "Routes": [
            {"Start": "0101", "End": "0202", "StartOffsetX": "1", "EndOffsetY": -1, "Allegiance": "Im", "Width": 2},
            {"Start": "0303", "End": null, "Width": "wide"}
        ],
        "Labels": [{"Text": "Rift", "Hex": "1010"}, 7],
        "Subsectors": "not a list",
        "Borders": [{"Path": "0101 0102 0201", "Allegiance": "Im", "Label": null,
                     "LabelPosition": "0102", "Color": "#FF0000", "Extra": true}],
        "Abbreviation": "Spin"
    })"});
    const auto metadata = client().fetchMetadata("Spin");
    ASSERT_TRUE(metadata.ok()) << metadata.error().message();
    EXPECT_EQ(firstSectorName(*metadata), "Spinward Marches");
    // All four name entries are kept, the one with the number 5 as an empty text. That is why
    // firstSectorName has to skip two entries to reach "Spinward Marches".
    ASSERT_EQ(metadata->names.size(), 4u);
    EXPECT_EQ(metadata->names[1].text, "");

    ASSERT_EQ(metadata->routes.size(), 2u);
    // StartOffsetX is the string "1" and so reads as 0, while the number -1 for EndOffsetY comes
    // through as the last offset.
    EXPECT_EQ(metadata->routes[0], (MetaRoute{"0101", "0202", 0, 0, 0, -1, "Im", 2.0}));
    // A null End becomes an empty string. An unreadable width stays unset, which keeps it apart
    // from a width of 0.
    EXPECT_EQ(metadata->routes[1], (MetaRoute{"0303", "", 0, 0, 0, 0, "", std::nullopt}));

    EXPECT_TRUE(metadata->labels.empty());      // one element is no object
    EXPECT_TRUE(metadata->subsectors.empty());  // not an array
    ASSERT_EQ(metadata->borders.size(), 1u);
    EXPECT_EQ(metadata->borders[0], (MetaBorder{"0101 0102 0201", "Im", "", "0102", "#FF0000"}));
    EXPECT_EQ(metadata->abbreviation, "Spin");

    // An empty object is a valid answer with everything at its default, not a failure.
    server_.serve("/api/metadata", {200, "{}"});
    const auto empty = client().fetchMetadata("Spin");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty, SectorMetadata{});
    EXPECT_EQ(firstSectorName(*empty), "");
}

// Rows without a usable code or name are skipped. When a code appears twice the later row wins, so
// "Zh" ends up as "Zhodani" and not "Old name".
TEST_F(TravellerMapClientTest, AllegiancesFallBackToTheTable) {
    server_.serve("/t5ss/allegiances", {200, R"([
        {"Code": "Im", "Name": ""},
        {"Code": "Zh", "Name": "Old name"},
        {"Code": "Zh", "Name": "Zhodani"},
        {"Code": "", "Name": "No code"},
        {"Code": 3, "Name": "Numeric code"},
        {"Code": "XyZz", "Name": "Xyz Union"}
    ])"});
    const AllegianceDictionary dictionary = client().fetchAllegiances();
    EXPECT_EQ(dictionary, (AllegianceDictionary{{"Zh", "Zhodani"}, {"XyZz", "Xyz Union"}}));
    // "Im" came with an empty name and is missing from the dictionary, so its name is found in the
    // built-in table.
    EXPECT_EQ(allegianceName("Im", dictionary), "Third Imperium");
    EXPECT_EQ(allegianceName("Zh", dictionary), "Zhodani");
    EXPECT_EQ(allegianceName("XyZz", dictionary), "Xyz Union");

    // A wrong status, a body that is no array, or a single element that is no object empties the
    // whole dictionary: the good "Zh" row in the last answer is lost along with the "x".
    for (const LocalHttpServer::Answer& failed : {LocalHttpServer::Answer{500, "[]"},
                                                  {200, "{}"},
                                                  {200, R"([{"Code": "Zh", "Name": "Zhodani"}, "x"])"}}) {
        SCOPED_TRACE(failed.body);
        server_.serve("/t5ss/allegiances", failed);
        EXPECT_TRUE(client().fetchAllegiances().empty());
    }
}

// The service's table may arrive as plain text or as one JSON string holding the same text; both
// must give the same rows.
TEST_F(TravellerMapClientTest, SectorRowsComePlainOrWrappedInAJsonString) {
    const std::string table = "Hex\tName\tUWP\n0101\tRegina\tA788899-C\n0102\tJewell\tA8B3531-D\n";
    std::string wrapped = "\"";
    // Escaping tabs and line ends is enough here, because the table holds no quotes or
    // backslashes.
    for (const char c : table)
        wrapped += c == '\t' ? std::string("\\t") : c == '\n' ? std::string("\\n") : std::string(1, c);
    // The line end after the closing quote must not stop the body from being recognised as a JSON
    // string.
    wrapped += "\"\n";
    for (const std::string& body : {table, wrapped}) {
        SCOPED_TRACE(body);
        server_.serve("/api/sec", {200, body, "text/plain"});
        const auto rows = client().fetchSectorRows("Spinward Marches", "A");
        ASSERT_TRUE(rows.ok()) << rows.error().message();
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ(rows->at(0).at("Name"), "Regina");
        EXPECT_EQ(rows->at(1).at("UWP"), "A8B3531-D");
    }
    // An empty body is a table without rows, which is a success; it is up to the caller to decide
    // what having no worlds means.
    server_.serve("/api/sec", {200, "", "text/plain"});
    const auto none = client().fetchSectorRows("Spinward Marches");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->empty());
}

// The lookup tries the full code, then its first two letters, and then gives back the code itself.
// "ImZz" is unknown but starts with "Im", hence "Third Imperium"; "Xyz" matches nothing and stays
// "Xyz". Case counts, so "im" is not "Im". Only an empty code gets the "Unknown Allegiance" text.
TEST(AllegianceName, FallsBackThroughTheTableAndTheCodesPrefix) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"ImDd", "Domain of Deneb"},
        {"NaHu", "Non-Aligned, Human"},
        {"ImZz", "Third Imperium"},
        {"CsXx", "Client State"},
        {"Xx", "Xx"},
        {"Xyz", "Xyz"},
        {"im", "im"},
        {"", "Unknown Allegiance"},
        {"I", "I"},
        {"Kk", "Two Thousand Worlds (K'kree)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(allegianceName(c.code, {}), c.name);
    }
    // A name from the downloaded dictionary wins over the built-in one.
    EXPECT_EQ(allegianceName("Im", {{"Im", "Imperium of Man"}}), "Imperium of Man");
    // Pins the size of the built-in table, so an entry added or lost by accident shows up; change
    // the number together with the table.
    EXPECT_EQ(fallbackAllegianceNames().size(), 31u);
}

TEST(ImportErrorMessage, IsTheSentenceTheScreenShows) {
    EXPECT_EQ(ImportError::httpStatus(502).message(),
              "Traveller Map returned an error (HTTP 502). Please try again.");
    // The reason is passed without a full stop, because the sentence supplies it.
    EXPECT_EQ(ImportError::network("The connection was refused").message(),
              "Network error: The connection was refused. Please try again.");
    EXPECT_EQ(ImportError::emptySectorName().message(), "Enter a sector name to import.");
    EXPECT_EQ(ImportError::badResponse().message(), "Traveller Map returned data that couldn't be read.");
    EXPECT_EQ(ImportError::noWorlds().message(), "That sector (or subsector) has no worlds to import.");
}

// A stored address replaces the default as it stands; without one, the default applies.
TEST(TravellerMapBaseAddress, ComesFromTheUserDefaultsElseTheBuild) {
    MemorySettings settings;
    EXPECT_EQ(baseAddress(settings), defaultBaseAddress());
    EXPECT_TRUE(defaultBaseAddress().starts_with("https://"));
    settings.setString(kBaseAddressSettingKey, "http://127.0.0.1:8080");
    EXPECT_EQ(baseAddress(settings), "http://127.0.0.1:8080");
}

}  // namespace
}  // namespace orv::TravellerMapImporter
