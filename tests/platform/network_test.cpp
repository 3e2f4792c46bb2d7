/*
 * Tests the TCP sockets and the HTTP client against a LoopbackPeer on 127.0.0.1. One thread works
 * both ends, so the waits poll the client and look at the peer by turns instead of blocking. An
 * HTTP exchange has a fixed order: start hands over a request, hear waits until the peer has it,
 * reply answers and hangs up, and outcome polls until the callback has stored the response.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "curl_options.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/services/curl_http.h"
#include "platform/desktop/services/tcp_network.h"
#include "platform/loopback.h"

namespace vemora {
namespace {

using testing::HasSubstr;

bool reaches(Socket& socket, Socket::State state) {
    return eventually([&] { return socket.poll() == state; });
}

TEST(Tcp, LooksUpANameAndClosesOnlyAfterTheLastBytes) {
    LoopbackPeer peer;
    const auto socket = TcpNetwork().connect("localhost", peer.port());
    ASSERT_TRUE(reaches(*socket, Socket::State::connected));
    EXPECT_EQ(socket->receive(), "");
    EXPECT_EQ(socket->send("ping"), 4u);
    ASSERT_TRUE(eventually([&] { return peer.heard() == "ping"; }));

    peer.say("farewell");
    peer.hangUp();
    // The peer has closed by now, but eight bytes are still unread, so the socket must not report
    // the end yet.
    EXPECT_EQ(socket->poll(), Socket::State::connected);
    std::string received;
    // The comma operator receives first and polls second, so what came before the close is
    // collected even in the round that sees the state change.
    EXPECT_TRUE(eventually([&] { return received += socket->receive(), socket->poll() == Socket::State::closed; }));
    EXPECT_EQ(received, "farewell");
    EXPECT_EQ(socket->send("late"), 0u);
}

TEST(Tcp, NeitherAFullNorABrokenPipeStopsTheSender) {
    LoopbackPeer peer;
    const auto socket = TcpNetwork().connect("127.0.0.1", peer.port());
    ASSERT_TRUE(reaches(*socket, Socket::State::connected));
    const std::string block(1 << 20, 'x');
    std::size_t sent = 0;
    while (const auto accepted = socket->send(block)) sent += accepted;
    // The peer accepts and reads only from here on, so the loop above ended on full buffers. Each
    // byte that send counted must arrive, also from a block taken in part.
    EXPECT_TRUE(eventually([&] { return peer.heard().size() == sent; }));

    peer.hangUp();
    // The first byte after the hang-up may still be accepted, because the peer's refusal comes
    // back later; hence the repeated tries. A SIGPIPE from such a write would end the whole test
    // program.
    EXPECT_TRUE(eventually([&] { return socket->send("x") == 0; }));
}

TEST(Tcp, AFailureShowsAsAClosedSocket) {
    const auto unusedPort = LoopbackPeer().port();
    for (const char* host : {"127.0.0.1", "localhost", ""}) {
        EXPECT_TRUE(reaches(*TcpNetwork().connect(host, unusedPort), Socket::State::closed)) << host;
    }
}

struct HttpClient : testing::Test {
    void start(HttpRequest request) {
        response.reset();
        call = http.request(std::move(request), [this](const HttpResponse& answer) { response = answer; });
    }
    // A blank line ends a request without a body; for one with a body, the caller gives the body's
    // last bytes. The result is a copy, since the hang-up in reply clears what was heard.
    std::string hear(std::string_view ending = "\r\n\r\n") {
        EXPECT_TRUE(eventually([&] { return http.poll(), peer.heard().ends_with(ending); }));
        return peer.heard();
    }
    // The head may carry further header lines, joined by CRLF. Without a Content-Length the close
    // marks the end of the body. Hanging up also makes the next hear accept a new connection, as a
    // redirect needs.
    void reply(const std::string& head, const std::string& body = "") {
        peer.say("HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body);
        peer.hangUp();
    }
    HttpResponse outcome() {
        EXPECT_TRUE(eventually([&] { return http.poll(), response.has_value(); }));
        return response.value_or(HttpResponse{-1});
    }

    LoopbackPeer peer;
    Subscription call;  // Outlives the client.
    CurlHttp http;
    std::optional<HttpResponse> response;
};

TEST_F(HttpClient, PostsAndHandsOverAnyStatus) {
    start({.url = peer.url("/api/x"), .method = "POST", .headers = {{"token", "abc"}}, .body = "a=1&b=2"});
    EXPECT_THAT(hear("a=1&b=2"), testing::AllOf(testing::StartsWith("POST /api/x "), HasSubstr("\r\ntoken: abc\r\n")));
    reply("403 Forbidden", "no");
    EXPECT_EQ(outcome().status, 403);
    EXPECT_EQ(response->body, "no");
    EXPECT_FALSE(call.isActive());
}

TEST_F(HttpClient, UnsafeAndUnansweredRequestsAreNetworkErrors) {
    const HttpRequest requests[] = {{.url = "file:///etc/passwd"},
                                    {.url = ""},
                                    {.url = LoopbackPeer().url("/")},
                                    {.url = peer.url("/"), .headers = {{"token", "a\r\nEvil: 1"}}},
                                    {.url = peer.url("/silent"), .timeoutSeconds = 1}};
    for (const auto& request : requests) {
        start(request);
        // Even a request that can be refused on sight must report from a later poll, so a caller
        // has its subscription before the callback runs.
        EXPECT_FALSE(response) << "answered from inside the call";
        EXPECT_TRUE(outcome().isNetworkError()) << request.url;
    }
    // Had the request with the line break gone out, its connection would be first in the peer's
    // queue, before the one for /silent, and heard would show the forged header.
    EXPECT_THAT(peer.heard(), testing::Not(HasSubstr("Evil")));
}

TEST_F(HttpClient, FollowsRedirectsButNotWithATokenNorToFiles) {
    start({.url = peer.url("/old")});
    hear();
    reply("302 Found\r\nLocation: /new");
    EXPECT_THAT(hear(), HasSubstr("GET /new "));
    reply("302 Found\r\nLocation: file:///etc/passwd");
    EXPECT_TRUE(outcome().isNetworkError());

    start({.url = peer.url("/old"), .headers = {{"token", "abc"}}});
    hear();
    reply("302 Found\r\nLocation: /new");
    EXPECT_EQ(outcome().status, 302);
}

TEST_F(HttpClient, AnHttpsAddressInAnyCaseIsRedirectedToHttpsAlone) {
    auto& allowed = CurlOptions::shared().texts;
    for (const char* scheme : {"https", "HTTPS", "Https"}) {
        start({.url = fmt::format("{}://127.0.0.1:{}/", scheme, LoopbackPeer().port())});
        // The options are set within start, so they can be read before any poll. An https address
        // narrows only where a redirect may lead.
        EXPECT_EQ(allowed[CURLOPT_PROTOCOLS_STR], "http,https");
        EXPECT_EQ(allowed[CURLOPT_REDIR_PROTOCOLS_STR], "https") << scheme;
        outcome();
    }
    start({.url = "HTTP://127.0.0.1:1/"});
    EXPECT_EQ(allowed[CURLOPT_REDIR_PROTOCOLS_STR], "http,https");
}

TEST_F(HttpClient, ALimitThatTheLibraryRefusesFailsTheRequestUnsent) {
    for (const CURLoption option : {CURLOPT_PROTOCOLS_STR, CURLOPT_REDIR_PROTOCOLS_STR, CURLOPT_MAXREDIRS,
                                    CURLOPT_TIMEOUT, CURLOPT_LOW_SPEED_LIMIT}) {
        CurlOptions::shared().refused = option;
        start({.url = peer.url("/")});
        EXPECT_TRUE(outcome().isNetworkError()) << option;
    }
    // The options are shared, so a refusal left in place would also fail the requests of later
    // tests.
    CurlOptions::shared().refused.reset();
    EXPECT_EQ(peer.heard(), "");
}

TEST_F(HttpClient, ADownloadThatTricklesEndsAtItsDeadline) {
    using namespace std::chrono;
    const TemporaryFolder folder;
    start({.url = peer.url("/"), .timeoutSeconds = 1, .downloadTo = folder.path() / "pack.zip", .deadlineSeconds = 2});
    hear();
    peer.say("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
    const auto begun = steady_clock::now();
    // A byte every 200 ms is fast enough for the low-speed limit.
    while (!response && steady_clock::now() - begun < 5s) {
        // At five bytes a second, the 100 announced bytes would take 20 s, so the body cannot be
        // complete within the 5 s of this loop.
        peer.say("x");
        for (int poll = 0; poll < 20; ++poll, std::this_thread::sleep_for(10ms)) http.poll();
    }
    ASSERT_TRUE(response) << "still open after 5 s";
    EXPECT_TRUE(response->isNetworkError());
    // The clock started after the request had been heard, so slightly less than 2 s may be
    // measured. More than 1 s also shows that timeoutSeconds did not end the transfer.
    EXPECT_GE(steady_clock::now() - begun, 1500ms);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(HttpClient, ADownloadAppearsWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "pack.zip";
    std::pair<std::int64_t, std::int64_t> progress;
    const auto download = [&](const std::string& head) {
        start({.url = peer.url("/"), .downloadTo = file, .onProgress = [&](auto got, auto all) {
                   progress = {got, all};
               }});
        hear();
        reply(head, "12345");
        return outcome().status;
    };

    EXPECT_EQ(download("200 OK\r\nContent-Length: 9"), 0);
    EXPECT_EQ(download("404 Not Found"), 404);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(download("200 OK\r\nContent-Length: 5"), 200);
    EXPECT_EQ(readFile(file), "12345");
    EXPECT_EQ(progress, (std::pair<std::int64_t, std::int64_t>(5, 5)));
}

TEST_F(HttpClient, ABodyBeyondItsLimitFailsTheRequestAndLeavesNoFile) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "picture.png";
    for (const bool isDownload : {false, true}) {
        // Five bytes against a limit of 4, sent in three ways: with the length known beforehand,
        // ended by the close, and in chunks of 3 and 2. In the last two the excess shows only as
        // the body arrives.
        const std::pair<const char*, const char*> answers[] = {{"200 OK\r\nContent-Length: 5", "12345"},
                                                               {"200 OK", "12345"},
                                                               {"200 OK\r\nTransfer-Encoding: chunked",
                                                                "3\r\n123\r\n"
                                                                "2\r\n45\r\n"
                                                                "0\r\n\r\n"}};
        for (const auto& [head, body] : answers) {
            start({.url = peer.url("/"), .downloadTo = isDownload ? file : std::filesystem::path(), .mostBytes = 4});
            hear();
            reply(head, body);
            EXPECT_TRUE(outcome().isNetworkError()) << head << ", a download: " << isDownload;
        }
        // The limit holds for the body that a redirect leads to.
        start({.url = peer.url("/old"), .downloadTo = isDownload ? file : std::filesystem::path(), .mostBytes = 4});
        hear();
        reply("302 Found\r\nLocation: /new");
        hear();
        reply("200 OK", "12345");
        EXPECT_TRUE(outcome().isNetworkError()) << "redirected, a download: " << isDownload;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // The limit is inclusive: five bytes pass a limit of 5.
    start({.url = peer.url("/"), .downloadTo = file, .mostBytes = 5});
    hear();
    reply("200 OK", "12345");
    EXPECT_EQ(outcome().status, 200);
}

TEST_F(HttpClient, ACallbackMayCancelAndStartRequests) {
    Subscription doomed;
    const auto first = http.request({.url = "ftp://x"}, [&](const auto&) {
        doomed.cancel();
        start({.url = peer.url("/next")});
    });
    // Neither request has answered yet, so doomed is assigned before the first callback, which
    // holds it by reference, cancels it.
    doomed = http.request({.url = "ftp://x"}, [](const auto&) { ADD_FAILURE() << "called after its cancellation"; });
    EXPECT_THAT(hear(), HasSubstr("GET /next "));
}

}  // namespace
}  // namespace vemora
