#include "engine/platform/platform_services.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "base/logging/log.h"

namespace vh {

// --- Store ----------------------------------------------------------------------------------------------------------

std::optional<Product> LocalStore::FindProduct(std::string_view id) const {
    for (const Product& product : _products) {
        if (product.id == id) {
            return product;
        }
    }
    return std::nullopt;
}

void LocalStore::Purchase(std::string_view id, const Owned& owner, Done done) {
    // Recorded before the lookup, so a purchase of an unknown product shows up as well.
    _calls.purchases.emplace_back(id);
    const auto product = FindProduct(id);
    if (!product) {
        Log::Error("purchase of an unknown product '{}'", id);
        if (done) {
            // This failure arrives before Purchase returns, unlike the other outcomes, which wait
            // for Answer.
            done(PurchaseOutcome::Failed);
        }
        return;
    }
    // Queued before onAsk runs, so that onAsk may call Answer directly.
    _waiting.push_back({std::string(id), owner.GetLifetime().Watch(), std::move(done)});
    if (onAsk) {
        onAsk(*product);
    }
}

std::optional<std::string> LocalStore::Waiting() const {
    return _waiting.empty() ? std::nullopt : std::optional<std::string>(_waiting.front().id);
}

void LocalStore::Answer(bool buy) {
    if (_waiting.empty()) {
        return;
    }
    // Removed from the queue before the handler runs, so a handler can start another purchase or
    // answer the next one. With two waiting, one call settles the first and leaves the second.
    Request request = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    if (request.done && !request.owner.expired()) {
        request.done(buy ? PurchaseOutcome::Bought : PurchaseOutcome::Cancelled);
    }
}

// --- Rewarded video -------------------------------------------------------------------------------------------------

void LocalRewardedVideo::Show(std::string_view placement, const Owned& owner, Done done) {
    _calls.ads.emplace_back(placement);
    // Queued before onShow, which may then call Finish at once.
    _waiting.push_back({owner.GetLifetime().Watch(), std::move(done)});
    if (onShow) {
        onShow(placement);
    }
}

void LocalRewardedVideo::Finish(bool watched) {
    if (_waiting.empty()) {
        return;
    }
    // Taken off the queue first, so the handler can show another video.
    Request request = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    if (request.done && !request.owner.expired()) {
        request.done(watched ? VideoOutcome::Watched : VideoOutcome::ClosedEarly);
    }
}

// --- Share sheet, links, clipboard ----------------------------------------------------------------------------------

std::optional<std::string> LocalShareSheet::Share(std::string_view fileName, std::span<const uint8_t> bytes) {
    // Only the last path component is kept: "a/b.png" becomes "b.png", while "a/" leaves nothing
    // and falls back to "shared".
    const std::string name = std::filesystem::path(std::string(fileName)).filename().string();  // no folders
    const std::string path = _folder + "/" + (name.empty() ? std::string("shared") : name);
    _calls.shares.push_back(path);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only then is still caught by the
    // check below.
    out.close();
    if (!out) {
        Log::Error("could not save the shared file {}", path);
        return std::nullopt;
    }
    return path;
}

void LocalLinkOpener::Open(std::string_view url) {
    _calls.links.emplace_back(url);
    // SDL_OpenURL returns 0 on success. The string copy supplies the terminating zero a
    // string_view may lack.
    if (_openForReal && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("could not open the link {}: {}", url, SDL_GetError());
    }
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    // A null result from SDL reads as empty text.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning("could not set the clipboard: {}", SDL_GetError());
    }
}

// --- Device and folders ---------------------------------------------------------------------------------------------

DeviceFacts DeviceFacts::FromSystem(std::string appVersion, const std::string& idFile) {
    DeviceFacts facts;
    facts.appVersion = std::move(appVersion);
    char host[256] = {};
    // One byte less than the buffer is offered, so the name stays zero-terminated even when it is
    // cut.
    if (::gethostname(host, sizeof host - 1) == 0) {
        facts.name = host;
    }
    facts.model = SDL_GetPlatform();
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists the locales by preference and ends the list with an entry whose language is
        // null, so an empty list leaves systemLanguage alone.
        if (locales[0].language) {
            facts.systemLanguage = locales[0].language;
        }
        // The list is a single allocation, freed by one call.
        SDL_free(locales);
    }
    facts.reachable = true;  // The desktop build assumes a network; requests still time out on their own.
    // One id per data folder, made once: random, so that it tells nothing about the machine.
    std::ifstream in(idFile);
    std::getline(in, facts.deviceId);
    // A missing file and an empty first line both end up here.
    if (facts.deviceId.empty()) {
        std::random_device random;
        // Four 32-bit values of eight hex digits each make an id of 32 characters.
        facts.deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        std::ofstream(idFile) << facts.deviceId << '\n';
    }
    return facts;
}

Folders Folders::FromSystem(std::string dataFolder, const std::string& organisation, const std::string& application,
                            const std::string& persistentOverride) {
    Folders folders;
    folders.data = std::move(dataFolder);
    // An override wins outright, and SDL is then not asked for its folder.
    if (!persistentOverride.empty()) {
        folders.persistent = persistentOverride;
    } else if (char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str())) {
        folders.persistent = path;
        SDL_free(path);
        // SDL's path ends in a separator; dropping it keeps a later "/" from doubling.
        if (!folders.persistent.empty() && folders.persistent.back() == '/') {
            folders.persistent.pop_back();
        }
    }
    std::error_code error;
    folders.temp = (std::filesystem::temp_directory_path(error) / application).string();
    std::filesystem::create_directories(folders.temp, error);
    return folders;
}

}  // namespace vh
