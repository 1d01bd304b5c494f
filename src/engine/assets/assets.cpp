/*
 * Turns a path into a shared asset: the manifest names its class and file, a loader registered for
 * that class reads it, and the result is cached by path. The cache holds untyped pointers, which
 * the typed templates of the class cast back after LoadErased has compared the class names.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include "base/logging/log.h"

namespace vh {

void Assets::Miss(std::string_view path, const std::string& why) {
    ++_misses;
    Log::ErrorOnce(fmt::format("missing asset '{}': {}", path, why));
}

std::shared_ptr<void> Assets::LoadErased(std::string_view path, std::string_view type, bool countMiss) {
    const AssetManifest::Entry* entry = _manifest.Find(path);
    if (!entry) {
        if (countMiss) {
            Miss(path, "not in the manifest");
        }
        return nullptr;
    }
    // Checked before the cache, because a cached pointer has lost its type and the caller casts it
    // to the class it asked for.
    if (entry->type != type) {
        Miss(path, fmt::format("it is a {}, not a {}", entry->type, type));
        return nullptr;
    }
    if (auto it = _loaded.find(path); it != _loaded.end()) {
        return it->second;
    }
    auto loader = _loaders.find(type);
    if (loader == _loaders.end()) {
        Miss(path, fmt::format("nothing reads a {}", type));
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = loader->second(_manifest.FullPath(*entry), *entry);
    } catch (const std::exception& failure) {
        Miss(path, failure.what());
        return nullptr;
    }
    if (!asset) {
        Miss(path, fmt::format("its file {} did not load", entry->file));
        return nullptr;
    }
    // Only a success is cached, so a failed path is tried, and counted as a miss, at each request.
    _loaded.emplace(std::string(path), asset);
    return asset;
}

void Assets::UnloadUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(_loaded, [](const auto& item) { return item.second.use_count() == 1; });
}

}  // namespace vh
