#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/ref.h"
#include "engine/platform/outside_calls.h"

namespace vh {

class World;

/// What came back from a request.
struct HttpReply {
    long status = 0;  ///< the HTTP status, 0 when no answer came
    std::string body;
    std::string error;  ///< empty when an answer came; else why not ("timed out", ...)

    [[nodiscard]] bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// HTTP POSTs of JSON, run by libcurl's multi interface and polled once a frame, so that nothing blocks and every
/// reply arrives on the main thread. Each request has its own time-out, and its reply lapses with its owner.
/// libcurl is loaded when the first request is made, not at start-up; if it cannot be loaded, every request
/// replies with an error saying so.
class HttpClient final {
public:
    using Done = std::function<void(const HttpReply&)>;
    /// The runtime library's name, as the dynamic loader finds it.
    static constexpr const char* kLibrary = "libcurl.so.4";

    explicit HttpClient(OutsideCalls* calls = nullptr, std::string libraryName = kLibrary);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a POST of JSON text. Returns an id for Cancel.
    uint64_t PostJson(const std::string& url, std::string json, double timeoutSeconds, const Owned& owner, Done done);
    /// Drops a request; its reply never comes.
    void Cancel(uint64_t id);

    /// Moves the transfers on without waiting and delivers the replies that are complete. Call once a frame.
    void Poll();
    /// Polls at the start of every Update step, so replies reach the application's update; the world outlives
    /// the client.
    void AttachTo(World& world);
    [[nodiscard]] std::size_t InFlight() const { return _requests.size(); }

    struct Library;

private:
    struct Request;
    static const Library* LoadLibrary(const std::string& soname, std::string& error);
    bool Ready();
    void Finish(Request& request, int curlCode);

    void* _multi = nullptr;  // CURLM*, kept out of the header
    OutsideCalls* _calls;
    std::string _libraryName;
    const Library* _library = nullptr;
    std::string _libraryError;
    uint64_t _nextId = 1;
    std::map<uint64_t, std::unique_ptr<Request>> _requests;
    World* _world = nullptr;
    int _system = 0;
};

}  // namespace vh
