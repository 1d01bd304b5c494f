/*
 * Reads a JSON manifest into a map keyed by asset path and answers lookups by path or by class.
 * Read takes the folder from the manifest's own location and passes each item to Add; FullPath
 * later joins that folder to an entry's file.
 */
#include "engine/assets/asset_manifest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "base/logging/log.h"

namespace vh {

// Entries join those already held, and items read before a damaged one stay in the map even though
// the answer is false.
bool AssetManifest::Read(const std::string& manifestFile) {
    std::ifstream in(manifestFile);
    if (!in) {
        Log::Error("{}:0: cannot read the asset manifest", manifestFile);
        return false;
    }
    _folder = std::filesystem::path(manifestFile).parent_path().string();
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        const auto& assets = json.at("assets");
        for (std::size_t i = 0; i < assets.size(); ++i) {
            const auto& item = assets[i];
            Add({item.at("path").get<std::string>(), item.at("class").get<std::string>(),
                 item.at("file").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& failure) {
        // The parser reports the byte where it stopped; that is as close to a line as JSON gives.
        Log::Error("{}:0: damaged asset manifest: {}", manifestFile, failure.what());
        return false;
    }
    return true;
}

void AssetManifest::Add(Entry entry) {
    // std::move is only a cast here: the key is copied from entry.path before the assignment
    // empties the entry.
    _entries[entry.path] = std::move(entry);
}

const AssetManifest::Entry* AssetManifest::Find(std::string_view path) const {
    auto it = _entries.find(path);
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<const AssetManifest::Entry*> AssetManifest::OfClass(std::string_view type) const {
    std::vector<const Entry*> found;
    for (const auto& [path, entry] : _entries) {
        if (entry.type == type) {
            // Points into the map, whose nodes do not move when other entries are added.
            found.push_back(&entry);
        }
    }
    return found;
}

std::string AssetManifest::FullPath(const Entry& entry) const {
    return _folder.empty() ? entry.file : _folder + "/" + entry.file;
}

}  // namespace vh
