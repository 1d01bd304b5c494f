#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_manifest.h"

namespace vh {

/// The class name an asset type is listed under in the manifest: `static constexpr std::string_view kAssetClass`.
template <typename T>
concept AssetType = requires {
    T::kAssetClass;
};

/// Assets by path and by class, loaded on first use and shared while used.
///
/// A miss (no such path, or a path of another class, or a file that fails to load) answers nullptr, is counted, and
/// is logged as an error once per path, so a test sees it among the errors.
class Assets final {
public:
    explicit Assets(AssetManifest manifest = {}) : _manifest(std::move(manifest)) {}

    template <AssetType T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& fullPath, const AssetManifest::Entry& entry)>;

    /// How assets of T are read from their files.
    template <AssetType T>
    void SetLoader(Loader<T> loader) {
        _loaders[std::string(T::kAssetClass)] = [loader = std::move(loader)](const std::string& file,
                                                                             const AssetManifest::Entry& entry) {
            return std::static_pointer_cast<void>(loader(file, entry));
        };
    }

    /// The asset at a path, or nullptr (a counted miss).
    template <AssetType T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(path, T::kAssetClass, true));
    }

    /// The first asset of T's class in path order, or nullptr while there is none; asking again is normal, so an
    /// empty answer is not a miss.
    template <AssetType T>
    std::shared_ptr<T> First() {
        const auto entries = _manifest.OfClass(T::kAssetClass);
        return entries.empty() ? nullptr : Load<T>(entries.front()->path);
    }

    /// Drops the loaded assets that nothing else holds.
    void UnloadUnused();
    [[nodiscard]] std::size_t LoadedCount() const { return _loaded.size(); }
    [[nodiscard]] uint64_t Misses() const { return _misses; }

    [[nodiscard]] AssetManifest& Manifest() { return _manifest; }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&, const AssetManifest::Entry&)>;

    std::shared_ptr<void> LoadErased(std::string_view path, std::string_view type, bool countMiss);
    void Miss(std::string_view path, const std::string& why);

    AssetManifest _manifest;
    std::map<std::string, ErasedLoader, std::less<>> _loaders;
    std::map<std::string, std::shared_ptr<void>, std::less<>> _loaded;
    uint64_t _misses = 0;
};

}  // namespace vh
