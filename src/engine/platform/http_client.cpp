/*
 * Runs JSON POSTs through libcurl's multi interface without blocking the calling thread on a
 * transfer. PostJson builds a Request and files it under an id, Poll drives the transfers and
 * collects the finished ids, and Finish turns each result into an HttpReply for the handler.
 * libcurl itself is loaded by the first PostJson, through Ready and LoadLibrary, and its functions
 * are shared by every client that names the same library. A request that can't start waits in the
 * same map and fails on the next Poll.
 */
#include "engine/platform/http_client.h"

// The functions are called through pointers looked up at run time, so the header's type-checking macros stay off.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/logging/log.h"
#include "engine/platform/library_symbols.h"
#include "engine/scene/world.h"

namespace vh {

/// The few libcurl functions the client calls, looked up when the first request is made: loading libcurl with its
/// TLS, LDAP and GSSAPI chain at start-up costs the first frame tens of milliseconds for a feature used much later.
struct HttpClient::Library {
    // The slots take their types from curl's own declarations and stay null until BindSymbol fills
    // them.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

namespace {

// libcurl calls this once for each piece of the answer, so the pieces are appended. The data has
// no terminating zero, and returning any other count than the one received would abort the
// transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The outcome of loading one library name: after the attempt either the functions are set or the
// error is.
struct Loaded {
    std::unique_ptr<HttpClient::Library> library;  ///< the functions; the library itself is never closed
    std::string error;
};

}  // namespace

/// Loads a library once per process and keeps it loaded: libcurl must not be unloaded while its global state lives.
/// A library that cannot be loaded is remembered too, so its error is reported without trying again.
const HttpClient::Library* HttpClient::LoadLibrary(const std::string& soname, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, Loaded> loaded;
    // Held for the whole load, so a second thread asking for the same name waits and then finds
    // the finished entry.
    std::lock_guard lock(mutex);
    // Map entries don't move when others are added, so the pointer returned below stays valid.
    auto [it, added] = loaded.try_emplace(soname);
    Loaded& entry = it->second;
    if (added) {
        // RTLD_NOW makes unresolved symbols fail here and not in the middle of a request;
        // RTLD_LOCAL keeps libcurl's symbols out of the lookups of libraries loaded later.
        void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            entry.error = fmt::format("HTTP is not available: cannot load {} ({})", soname, why ? why : "unknown");
        } else {
            auto library = std::make_unique<Library>();
            std::string missing;
            BindSymbol(handle, "curl_global_init", library->globalInit, missing);
            BindSymbol(handle, "curl_easy_init", library->easyInit, missing);
            BindSymbol(handle, "curl_easy_setopt", library->easySetopt, missing);
            BindSymbol(handle, "curl_easy_getinfo", library->easyGetinfo, missing);
            BindSymbol(handle, "curl_easy_cleanup", library->easyCleanup, missing);
            BindSymbol(handle, "curl_easy_strerror", library->easyStrerror, missing);
            BindSymbol(handle, "curl_slist_append", library->slistAppend, missing);
            BindSymbol(handle, "curl_slist_free_all", library->slistFreeAll, missing);
            BindSymbol(handle, "curl_multi_init", library->multiInit, missing);
            BindSymbol(handle, "curl_multi_add_handle", library->multiAddHandle, missing);
            BindSymbol(handle, "curl_multi_remove_handle", library->multiRemoveHandle, missing);
            BindSymbol(handle, "curl_multi_perform", library->multiPerform, missing);
            BindSymbol(handle, "curl_multi_info_read", library->multiInfoRead, missing);
            BindSymbol(handle, "curl_multi_cleanup", library->multiCleanup, missing);
            // The names are checked before globalInit is called, as that pointer may itself be one
            // of the missing ones.
            if (!missing.empty()) {
                entry.error = fmt::format("HTTP is not available: no {} ({})", missing, soname);
            } else if (library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                entry.error = fmt::format("HTTP is not available: {} did not initialise", soname);
            } else {
                entry.library = std::move(library);
            }
        }
        if (!entry.error.empty()) {
            Log::Error("{}", entry.error);
        }
    }
    error = entry.error;
    return entry.library.get();
}

// Owns one transfer and the buffers libcurl points into: the JSON text, the header list and the
// body. It lives behind a unique_ptr, so those addresses hold while the map changes.
struct HttpClient::Request {
    uint64_t id = 0;
    // Stays null for a request that never started, and the destructor then has nothing to free.
    const Library* library = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string json;
    std::string body;
    std::string failure;  // set when the request could not even start
    std::weak_ptr<const void> owner;
    Done done;

