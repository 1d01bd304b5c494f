/*
 * Runs the HTTP client against a small server on the same machine and checks what its callers get
 * to hear. PostJson starts a request and returns at once; its callback runs only from Poll, and
 * only if the owner passed with it still lives and the request was not cancelled. The tests
 * therefore send first, confirm that nothing has arrived where that matters, and then poll until
 * no request is in flight. Failures arrive as replies with an error text.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/platform/http_client.h"

namespace {

/// A loopback server on a free port, stopped at the end of the test.
class Loopback final {
public:
    Loopback() {
        // Sends back the raw body and the content type it received, so one reply shows whether
        // both went out unchanged.
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                "{\"got\":" + request.body + ",\"type\":\"" + request.get_header_value("Content-Type") + "\"}",
                "application/json");
        });
        _server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Three times the 0.2 s limit that the test gives this request, so the client gives up
            // well before the answer comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            response.set_content("{}", "application/json");
        });
        _server.Post("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Binding happens before the thread starts, so the port the system picked is already known
        // when Url is first called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the server is up, so that a test cannot send its first request too early.
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~Loopback() {
        // Stop has to come before join: the thread sits in listen_after_bind, and joining it first
        // would wait without end.
        _server.stop();
        _thread.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

/// Polls as a frame loop would, for at most a few seconds of wall time.
void PollUntilDone(vh::HttpClient& client) {
    // The limit turns a request that hangs into failed checks in the caller instead of a test run
    // that does not finish.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(HttpClient, PostsJsonAndRepliesOnPollWithTimeOutsAndOwners) {
    Loopback server;
    vh::OutsideCalls calls;
    vh::HttpClient client(&calls);
    vh::Owned owner;
    std::vector<vh::HttpReply> replies(4);
    std::vector<int> counts(4, 0);
    auto record = [&](int index) {
        // The index is copied because it is a parameter that is gone by the time the reply
        // arrives; the vectors outlive the polling and are captured by reference. Each request has
        // its own slot, so the order of arrival does not matter.
        return [&, index](const vh::HttpReply& reply) {
            replies[static_cast<std::size_t>(index)] = reply;
            ++counts[static_cast<std::size_t>(index)];
        };
    };
    client.PostJson(server.Url("/echo"), "{\"a\":1}", 5.0, owner, record(0));
    client.PostJson(server.Url("/slow"), "{}", 0.2, owner, record(1));
    client.PostJson(server.Url("/missing"), "{}", 5.0, owner, record(2));
    {
        // This owner dies at the closing brace, before the first Poll, so the request is sent but
        // its callback must not run.
        vh::Owned gone;
        client.PostJson(server.Url("/echo"), "{}", 5.0, gone, record(3));
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0}));  // nothing arrives outside Poll
    PollUntilDone(client);

    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 0}));  // the lapsed owner hears nothing
    EXPECT_TRUE(replies[0].Ok());
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, "{\"got\":{\"a\":1},\"type\":\"application/json\"}");
    EXPECT_FALSE(replies[1].Ok());
    EXPECT_EQ(replies[1].error, "timed out");
    EXPECT_EQ(replies[2].status, 404);
    EXPECT_FALSE(replies[2].Ok());
    // The request of the lapsed owner is recorded too: losing the owner silences the reply, not
    // the call.
    EXPECT_EQ(calls.requests.size(), 4u);
}

TEST(HttpClient, ANoAnswerIsAnErrorAndACancelledRequestNeverReplies) {
    vh::HttpClient client;
    vh::Owned owner;
    vh::HttpReply reply;
    int cancelledCalls = 0;
    // Port 1 on loopback refuses at once.
    client.PostJson("http://127.0.0.1:1/", "{}", 2.0, owner, [&](const vh::HttpReply& r) { reply = r; });
    const uint64_t cancelled =
        client.PostJson("http://127.0.0.1:1/", "{}", 2.0, owner, [&](const vh::HttpReply&) { ++cancelledCalls; });
    // Cancelled before any Poll, so even a connection already refused cannot reach the callback.
    client.Cancel(cancelled);
    PollUntilDone(client);
    // Status 0 together with an error text marks a request that got no HTTP answer, unlike the 404
    // above, which has a status.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_EQ(cancelledCalls, 0);
}

TEST(HttpClient, AMissingLibraryRepliesWithAnErrorOnPoll) {
    vh::OutsideCalls calls;
    vh::HttpClient client(&calls, "libvarnhold-absent-http.so.0");
    vh::Owned owner;
    std::vector<vh::HttpReply> replies;
    for (int i = 0; i < 2; ++i) {  // the second request meets the remembered failure, not a second load
        client.PostJson("http://127.0.0.1:1/", "{}", 1.0, owner, [&](const vh::HttpReply& r) { replies.push_back(r); });
    }
    EXPECT_TRUE(replies.empty());  // replies still come only on Poll
    // One Poll is enough for both replies, as neither request depends on a server's answer.
    client.Poll();
    ASSERT_EQ(replies.size(), 2u);
    for (const vh::HttpReply& reply : replies) {
        EXPECT_FALSE(reply.Ok());
        EXPECT_EQ(reply.status, 0);
        // The error has to name the library that could not be loaded, and the second reply must
        // carry it as well as the first.
        EXPECT_NE(reply.error.find("libvarnhold-absent-http.so.0"), std::string::npos) << reply.error;
    }
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(calls.requests.size(), 2u);
}

}  // namespace
