/*
 * Runs the curl transport against small servers on this machine and checks what it makes of each
 * kind of answer. The fixture's server offers one route per behaviour: a chosen status, an echo, a
 * slow answer, large bodies and redirects. The tests outside the fixture need a port that refuses,
 * a peer that speaks no HTTP, or no server at all. Failures come back in the response as a
 * transportError text, and an HTTP error status is not one of them. The last test covers the query
 * encoder that the echo test relies on.
 */
#include "core/util/HttpTransport.h"

#include "support/LocalHttpServer.h"
#include "support/RawTcpServer.h"
#include "support/RefusingPort.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace orv {
namespace {

using std::chrono::milliseconds;

using testing::LocalHttpServer;

// GoogleTest builds a new fixture for each test, so each one gets its own server and no test sees
// requests left over from another.
class HttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override { EXPECT_GT(local_.port(), 0); }

    void routes(httplib::Server& s) {
        s.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        // Sends back what arrived, the key and agent as response headers and the decoded query as
        // the body, so that a test can see the request from the server's side.
        s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo-Key", req.get_header_value("X-Api-Key"));
            res.set_header("X-Agent", req.get_header_value("User-Agent"));
            res.set_content(req.get_param_value("q"), "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits up to 200 times 10 ms, two seconds in all, but gives up as soon as the server
            // is stopping, so that a test which has already given up is not held back at teardown.
            for (int i = 0; i < 200 && !local_.stopping(); ++i) std::this_thread::sleep_for(milliseconds(10));
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked answer announces no length, so the client learns that 8 times 700, or
            // 5600, bytes are too many only while they arrive.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(700, 'y');
                for (int i = 0; i < 8; ++i)
                    if (!sink.write(chunk.data(), chunk.size())) return false;
                sink.done();
                return true;
            });
        });
        s.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'z'), "text/plain");
        });
        s.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(local_.url("/status/200"));
        });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    }

    // routes() only registers handlers. They touch local_ when a request comes in, not while the
    // member is still being set up.
    LocalHttpServer local_{[this](httplib::Server& s) { routes(s); }};
};

TEST_F(HttpTransportTest, ReportsTheStatusAndKeepsTheBody) {
    CurlHttpTransport transport;
    for (int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        const auto response = transport.get({local_.url("/status/" + std::to_string(status)), {}, milliseconds(5000)});
        EXPECT_EQ(response.transportError, std::nullopt);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "body of " + std::to_string(status));
        // 404 and 500 are complete answers: no transport error and the body kept, yet ok() is
        // false.
        EXPECT_EQ(response.ok(), status == 200);
        EXPECT_EQ(response.headers.at("content-type"), "text/plain");
    }
}

TEST_F(HttpTransportTest, SendsHeadersAndCollectsResponseHeadersLowerCased) {
    CurlHttpTransport transport(CurlHttpTransport::Options{5, 1024, "Orvandel-Test/1"});
    const auto response =
        transport.get({local_.url("/echo?q=" + percentEncodeQueryValue("C++ & Co")),
                       {{"X-Api-Key", "secret-123"}},
                       milliseconds(5000)});
    ASSERT_TRUE(response.ok()) << response.transportError.value_or("");
    EXPECT_EQ(response.headers.at("x-echo-key"), "secret-123");
    EXPECT_EQ(response.headers.at("x-agent"), "Orvandel-Test/1");
    EXPECT_EQ(response.body, "C++ & Co");
}

TEST_F(HttpTransportTest, RefusesHeadersThatWouldInjectLines) {
    CurlHttpTransport transport;
    // The CR LF would end the key's line and make X-Injected a header of its own. The request is
    // refused as a whole, and status 0 says that there was no answer.
    const auto response =
        transport.get({local_.url("/echo"), {{"X-Api-Key", "a\r\nX-Injected: 1"}}, milliseconds(5000)});
    EXPECT_EQ(response.status, 0);
    ASSERT_TRUE(response.transportError);
}

TEST_F(HttpTransportTest, TimesOut) {
    CurlHttpTransport transport;
    const auto started = std::chrono::steady_clock::now();
    const auto response = transport.get({local_.url("/slow"), {}, milliseconds(150)});
    // The bound lies below the two seconds the slow route takes, so a transport that waited for
    // the answer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(1500));
    ASSERT_TRUE(response.transportError);
    EXPECT_FALSE(response.ok());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTransportTest, ACancelledRequestStopsWithinAMoment) {
    CurlHttpTransport transport;
    // With a 20-second timeout and a two-second route, only the cancel can end the request inside
    // the 1.5 seconds allowed below.
    HttpRequest request{local_.url("/slow"), {}, milliseconds(20000)};
    // The thread holds its own copy of the token. Cancelling the copy must reach the request, so
    // copies have to share their state.
    std::thread canceller([token = request.cancel] {
        std::this_thread::sleep_for(milliseconds(100));
        token.cancel();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto response = transport.get(request);
    // Joined before the checks, since destroying a thread that is still joinable ends the program.
    canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(1500));
    EXPECT_EQ(response.transportError, "The request was cancelled.");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTransportTest, RefusesBodiesOverTheCap) {
    CurlHttpTransport transport(CurlHttpTransport::Options{5, 1000, {}});
    // One path announces its 5000 bytes up front and the other does not, so the cap must hold with
    // and without a known length.
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        const auto response = transport.get({local_.url(path), {}, milliseconds(5000)});
        ASSERT_TRUE(response.transportError);
        EXPECT_NE(response.transportError->find("1000 bytes"), std::string::npos) << *response.transportError;
        // What had arrived before the refusal is not handed out as if it were the body.
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.ok());
    }
    // The cap is inclusive: 1000 bytes pass under a cap of 1000.
    const auto atCap = transport.get({local_.url("/exact"), {}, milliseconds(5000)});
    EXPECT_TRUE(atCap.ok()) << atCap.transportError.value_or("");
    EXPECT_EQ(atCap.body.size(), 1000u);
}

