#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Request {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string json;
    std::string body;
    std::weak_ptr<const void> owner;
    Done done;

    ~Request() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

HttpClient::HttpClient(OutsideCalls* calls) : _calls(calls) {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    for (auto& [id, request] : _requests) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), request->easy);
    }
    _requests.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

uint64_t HttpClient::PostJson(const std::string& url, std::string json, double timeoutSeconds, const Owned& owner,
                              Done done) {
    if (_calls) {
        _calls->requests.push_back(url);
    }
    auto request = std::make_unique<Request>();
    request->id = _nextId++;
    request->url = url;
    request->json = std::move(json);
    request->owner = owner.GetLifetime().Watch();
    request->done = std::move(done);
    request->easy = curl_easy_init();
    request->headers = curl_slist_append(nullptr, "Content-Type: application/json");
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->json.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->json.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(std::max(timeoutSeconds, 0.001) * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: the game has threads
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(request->id)));
    const uint64_t id = request->id;
    curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
    _requests.emplace(id, std::move(request));
    return id;
}

void HttpClient::AttachTo(World& world) {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _world = &world;
    _system = world.AddSystem(
        FrameStep::Update, [this](const FrameTime&) { Poll(); }, -2000);
}

void HttpClient::Cancel(uint64_t id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) {
        return;
    }
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    _requests.erase(it);
}

void HttpClient::Poll() {
    if (_requests.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::pair<uint64_t, int>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        finished.emplace_back(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(privateData)),
                              static_cast<int>(message->data.result));
    }
    for (auto [id, code] : finished) {
        auto it = _requests.find(id);
        if (it == _requests.end()) {
            continue;
        }
        std::unique_ptr<Request> request = std::move(it->second);
        _requests.erase(it);
        curl_multi_remove_handle(multi, request->easy);
        Finish(*request, code);
    }
}

void HttpClient::Finish(Request& request, int curlCode) {
    HttpReply reply;
    if (curlCode == CURLE_OK) {
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(request.body);
    } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
        reply.error = "timed out";
    } else {
        reply.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    if (request.done && !request.owner.expired()) {
        request.done(reply);  // A handler may start or cancel requests: the map is no longer walked.
    }
}

}  // namespace vh