    // The easy handle must be out of the multi handle by now, which the destructor of the client,
    // Cancel and Poll each see to.
    ~Request() {
        if (library) {
            library->slistFreeAll(headers);
            library->easyCleanup(easy);
        }
    }
};

HttpClient::HttpClient(OutsideCalls* calls, std::string libraryName)
    : _calls(calls), _libraryName(std::move(libraryName)) {}

// The order matters: first the system goes, so that no Poll reaches a dead client, then the easy
// handles leave the multi handle, then they are freed, and the multi handle goes last. Handlers of
// requests still in flight are not called.
HttpClient::~HttpClient() {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    for (auto& [id, request] : _requests) {
        if (request->easy) {
            _library->multiRemoveHandle(static_cast<CURLM*>(_multi), request->easy);
        }
    }
    _requests.clear();
    if (_multi) {
        _library->multiCleanup(static_cast<CURLM*>(_multi));
    }
}

bool HttpClient::Ready() {
    // A failed attempt leaves _libraryError filled, so this client tries once and later calls
    // return false straight away.
    if (!_library && _libraryError.empty()) {
        _library = LoadLibrary(_libraryName, _libraryError);
        if (_library) {
            _multi = _library->multiInit();
            if (!_multi) {
                _library = nullptr;
                _libraryError = "HTTP is not available: no transfer handle";
            }
        }
    }
    return _library != nullptr;
}

uint64_t HttpClient::PostJson(const std::string& url, std::string json, double timeoutSeconds, const Owned& owner,
                              Done done) {
    if (_calls) {
        // Recorded before anything can fail, so a request that can't start is listed too.
        _calls->requests.push_back(url);
    }
    auto request = std::make_unique<Request>();
    request->id = _nextId++;
    request->url = url;
    request->json = std::move(json);
    // Only a weak reference is kept, so a pending request doesn't keep its owner alive.
    request->owner = owner.GetLifetime().Watch();
    request->done = std::move(done);
    const uint64_t id = request->id;
    if (!Ready()) {
        // The reply still comes on the next Poll, as any failure would, so callers need no second path.
        request->failure = _libraryError;
        _requests.emplace(id, std::move(request));
        return id;
    }
    const Library& curl = *_library;
    request->library = _library;
    request->easy = curl.easyInit();
    request->headers = curl.slistAppend(nullptr, "Content-Type: application/json");
    CURL* easy = request->easy;
    curl.easySetopt(easy, CURLOPT_URL, request->url.c_str());
    curl.easySetopt(easy, CURLOPT_POST, 1L);
    // libcurl doesn't copy this text; it reads from request->json until the transfer ends. The
    // size is given separately, so a zero byte in the text would not cut it short.
    curl.easySetopt(easy, CURLOPT_POSTFIELDS, request->json.c_str());
    curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->json.size()));
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, request->headers);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &request->body);
    // Seconds become whole milliseconds: 2.5 gives 2500. The lower bound makes 0 or less come out
    // as 1 ms, because libcurl reads 0 as no time-out at all.
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(std::max(timeoutSeconds, 0.001) * 1000)));
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: the game has threads
    // The id travels with the handle, so that Poll can find the request again from a libcurl
    // message.
    curl.easySetopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl.multiAddHandle(static_cast<CURLM*>(_multi), easy);
    _requests.emplace(id, std::move(request));
    return id;
}

void HttpClient::AttachTo(World& world) {
    // Attaching again moves the client to the new world, so it is never polled by two.
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _world = &world;
    _system = world.AddSystem(
        FrameStep::Update, [this](const FrameTime&) { Poll(); }, -2000);
}

void HttpClient::Cancel(uint64_t id) {
    // An id that is unknown, already answered or already cancelled does nothing.
    auto it = _requests.find(id);
    if (it == _requests.end()) {
        return;
    }
    if (it->second->easy) {
        _library->multiRemoveHandle(static_cast<CURLM*>(_multi), it->second->easy);
    }
    _requests.erase(it);
}

void HttpClient::Poll() {
    if (_requests.empty()) {
        return;
    }
    // The ids are gathered first and the handlers run afterwards, since a handler may change
    // _requests.
    std::vector<std::pair<uint64_t, int>> finished;
    for (const auto& [id, request] : _requests) {
        if (!request->easy) {
            // The code only fills the pair: Finish looks at the request's failure text first.
            finished.emplace_back(id, CURLE_FAILED_INIT);
        }
    }
    if (_multi) {
        auto* multi = static_cast<CURLM*>(_multi);
        int running = 0;
        _library->multiPerform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = _library->multiInfoRead(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* privateData = nullptr;
            // Id and result are copied out at once, because the message is no longer valid after
            // its handle is removed.
            _library->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
            finished.emplace_back(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(privateData)),
                                  static_cast<int>(message->data.result));
        }
    }
    for (auto [id, code] : finished) {
        auto it = _requests.find(id);
        // A handler that ran earlier in this loop may have cancelled this request.
        if (it == _requests.end()) {
            continue;
        }
        // Taken out of the map before its handler runs, so InFlight no longer counts it and
        // cancelling its own id does nothing, while the request lives on until the handler
        // returns.
        std::unique_ptr<Request> request = std::move(it->second);
        _requests.erase(it);
        if (request->easy) {
            _library->multiRemoveHandle(static_cast<CURLM*>(_multi), request->easy);
        }
        Finish(*request, code);
    }
}

void HttpClient::Finish(Request& request, int curlCode) {
    HttpReply reply;
    if (!request.failure.empty()) {
        reply.error = request.failure;
    } else if (curlCode == CURLE_OK) {
        // Any HTTP answer lands here, even a 404: error stays empty and the status alone makes
        // Ok() false.
        _library->easyGetinfo(request.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(request.body);
    } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
        reply.error = "timed out";
    } else {
        reply.error = _library->easyStrerror(static_cast<CURLcode>(curlCode));
    }
    // If the owner is gone, the reply is dropped without a call.
    if (request.done && !request.owner.expired()) {
        request.done(reply);  // A handler may start or cancel requests: the map is no longer walked.
    }
}

}  // namespace vh