TEST_F(HttpTransportTest, ARequestMayLowerTheCapButNeverRaiseIt) {
    CurlHttpTransport transport(CurlHttpTransport::Options{5, 1000, {}});
    HttpRequest lowered{local_.url("/exact"), {}, milliseconds(5000)};
    // The body has 1000 bytes, one more than this request allows, and the message must name the
    // lower limit, not the transport's.
    lowered.maxBodyBytes = 999;
    const auto refused = transport.get(lowered);
    ASSERT_TRUE(refused.transportError);
    EXPECT_NE(refused.transportError->find("999 bytes"), std::string::npos) << *refused.transportError;

    HttpRequest raised{local_.url("/big-chunked"), {}, milliseconds(5000)};
    // 5600 bytes would fit the request's 100000 but not the transport's 1000, and the smaller of
    // the two wins.
    raised.maxBodyBytes = 100000;
    EXPECT_FALSE(transport.get(raised).ok());
    // Asking for more is no error in itself: the same request succeeds once the body fits the
    // transport's cap.
    raised.url = local_.url("/exact");
    EXPECT_TRUE(transport.get(raised).ok());
}

TEST_F(HttpTransportTest, FollowsRedirectsButBoundsALoop) {
    CurlHttpTransport transport(CurlHttpTransport::Options{3, 1024, {}});
    const auto moved = transport.get({local_.url("/moved"), {}, milliseconds(5000)});
    ASSERT_TRUE(moved.ok()) << moved.transportError.value_or("");
    EXPECT_EQ(moved.body, "body of 200");
    EXPECT_EQ(moved.headers.count("location"), 0u);  // headers of the final answer only

    const auto loop = transport.get({local_.url("/loop"), {}, milliseconds(5000)});
    // The route redirects to itself for ever, so the transport has to stop by itself and report
    // that, instead of passing off a redirect as the answer.
    ASSERT_TRUE(loop.transportError);
    EXPECT_FALSE(loop.ok());
}

TEST(HttpTransport, RefusedConnectionIsATransportError) {
    // A port that refuses the connection.
    const testing::RefusingPort refusing;
    // Without a port that refuses, the checks below would mean nothing, so the test stops here
    // with the helper's reason.
    ASSERT_EQ(refusing.failure(), "");

    CurlHttpTransport transport;
    const auto response = transport.get({refusing.baseAddress() + "/", {}, milliseconds(5000)});
    EXPECT_EQ(response.status, 0);
    ASSERT_TRUE(response.transportError);
    EXPECT_FALSE(response.transportError->empty());
    EXPECT_EQ(response.transportError->back(), '.');
    EXPECT_FALSE(response.notHttp);  // nobody answered at all
}

TEST(HttpTransport, APeerThatDoesNotSpeakHttpIsToldApart) {
    // The peer sends a greeting of another protocol where a status line belongs. notHttp tells
    // this from a refused connection, where it stays false.
    const testing::RawTcpServer peer("SSH-2.0-OpenSSH_9.2\r\n");
    ASSERT_NE(peer.port(), 0);
    CurlHttpTransport transport;
    const auto response = transport.get({peer.baseAddress() + "/", {}, milliseconds(5000)});
    ASSERT_TRUE(response.transportError);
    EXPECT_TRUE(response.notHttp);
    EXPECT_TRUE(response.body.empty());
}

TEST(HttpTransport, RefusesSchemesOtherThanHttpAndHttps) {
    CurlHttpTransport transport;
    // libcurl can speak such schemes itself, so the transport has to limit them. A file address
    // let through could put a local file into the body.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        const auto response = transport.get({url, {}, milliseconds(2000)});
        ASSERT_TRUE(response.transportError);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(PercentEncodeQueryValue, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"C++ & Co", "C%2B%2B%20%26%20Co"},
        {"a#b", "a%23b"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a=b&c/d?e%", "a%3Db%26c%2Fd%3Fe%25"},
        {"\xC3\xA9", "%C3%A9"},  // UTF-8 bytes, upper-case hex
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(percentEncodeQueryValue(c.in), c.out);
    }
    // The view carries its length, which the C strings of the table cannot do for a NUL.
    EXPECT_EQ(percentEncodeQueryValue(std::string_view("\0x", 2)), "%00x");
}

}  // namespace
}  // namespace orv
